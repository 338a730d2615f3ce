/*
 * Checks address labels from the settings window to the printed sheet. Tests fill the register,
 * open the window from a contact list with abrir, and set sizes, margins, columns or the first
 * free label. The result is then examined in one of two ways: as the preview document that
 * visualizar returns, or as word positions that medirPdf reads from the PDF. Positions are in
 * millimetres from the corner of the page, so expected values can be worked out from the label
 * sizes.
 */
#include "contatos.h"
#include "support/impresso.h"

namespace orvalis {
namespace {

/// A word of a PDF, in millimetres from its page's corner.
struct Palavra {
    // Counted from 0.
    int pagina;
    QRectF area;
};

class Etiquetas : public TesteDeContatos {
protected:
    void cadastrarClientes(int quantos) {
        Transacao transacao(banco());
        for (int i = 0; i < quantos; ++i) {
            Contato contato = maria();
            // The number is joined to the first word, so Cliente7 is unique on the sheets and
            // medirPdf can find each label by it.
            contato.nome = QString("Cliente%1 da Silva").arg(i);
            cadastrar(contato);
        }
        transacao.confirmar();
    }

    using Campos = std::vector<std::pair<const char*, const char*>>;
    // Types the values in the order given, after the window has filled in its own.
    void abrir(const Campos& campos = {}) {
        abrirContatos(ctx, kReceber);
        acionar("frmcliente/tbrbarra", {"Mala direta"});
        for (const auto& [campo, valor] : campos)
            digitar(QString::fromUtf8(campo), QString::fromUtf8(valor));
    }
    Documento visualizar(const Campos& campos) {
        abrir(campos);
        clicar("cmdImprimir");
        return visualizado();
    }
    // Height, width, top, bottom and left margin, columns, first row and first column, as one
    // line.
    QString medidas() {
        QStringList textos;
        for (const char* campo :
             {"txtAltura", "txtLargura", "txtMSup", "txtMInf", "txtMEsq", "txtColunas", "txtLinIni", "txtColIni"})
            textos << texto(QString::fromUtf8(campo));
        return textos.join(' ');
    }

