/*
 * Checks what the user can change in the look of the lists: column widths and order, kept in one
 * ini file per list, and font and row colours, kept in the settings. The column tests go round a
 * cycle in which iniciar loads the files, the headers are moved or resized, the layout is saved,
 * and a second iniciar has to bring it back. The appearance tests write settings and call
 * CarregarConfigSoft to apply them to the open window.
 */
#include "abas.h"
#include "platform/arquivo.h"
#include "platform/ini.h"
#include "store/contas.h"

namespace orvalis {
namespace {

class Colunas : public TesteDasAbas {
protected:
    QString noArquivo(const QString& arquivo, const QString& secao, const QString& chave) {
        // The fallback matches no expected value, so an absent key fails the comparison.
        return ArquivoIni(ctx.pastas.arquivo(arquivo)).LerIni(secao, chave, "missing");
    }

    // Gives the logical column found at each place from left to right, so an untouched list yields
    // 0, 1, 2 and so on.
    QList<int> ordem(const QString& nome) {
        QList<int> colunas;
        for (int lugar = 0; lugar < lista(nome)->grade().numeroDeColunas(); ++lugar)
            colunas << lista(nome)->horizontalHeader()->logicalIndex(lugar);
        return colunas;
    }
};

TEST_F(Colunas, EnteringTheAccountsTabWritesTheThreeFiles) {
    iniciar();
    irPara("Caixa e banco");
    // Widths are stored at 15 units to the pixel with a decimal comma. The date column is 88
    // pixels wide, which would be 1320, yet 1319,811 is written: a width nobody touched keeps its
    // exact value instead of being rounded through pixels.
    EXPECT_EQ(lerArquivoSalvo(ctx.pastas.arquivo("bancario.ini")),
              "[TAMANHO]\r\nid=0\r\ndata=1319,811\r\ntipo=2940,095\r\norigem=2140,157\r\ndestino=2140,157\r\n"
              "valor=1339,654\r\nestatus=1340,221\r\ninfo=2839,748\r\n"
              "[POSICAO]\r\nposicao1=1\r\nposicao2=2\r\nposicao3=3\r\nposicao4=4\r\nposicao5=5\r\nposicao6=6\r\n"
              "posicao7=7\r\nposicao8=8\r\n");
    EXPECT_EQ(noArquivo("receber.ini", "TAMANHO", "cliente"), "2340,284");
    // The last column fills the window, which is no choice of the user's.
    EXPECT_EQ(noArquivo("pagar.ini", "TAMANHO", "informacoes"), "3240");
}

TEST_F(Colunas, WidthsAndAnyOrderComeBackExactly) {
    lancar(kPagar, {});
    iniciar();
    QHeaderView* titulos = lista("lstpagar")->horizontalHeader();
    titulos->resizeSection(2, 100);
    // moveSection takes places, not column numbers, so each move acts on the result of the one
    // before. The four together give 0 9 2 5 4 6 1 7 3 8, an order that no single move could
    // produce.
    for (const auto& [de, para] : {std::pair{9, 1}, {2, 7}, {5, 3}, {4, 8}})
        titulos->moveSection(de, para);
    const QList<int> escolhida = ordem("lstpagar");
    // Reloading the list before saving shows that a reload does not reset the headers.
    abas->listarpagar();
    abas->SalvarColuna();
    iniciar();
    EXPECT_EQ(ordem("lstpagar"), escolhida);
    EXPECT_EQ(lista("lstpagar")->columnWidth(2), 100);
    // The same column of the other list keeps its default, as each list has its own file.
    EXPECT_EQ(lista("lstreceber")->columnWidth(2), 279);
}

TEST_F(Colunas, UnreadableValuesAreSkipped) {
    // Mixes usable and unusable values. 600,4 divided by 15 gives 40 pixels and 0 is accepted as a
    // width, while text, a negative and a huge number fall back to the defaults 88, 196 and 143.
    // Positions 99 and x move nothing, and posicao7=8 puts the last two columns in each other's
    // place.
    gravarArquivo(ctx.pastas.arquivo("bancario.ini"),
                  QByteArray("[TAMANHO]\nid=600,4\ndata=larga\ntipo=-5\norigem=1e30\ndestino=0\n"
                             "[POSICAO]\nposicao1=99\nposicao2=x\nposicao7=8\nposicao8=7,2\n"));
    iniciar();
    QList<int> larguras;
    for (int coluna = 0; coluna < 5; ++coluna)
        larguras << lista("lstmovimento")->columnWidth(coluna);
    EXPECT_EQ(larguras, (QList<int>{40, 88, 196, 143, 0}));
    EXPECT_EQ(ordem("lstmovimento"), (QList<int>{0, 1, 2, 3, 4, 5, 7, 6}));
}

TEST_F(Colunas, NothingIsSavedBeforeItWasLoaded) {
    gravarArquivo(ctx.pastas.arquivo("pagar.ini"), QByteArray("[TAMANHO]\ndata=900\n"));
    // These tabs never ran CarregarColuna, so saving must not overwrite the stored width with
    // defaults.
    Abas(ctx, {}).SalvarColuna();
    EXPECT_EQ(noArquivo("pagar.ini", "TAMANHO", "data"), "900");
}

using Aspecto = TesteDasAbas;

TEST_F(Aspecto, FontAndStripesFollowTheSettingsBelowTheLastRowToo) {
    for (int i = 0; i < 3; ++i)
        lancar(kPagar, {});
    iniciar();
    Lista* despesas = lista("lstpagar");
    // Works out the row's position from the height of row 0 rather than asking the list, so it can
    // also sample the empty area below the last row.
    const auto fundoDaLinha = [&](int linha) {
        const int altura = despesas->rowHeight(0);
        return despesas->viewport()->grab().toImage().pixelColor(despesas->width() - 60, linha * altura + altura / 2);
    };
    const int alturaNormal = despesas->rowHeight(0);

    ctx.config.salvar(chaves::TamanhoFonte, "16");
    // Colours are numbers with red in the lowest byte, in decimal or in hexadecimal after &H. So
    // 128 is a dark red, 12648447 is C0FFFF in hexadecimal and gives (255, 255, 192), and &HFFC0C0
    // gives (192, 192, 255).
    ctx.config.salvar(chaves::Corfonte, "128");
    ctx.config.salvar(chaves::CorFundo1, "12648447");
    ctx.config.salvar(chaves::CorFundo2, "&HFFC0C0");
    abas->CarregarConfigSoft();
    processar();
    EXPECT_GT(despesas->rowHeight(0), alturaNormal);
    EXPECT_EQ(lista("lstcaixabanco")->palette().text().color(), QColor(128, 0, 0));
    // Starts at 1 because row 0 is the selected one. Rows 3 to 6 do not exist, and the stripes
    // must go on through them.
    for (int linha = 1; linha < 7; ++linha)
        EXPECT_EQ(fundoDaLinha(linha), linha % 2 ? QColor(192, 192, 255) : QColor(255, 255, 192)) << linha;

    // Values that can't be read must bring back the normal row height and a white background.
    for (const Chave& chave : {chaves::TamanhoFonte, chaves::CorFundo1, chaves::CorFundo2})
        ctx.config.salvar(chave, "?");
    abas->CarregarConfigSoft();
    processar();
    EXPECT_EQ(despesas->rowHeight(0), alturaNormal);
    EXPECT_EQ(fundoDaLinha(1), QColor(Qt::white));
}

TEST_F(Aspecto, EveryTabFitsASmallScreenAndGrowsWithTheWindow) {
    const QStringList contas{"Caixa da loja", "Banco do Brasil", "Poupança"};
    const QStringList centros{"Aluguel", "Energia elétrica", "Material de escritório", "Serviços prestados"};
    const QStringList partes{"Imobiliária Horizonte", "João Araújo", "Papelaria Central Ltda.", "Ana Paula", "Sol S/A"};
    for (int i = 0; i < 3; ++i)
        inserirConta(banco(), {contas[i], "Agência 1234-5, conta 98765-0 ", reais("1.500") * i});
    for (int i = 0; i < 18; ++i) {
        // Runs from 40 days before today to 11 days after it, so the entries lie on both sides of
        // the present.
        const QDate dia = ctx.hoje().addDays(3 * i - 40);
        // The remainder scatters the amounts without random numbers, so the pictures come out the
        // same each time. The factor goes from 1 up to 1332, at i = 11, which tries both short and
        // long figures.
        const Dinheiro valor = reais("73,19") * (1 + i * i * i % 1700);
        const QString estatus = i % 3 ? kConcluido : kPendente;
        for (const Lado& lado : {kPagar, kReceber}) {
            lancar(lado, {dia, dia.addDays(10), valor, centros[i % 4], partes[i % 5], contas[i % 3], estatus,
                          QString("NF %1 ").arg(4100 + i), QString::fromUtf8(i % 4 ? " " : "Combinado por telefone ")});
        }
        movimentar({dia, i % 2 ? kDeposito : kTransferencia, valor, contas[i % 3], i % 2 ? " - " : contas[1], estatus});
    }
    iniciar();
    EXPECT_LE(abas->minimumSizeHint().width(), 1100);

    QList<QSize> tamanhos;
    for (const QSize tela : {QSize(1366, 640), QSize(1920, 950)}) {
        janela("abas")->resize(tela);
        for (int aba = 0; aba < 4; ++aba) {
            abas->ativarAba(aba);
            fotografar("abas", QString("aba%1-%2").arg(aba).arg(tela.width()));
        }
        tamanhos << lista("lstpagar")->size() << lista("lstcaixabanco")->size();
    }
    // 554 by 310 is exactly the difference between the two screens, so the expenses list takes all
    // the extra room. The accounts list grows in height alone.
    EXPECT_EQ(tamanhos[2] - tamanhos[0], QSize(554, 310));
    EXPECT_EQ(tamanhos[3] - tamanhos[1], QSize(0, 310));
}

} // namespace
} // namespace orvalis
