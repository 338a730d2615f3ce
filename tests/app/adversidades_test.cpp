/*
 * Puts the program through bad conditions: a lock, a full disk, a read-only folder, damaged files
 * and random text. The first three tests share one course: digitarDespesa fills in a new expense,
 * the test raises its obstacle and clicks save, removes the obstacle, and conferirRecusa checks
 * the refusal and saves again. The others feed broken files or the output of lixo to the readers
 * and look at what survives. The random texts come from a generator with a fixed seed.
 */
#include "platform/ini.h"
#include "shell/programa.h"
#include "support/livro.h"

#include <QHeaderView>
#include <QRandomGenerator>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace orvalis {
namespace {

class Adversidade : public Programa {
protected:
    void SetUp() override { gerarLivro(banco(), 100, ctx.hoje()); }

    // Stops short of saving, so that the obstacle can be put up between the typing and the click.
    void digitarDespesa() {
        comecar();
        clicar("cmdadicionard");
        digitar("frmadicionar/txtvalor", "77,7");
        digitar("frmadicionar/txtvencimento", "01042026");
    }
    /// The refused save is told in clear words, keeps what was typed, and works once the obstacle is gone.
    void conferirRecusa(const QString& motivo) {
        EXPECT_EQ(mensagem().texto, QString::fromUtf8(kErroAoCadastrar.texto) + motivo);
        // The book starts with 40 expenses, so an unchanged count shows that the refused save left
        // nothing behind.
        EXPECT_EQ(contarRegistros(banco(), Tabela::Pagar), 40);
        // Saves without typing anything again: the row found below, with 77,7 stored as 77,70 and
        // the date turned round, proves that the form kept its fields.
        clicar("frmadicionar/cmdinserir");
        EXPECT_EQ(sql("SELECT Valor, vencimento FROM pagar WHERE código > 40"), QStringList{"77,70|2026/04/01"});
        EXPECT_NO_THROW(conferirBanco(banco()));
    }

    QString lixo(int maximo) {
        // Pieces that mean something to one reader or another: digits, separators, line ends,
        // section brackets, a null character, names of real sections. Joined at random they come
        // near valid input far more often than random letters would.
        static const QStringList kPedacos{"0",
                                          "1",
                                          "9",
                                          "12",
                                          "2026",
                                          "99999999999",
                                          ",",
                                          ".",
                                          "/",
                                          "-",
                                          " ",
                                          "R$",
                                          "\n",
                                          "\r",
                                          "[",
                                          "]",
                                          "=",
                                          "%:",
                                          "&H",
                                          "é",
                                          "😀",
                                          QString(QChar(0)),
                                          "protegido:1:",
                                          "TAMANHO",
                                          "Configurações",
                                          "e999",
                                          "nan"};
        QString texto;
        // bounded excludes its limit, so lixo(4) joins 0 to 3 pieces and the text may be empty.
        for (int i = acaso.bounded(maximo); i > 0; --i)
            texto += kPedacos[acaso.bounded(int(kPedacos.size()))];
        return texto;
    }