    /// The words of the latest print-out, as an independent reader finds them, in millimetres; of equal words the
    /// last one's.
    QHash<QString, Palavra> medirPdf() {
        QHash<QString, Palavra> palavras;
        for (const Impresso::Palavra& palavra : lerImpresso(ultimoPdf(ctx.pastas.impressao)).palavras) {
            const QRectF& caixa = palavra.caixa;
            // PDF points are 1/72 inch, so 12 points become 12 * 25.4 / 72 = 4.23 mm.
            const auto mm = [](double pontos) { return pontos * 25.4 / 72; };
            palavras[palavra.texto] = {
                palavra.pagina,
                {QPointF(mm(caixa.left()), mm(caixa.top())), QPointF(mm(caixa.right()), mm(caixa.bottom()))}};
        }
        return palavras;
    }
};

TEST_F(Etiquetas, EachPresetPutsItsLabelsInTheirPlacesOnLetterPaper) {
    // One more than the largest sheet holds, 10 * 3 = 30, so even that model needs a second page.
    cadastrarClientes(31);
    const struct {
        const char* modelo;
        int linhas, colunas;
        double altura, largura, esquerda, topo;
    } folhas[] = {{"Pimaco 6080/6180", 10, 3, 25.4, 69.8, 4.8, 12.7},
                  {"Pimaco 6081/6181/6281/62581", 10, 2, 25.4, 106.3, 4.8, 12.7},
                  {"Pimaco 6082/6182/6282/62582", 7, 2, 33.9, 106.3, 4.0, 21.2},
                  {"Pimaco 6083/6183/6283", 5, 2, 50.8, 106.3, 4.0, 12.7},
                  {"Pimaco 6084/6184/6284", 3, 2, 84.7, 106.3, 4.0, 12.7}};
    for (const auto& folha : folhas) {
        SCOPED_TRACE(folha.modelo);
        abrir();
        escolher("cmbModelo", QString::fromUtf8(folha.modelo));
        marcar("chkVisualizar", false);
        clicar("cmdImprimir");
        EXPECT_FALSE(aberta("frmConfEtiqueta"));
        // Takes the four digits after the first word, as in etiquetas-6080.
        fotografar(impressos.last(), "etiquetas-" + QString::fromUtf8(folha.modelo).mid(7, 4));

        const auto palavras = medirPdf();
        const int porFolha = folha.linhas * folha.colunas;
        for (int i = 0; i < 31; ++i) {
            const Palavra nome = palavras.value(QString("Cliente%1").arg(i));
            EXPECT_EQ(nome.pagina, i / porFolha);
            // Labels fill a row from left to right, and the text starts 4.23 mm inside the label.
            // With 3 columns, label 4 is in column 1: 4.8 + 69.8 + 4.23 = 78.83.
            EXPECT_NEAR(nome.area.left(), folha.esquerda + i % folha.colunas * folha.largura + 4.23, 0.1);
            // Evaluated from left to right in whole numbers until the height: label 4 of 30 gives
            // 4 / 3 = row 1, so 12.7 + 25.4 + 4.23 = 42.33.
            EXPECT_NEAR(nome.area.top(), folha.topo + i % porFolha / folha.colunas * folha.altura + 4.23, 0.1);
        }
        // Of equal words the last label's are kept.
        const double topo = palavras["Cliente30"].area.top() - 4.23;
        // Each line of text starts 12 points, 4.23 mm, below the one before, measured here from
        // the top of the label.
        for (const auto& [palavra, abaixo] :
             {std::pair{"Av.", 8.47}, {"Bela", 12.70}, {"SP", 16.93}, {"01310-100", 21.17}})
            EXPECT_NEAR(palavras[QString::fromUtf8(palavra)].area.top() - topo, abaixo, 0.1) << palavra;
    }
}

TEST_F(Etiquetas, TheBoxesFollowTheModelAndHoldOnlyNumbers) {
    abrir();
    fotografar("frmConfEtiqueta");
    EXPECT_EQ(medidas(), "33,9 106,3 21,2 21,2 4 2 1 1");
    // Text that is no number, or none at all, becomes 0. Halves in whole-number boxes go to the
    // even neighbour, 2,5 to 2 and 3,5 to 4, and 32768, one more than a signed 16-bit integer
    // holds, gives 1. The closing tab leaves the last box, as moving on does for the others.
    abrir({{"txtAltura", "21,20"},
           {"txtLargura", "abc"},
           {"txtMSup", ""},
           {"txtColunas", "2,5"},
           {"txtLinIni", "3,5"},
           {"txtColIni", "32768\t"}});
    EXPECT_EQ(medidas(), "21,2 0 0 21,2 4 2 4 1");
    // A model replaces the sizes, margins and columns but not the start position, which stays at
    // row 4, column 1.
    escolher("cmbModelo", "Pimaco 6080/6180");
    EXPECT_EQ(medidas(), "25,4 69,8 12,7 12,7 4,8 3 4 1");
}

TEST_F(Etiquetas, TheStartSlotSkipsUsedLabelsAndNoValueDropsAContact) {
    cadastrarClientes(14);
    const struct {
        // Typed values, then the row and column expected from 0, and the sheets. With 7 rows of 2,
        // starting at row 3, column 2 skips 5 labels, and 5 + 14 = 19 need 2 sheets. Column 5 is
        // cut to 2, and 0 or -3 rises to 1. Zero columns count as one, so 1 + 14 labels at 7 a
        // sheet need 3; 300 columns are cut to the 2 that fit.
        const char *colunas, *linha, *coluna;
        int linhaUsada, colunaUsada, folhas;
    } casos[] = {{"2", "3", "2", 2, 1, 2},
                 {"2", "1", "5", 0, 1, 2},
                 {"2", "0", "-3", 0, 0, 1},
                 {"0", "2", "2", 1, 0, 3},
                 {"300", "2", "1", 1, 0, 2}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.colunas << ' ' << caso.linha << ' ' << caso.coluna);
        const Documento documento =
            visualizar({{"txtColunas", caso.colunas}, {"txtLinIni", caso.linha}, {"txtColIni", caso.coluna}});
        ASSERT_EQ(documento.paginas, caso.folhas);
        const QPointF primeira = documento.pagina(0).textos.at(0).posicao / milimetros(1);
        // The default margins of 4 and 21.2 plus the inner 4.23 give 8.23 and 25.43 for the first
        // label.
        EXPECT_NEAR(primeira.x(), 8.23 + caso.colunaUsada * 106.3, 0.01);
        EXPECT_NEAR(primeira.y(), 25.43 + caso.linhaUsada * 33.9, 0.01);
        size_t textos = 0;
        for (int pagina = 0; pagina < documento.paginas; ++pagina)
            textos += documento.pagina(pagina).textos.size();
        // Five texts for each of the 14 contacts, so none was dropped by an odd setting or a page
        // change.
        EXPECT_EQ(textos, 14u * 5);
    }
}

TEST_F(Etiquetas, TextStopsAtItsLabelsEdge) {
    Contato contato = maria();
    contato.nome = QString(200, 'M');
    cadastrar(contato);
    // The name is far wider than 40 mm, and at 18 mm the fourth line, which starts 16.93 mm down,
    // has hardly any room.
    abrir({{"txtLargura", "40"}, {"txtAltura", "18"}});
    marcar("chkVisualizar", false);
    clicar("cmdImprimir");
    const auto palavras = medirPdf();
    // Shows that the third line was printed, as an empty page would also pass the check below.
    EXPECT_TRUE(palavras.contains("Vista"));
    for (const Palavra& palavra : palavras)
        EXPECT_TRUE(QRectF(4, 21.2, 40, 18).contains(palavra.area));
}

TEST_F(Etiquetas, PrintsTheWholeRegisterOfTheListThatAskedLast) {
    cadastrarClientes(1);
    cadastrar({.nome = "Zeca", .tel = "12345-678"}, kPagar);
    cadastrar({.nome = "Ana", .tel = "12345678"}, kPagar);
    abrir();
    abrirContatos(ctx, kPagar);
    // The search narrows the list on screen, but the labels still cover Zeca, and in order of
    // insertion.
    digitar("txtbusca", "Ana");
    acionar("frmfornecedor/mnupopup", {"Mala direta / Etiquetas"});
    clicar("cmdImprimir");
    // Both spellings of the postal code come out alike, and the separator stays even when the
    // fields around it are empty.
    EXPECT_EQ(linhasDaPagina(visualizado()), (QStringList{"Zeca | Ana", " /  |  / ", "12345-678 | 12345-678"}));
}

TEST_F(Etiquetas, ReportsAnEmptyRegisterAndASheetWithoutRoom) {
    abrir();
    clicar("cmdImprimir");
    EXPECT_EQ(mensagem(), (Mensagem{"Impressão", "Não há registros a imprimir", Icone::Informacao}));

    // Without a contact, each case would end in the message about the empty register.
    cadastrarClientes(1);
    // Letter paper is 215.9 by 279.4 mm. Two margins of 21.2 leave 237 in height, less than 240,
    // and the left margin of 4 leaves 211.9 in width, less than 214.
    for (const auto& campo : Campos{{"txtAltura", "0"},
                                    {"txtAltura", "240"},
                                    {"txtLargura", "0"},
                                    {"txtLargura", "214"},
                                    {"txtMInf", "999999"},
                                    {"txtMEsq", "-30"}}) {
        abrir({campo});
        clicar("cmdImprimir");
        EXPECT_THAT(mensagem().texto, Contem("não possuí espaço suficiente")) << campo.first << ' ' << campo.second;
    }
    EXPECT_FALSE(aberta("frmvisualizar") || aberta("frmConfEtiqueta"));
}

} // namespace
} // namespace orvalis