    const QString arquivo = ctx.pastas.bancoLocal();
    // The fixed seed gives the same texts on each run, so a failure can be repeated. A change in
    // the order or number of draws changes the texts that follow.
    QRandomGenerator acaso{11};
};

TEST_F(Adversidade, ALockHeldTooLong) {
    digitarDespesa();
    // Shortens the wait for the lock so that the refusal comes at once.
    banco().definirEspera(std::chrono::milliseconds(50));
    {
        Banco outra(arquivo, ctx.conexao.senha());
        // Holds the lock until the end of this block, where the transaction ends before its
        // connection closes. The retry in conferirRecusa needs it gone.
        const Transacao demorada(outra);
        clicar("frmadicionar/cmdinserir");
    }
    conferirRecusa("O banco de dados está em uso por outro usuário, tente novamente.");
}

TEST_F(Adversidade, AFullDisk) {
    digitarDespesa();
    rlimit limite{};
    getrlimit(RLIMIT_FSIZE, &limite);
    // Stands in for a full disk: the process cannot write past byte 6000 of a file. Only the soft
    // limit is lowered, because an ordinary user could not raise the hard one again.
    const rlimit cheio{6000, limite.rlim_max};
    // Without this the system would end the process at the first write over the limit, instead of
    // letting the write fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &cheio);
    clicar("frmadicionar/cmdinserir");
    // Must come before conferirRecusa, whose second save has to reach the disk.
    setrlimit(RLIMIT_FSIZE, &limite);
    conferirRecusa("Falha de leitura ou gravação no arquivo do banco de dados.");
}

TEST_F(Adversidade, AReadOnlyFolder) {
    digitarDespesa();
    const auto leitura =
        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    // The outer folder stays readable and passable for everyone, so that the user switched to
    // below can still reach the program's folder inside it.
    QFile::setPermissions(caminho(""), leitura | QFile::WriteOwner);
    QFile::setPermissions(ctx.pastas.programa, leitura);
    // The superuser may write anywhere.
    const uid_t usuario = geteuid();
    // Under the superuser the folder's permissions would not stop the save, so the effective user
    // is changed for the click. For an ordinary user the first half of the condition holds and
    // nothing is changed.
    ASSERT_TRUE(usuario != 0 || seteuid(65534) == 0);
    clicar("frmadicionar/cmdinserir");
    reativar();
    // The change back works because only the effective user was switched. It comes before the
    // permissions are restored, which takes the folder's owner or the superuser.
    ASSERT_EQ(seteuid(usuario), 0);
    QFile::setPermissions(ctx.pastas.programa, leitura | QFile::WriteOwner);
    conferirRecusa("Não foi possível abrir ou gravar o arquivo do banco de dados, verifique a pasta e as permissões.");
}

TEST_F(Adversidade, AFileThatCannotBeOpenedIsReportedAndLeftAlone) {
    const QByteArray inteiro = lerArquivo(arquivo);
    // Half a book, an empty file, a file of plain letters, and a whole book with the wrong
    // password; the program gives the same message for the four.
    const std::pair<QByteArray, const char*> casos[] = {{inteiro.first(inteiro.size() / 2), chaves::SenhaBanco.padrao},
                                                        {"", chaves::SenhaBanco.padrao},
                                                        {QByteArray(20000, 'x'), chaves::SenhaBanco.padrao},
                                                        {inteiro, "outra"}};
    for (const auto& [conteudo, senha] : casos) {
        // The connection is closed before the file under it is replaced, so that the start opens
        // the new content.
        ctx.conexao.fechar();
        gravarArquivo(arquivo, conteudo);
        ctx.config.salvar(chaves::SenhaBanco, QString::fromUtf8(senha));
        // The choice that the start offers is left with "Sair".
        comecar();
        EXPECT_THAT(mensagem().texto,
                    Contem("O banco de dados " + arquivo +
                           " não pode ser lido: o arquivo está danificado, não é um banco de dados do Orvalis ou foi "
                           "gravado com outra senha."));
        EXPECT_TRUE(encerrado());
        // Compares byte by byte: the start must not repair the file, nor turn the empty one into a
        // new book.
        EXPECT_EQ(lerArquivo(arquivo), conteudo);
    }
}

TEST_F(Adversidade, DamagedSettingsAndLayoutsStillGiveAUsableMainWindow) {
    const QStringList nomes{"FiltroP", "MostrarP", "BaseadoP",  "FiltroM",   "MostrarM",     "OrganizarM",  "OrdemM",
                            "Ordem",   "Corfonte", "CorFundo1", "Fontenome", "TamanhoFonte", "Corescolhida"};
    for (int rodada = 0; rodada < 8; ++rodada) {
        QString configuracoes = "[Configurações]\n";
        // The section header is written again after each key, because a random bracket or line
        // break in one value could otherwise leave the next key in another section.
        for (const QString& nome : nomes)
            configuracoes += nome + '=' + lixo(4) + "\n[Configurações]\n";
        QString colunas;
        for (const QString& chave : QStringList{"id", "data", "descricao", "valor"})
            colunas += "[TAMANHO]\n" + chave + '=' + lixo(3) + "\n[POSICAO]\nposicao" + lixo(2) + '=' + lixo(2) + '\n';
        gravarArquivo(ctx.pastas.configuracao + "/orvalis.conf", (configuracoes + lixo(60)).toUtf8());
        gravarArquivo(ctx.pastas.arquivo("pagar.ini"), (colunas + lixo(60)).toUtf8());
        // Grows with the rounds: round 0 always writes an empty file, round 7 joins up to 35
        // pieces.
        gravarArquivo(ctx.pastas.arquivo("dicas.txt"), lixo(1 + rodada * 5).toUtf8());
        // Begins with a real GIF signature, so the file looks like an image until its content is
        // read.
        gravarArquivo(ctx.pastas.arquivo("fundo.gif"), "GIF89a" + lixo(40).toUtf8());

        comecar();
        acionar("menus", {"Exibir", "Configurações"});
        // However the random filter and order settings are read, they must not hide expenses.
        EXPECT_EQ(despesas().size(), 40) << configuracoes.toStdString();
        EXPECT_GT(achar<Lista>("frmprincipal/lstpagar")->horizontalHeader()->length(), 0);
        // Clears the windows so that the next round starts the program afresh with its own files.
        ctx.janelas().fecharTodas();
    }
}

TEST_F(Adversidade, WhateverTheReadersAcceptSurvivesBeingWrittenAndReadAgain) {
    int valores = 0;
    for (int rodada = 0; rodada < 100'000; ++rodada) {
        const QString texto = lixo(7);
        // What is checked is stability, not which texts are accepted: once a text is read as an
        // amount, writing it out and reading it back must give the same amount. Dates go through
        // their stored and displayed forms in the same way.
        if (const auto valor = Dinheiro::lerTexto(texto)) {
            ++valores;
            ASSERT_EQ(Dinheiro::lerTexto(valor->texto()), valor) << texto.toStdString();
        }
        if (const auto data = lerData(texto)) {
            ASSERT_EQ(lerData(exibirDataGravada(dataGravada(*data))), data) << texto.toStdString();
        }
        const Dia dia = Dia::ler(texto.toStdString());
        ASSERT_TRUE(!dia.valido() || dia.data().isValid()) << texto.toStdString();
    }
    // Guards against an empty proof: if the reader refused nearly everything, the checks above
    // would pass without having tested anything.
    EXPECT_GT(valores, 1000);

    for (int rodada = 0; rodada < 300; ++rodada) {
        const QString valor = lixo(8);
        gravarArquivo(ctx.pastas.configuracao + "/orvalis.conf", ("[Configurações]\nemail-senha=" + lixo(30)).toUtf8());
        // The result is ignored, as a damaged password entry merely has to be read without an
        // exception. The save that follows goes into the same damaged file and must still give
        // back its value exactly, line breaks and null characters included.
        ctx.config.ler(chaves::EmailSenha);
        ctx.config.salvar(chaves::EmailNome, valor);
        ASSERT_EQ(ctx.config.ler(chaves::EmailNome), valor);

        gravarArquivo(caminho("a.ini"), lixo(40).toUtf8());
        ArquivoIni ini(caminho("a.ini"));
        ini.GravarIni("TAMANHO", "data", "1319,8111");
        ini.salvar();
        // A new object reads the file from disk, so the value cannot come from the memory of the
        // one that wrote it.
        ASSERT_EQ(ArquivoIni(caminho("a.ini")).LerIni("TAMANHO", "data", ""), "1319,8111");
    }
}

} // namespace
} // namespace orvalis
