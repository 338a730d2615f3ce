/*
 * Sends reports and statistics by e-mail from the program's window to a mail server started by the
 * test, and checks the mail received, the messages shown and what remains on disk and on screen.
 * The fixture stores accounts and movements whose dates, statuses and values make the expected
 * totals distinctive. A usual test starts a Servidor, opens a panel, fills it with identificar()
 * and clicks through enviar(), which stops the server and returns the mail as JSON. Others
 * interrupt or break the send with timers, locks, a full disk or a damaged table, and check
 * whether the window stays as typed.
 */
#include "mail/mail.h"

#include "app/esperas.h"
#include "platform/arquivo.h"
#include "servidor.h"
#include "store/trabalho_a_parte.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <iostream>
#include <sys/mount.h>
#include <sys/resource.h>

namespace orvalis {
namespace {

const Mensagem kEnviado{"Via e-mail", "O e-mail foi enviado com sucesso para o endereço especificado!",
                        Icone::Informacao};
const Mensagem kNaoEnviado{
    "Erro", "Não foi possível enviaro e-mail verifique se os dados foram digitados corretamente!", Icone::Aviso};
// The blank and the accent have to survive the mail's headers, since the attachment is looked up
// under this exact name.
const QString kAnexo = "relatório via-email.txt";
const QString kAssinatura =
    QString("<hr><br> Gerado dia: terça-feira, 10 de março de 2026<br><br> Orvalis<br> ") + kSiteDoProduto;

class ViaEmail : public Teste {
protected:
    // Accounts 1 and 2 fall on the first and last day of March and account 3 on the last day of
    // February, so a filter from 01/03 to 31/03 must include both its ends and drop the 7. The
    // movements carry statuses spelt "PENDENTE" and "Concluido", whose effect shows in the totals
    // expected below.
    ViaEmail() {
        lancar(kPagar, {.data = {2026, 3, 1}, .valor = reais("1.234,56"), .descricao = "Água", .parte = "Fontes"});
        lancar(kPagar, {.data = {2026, 3, 31}, .valor = reais("100"), .estatus = kConcluido, .moeda = "€"});
        lancar(kPagar, {.data = {2026, 2, 28}, .valor = reais("7")});
        movimentar({.valor = reais("50"), .estatus = "PENDENTE"});
        movimentar({.movimento = kRetirada, .valor = reais("20"), .estatus = "Concluido"});
        movimentar({.movimento = kTransferencia, .valor = reais("5"), .destino = "Caixa"});
        // No copy of the report outlives its send, even while the user reads how it went.
        dialogos.duranteAMensagem = [this](const Mensagem&) {
            EXPECT_FALSE(aberta("frmenviando"));
            // isFile() rather than exists(), because one case puts a folder in this very place.
            EXPECT_FALSE(QFileInfo(ctx.pastas.arquivo(kAnexo)).isFile());
        };
    }

    /// `sufixo` is that of the panel's boxes.
    void identificar(const Servidor& servidor, const QString& sufixo = {}) {
        // The name holds a tag on purpose: the mail must show it as text, "Zé &lt;b&gt;".
        digitar("txtnome" + sufixo, "Zé <b>");
        digitar("txtemail" + sufixo, "ze@exemplo.test");
        digitar("txtservidor" + sufixo, servidor.endereco());
    }

    // The click returns once the send is over and its message was shown. The server can be stopped
    // only once, so a test that sends again needs a new Servidor. With no mail received, value(0)
    // gives an empty object and the checks fail without a crash.
    QJsonObject enviar(const QString& botao, Servidor& servidor) {
        clicar(botao);
        EXPECT_EQ(mensagem(), kEnviado);
        EXPECT_THAT(ctx.janelas().todas(), testing::IsEmpty());
        const QList<QJsonObject> cartas = servidor.parar();
        EXPECT_EQ(cartas.size(), 1);
        return cartas.value(0);
    }

    // Gives an empty string when the mail has no attachment of that name.
    static QString anexoDe(const QJsonObject& carta) { return carta["files"][kAnexo].toString(); }
    bool marcado(const QString& nome) { return achar<QAbstractButton>(nome)->isChecked(); }
};

TEST_F(ViaEmail, AReportArrivesWithItsNoteAndItsFile) {
    Servidor servidor;
    mnuretviaemail(ctx);
    identificar(servidor);
    fotografar("frmviaemail", "email-relatorio");
    marcar("chkpordata");
    // Typed as digits alone; the box turns them into 01/03/2026.
    digitar("cboinicioret", "01032026");
    digitar("cbofinalret", "31032026");
    const QJsonObject carta = enviar("cmdenviarret", servidor);

    // Sender and recipient are the same: the user mails the report to their own address.
    EXPECT_EQ(carta["envelope"].toString(), "ze@exemplo.test ze@exemplo.test");
    EXPECT_EQ(carta["from"].toString(), "<ze@exemplo.test>");
    EXPECT_EQ(carta["to"].toString(), "<ze@exemplo.test>");
    EXPECT_EQ(carta["subject"].toString(), "Relatorio do Orvalis");
    EXPECT_THAT(carta["date"].toString(), Contem("10 Mar 2026 14:05:09"));
    EXPECT_THAT(carta["message-id"].toString(), Contem("@"));
    EXPECT_THAT(carta["html"].toString(), Contem("11pt'><b>Olá </b>Zé &lt;b&gt;,<br><br>Segue em anexo"));
    EXPECT_THAT(carta["html"].toString(),
                Contem("<b>Filtrados entre as datas:</b> 01/03/2026 e 31/03/2026<br>"
                       "<b>Filtrados por estatus:</b> Todas as contas (concluídas e pendentes)<br>"
                       "<b>Dados incluídos:</b> Contas a pagar / Contas a receber / Movimento bancario" +
                       kAssinatura));

    // The third account, of 28 February, is missing. The second keeps its own currency in its row,
    // but its 100 is added to the total in R$: 1.234,56 + 100,00 = 1.334,56.
    const QString traco(48, '-');
    const QStringList esperado{"RELATÓRIO ENVIADO POR E-MAIL",
                               "",
                               "",
                               "CONTAS A PAGAR",
                               traco,
                               "ID  Data        Descrição / Centro de custo  Documento  Fornecedor  Venc.       Valor  "
                               "      Estatus    Conta Origem  ",
                               "**  **********  ***************************  *********  **********  **********  "
                               "***********  *********  ************  ",
                               "1   01/03/2026  Água                                    Fontes      10/03/2026  R$ "
                               "1.234,56  Pendente   -             ",
                               "2   31/03/2026                                                      10/03/2026  € "
                               "100,00     Concluído  -             ",
                               "",
                               "Valor total: R$ 1.334,56 - Total concluído: R$ 100,00 - Total pendente: R$ 1.234,56",
                               "",
                               "CONTAS A RECEBER",
                               traco,
                               "",
                               "Valor total: R$ 0,00 - Total concluído: R$ 0,00 - Total pendente: R$ 0,00",
                               "",
                               "MOVIMENTO BANCÁRIO",
                               traco,
                               "ID  Data        Tipo de movimento"};
    // Joined with CRLF, so the line ends of the attachment are checked along with its text.
    EXPECT_THAT(anexoDe(carta), Contem(esperado.join("\r\n")));
    // The deposit of 50 marked "PENDENTE" and the withdrawal of 20 marked "Concluido" make up the
    // concluded 70 here, and the transfer of 5, given no status, is the pending part. The
    // statistics count the same movements differently.
    EXPECT_THAT(anexoDe(carta),
                Contem("\r\n\r\nTotal depósito: R$ 50,00 - Total retirada: R$ 20,00 - Total transferência: R$ 5,00\r\n"
                       "Valor total: R$ 75,00 - Total concluído: R$ 70,00 - Total pendente: R$ 5,00\r\n\r\n"
                       "Gerado dia: terça-feira, 10 de março de 2026\r\n\r\nOrvalis\r\n"));
    EXPECT_FALSE(QFile::exists(ctx.pastas.arquivo(kAnexo)));
}

TEST_F(ViaEmail, AReportHoldsOnlyTheChosenKindsAndStatus) {
    // No date filter this time, so the account of February counts: 1.234,56 + 7,00 = 1.241,56
    // pending.
    for (const auto& [opcao, nota, total] : {std::array{"optpendentesret", "Pendentes", "1.241,56"},
                                             std::array{"optconcluidosret", "Concluídas", "100,00"}}) {
        Servidor servidor;
        mnuretviaemail(ctx);
        identificar(servidor);
        marcar("chkreceber", false);
        marcar("chkbancario", false);
        clicar(QString::fromUtf8(opcao));
        const QJsonObject carta = enviar("cmdenviarret", servidor);
        EXPECT_THAT(carta["html"].toString(),
                    Contem(QString("filtrados:<br><br><b>Filtrados por estatus:</b> Somente contas ") +
                           QString::fromUtf8(nota) + "<br><b>Dados incluídos:</b> Contas a pagar / <hr>"));
        EXPECT_THAT(anexoDe(carta), Contem(QString("Valor total: R$ ") + QString::fromUtf8(total)));
        // One section, one total: the receivables and the movements were unticked and must leave
        // no empty section behind.
        EXPECT_EQ(anexoDe(carta).count("Valor total"), 1);
    }
}

TEST_F(ViaEmail, BlanksAroundTheAddressAndTheServerAreDropped) {
    for (const auto& [abrir, sufixo, botao] :
         {std::tuple{&mnuretviaemail, "", "cmdenviarret"}, std::tuple{&mnuestviaemail, "2", "cmdenviar2"}}) {
        // A new server for each panel, as enviar() stops the one it is given.
        Servidor servidor;
        abrir(ctx);
        identificar(servidor, QString::fromUtf8(sufixo));
        digitar(QString("txtemail") + QString::fromUtf8(sufixo), "  ana@example.com ");
        digitar(QString("txtservidor") + QString::fromUtf8(sufixo), ' ' + servidor.endereco() + ' ');
        const QJsonObject carta = enviar(QString::fromUtf8(botao), servidor);
        EXPECT_EQ(carta["envelope"].toString(), "ana@example.com ana@example.com");
        EXPECT_EQ(carta["from"].toString(), "<ana@example.com>");
        EXPECT_EQ(carta["to"].toString(), "<ana@example.com>");
        // The settings too get the trimmed text, not what was typed.
        EXPECT_EQ(ctx.config.ler(chaves::EmailEmail), "ana@example.com");
        EXPECT_EQ(ctx.config.ler(chaves::EmailServidor), servidor.endereco());
    }
}

TEST_F(ViaEmail, StatisticsGoOutOverTlsWithTheSavedLogin) {
    const Certificado certificado;
    // The password itself holds a colon and a percent sequence. Splitting the login at the wrong
    // colon, or decoding it as part of a URL, would make the server refuse it.
    Servidor servidor(certificado.opcoes + QStringList{"--login", "zé:s3gredo:%41"});
    mnuestviaemail(ctx);
    identificar(servidor, "2");
    clicar("cmdlogin2");
    // The tab character moves from the user's name to the password.
    teclar("zé\ts3gredo:%41");
    // One asterisk for each of the eleven characters.
    EXPECT_EQ(achar<QLineEdit>("txtsenha")->displayText(), "***********");
    fotografar("frmconfloginemail");
    clicar("cmdsalvar");
    // The saved password must not be readable in a file of the settings folder.
    for (const QFileInfo& arquivo : QDir(ctx.pastas.configuracao).entryInfoList(QDir::Files))
        EXPECT_FALSE(lerArquivo(arquivo.filePath()).contains("s3gredo"));

    marcar("chkreceberest", false);
    marcar("chkpordatasest");
    digitar("cbodata1est", "01032026");
    digitar("cbodata2est", "31032026");
    fotografar("frmviaemail", "email-estatisticas");
    const QJsonObject carta = enviar("cmdenviar2", servidor);

    EXPECT_TRUE(carta["tls"].toBool() && carta["authenticated"].toBool());
    EXPECT_EQ(carta["subject"].toString(), "Estatisticas do Orvalis");
    EXPECT_TRUE(carta["files"].toObject().isEmpty());
    // Numbers 1, 2 and 4 are counts and 3, 5 and 6 are sums; the same text serves for accounts and
    // movements.
    const QString secao = "<b>Total de contas cadastradas:</b> %1 cadastros<br><br>"
                          "<b>Total de contas pendentes cadastradas:</b> %2 cadastros<br><br>"
                          "<b>Valor total de contas pendentes:</b> R$ %3<br><br>"
                          "<b>Total de contas concluídas cadastradas:</b> %4 cadastros<br><br>"
                          "<b>Valor total de contas concluidas:</b> R$ %5<br><br><b>Total geral:</b> R$ %6<br><br>";
    // For the movements, "PENDENTE" counts as pending here, giving 50 + 5 = 55 in 2 entries, while
    // "Concluido" without its accent counts as neither: 0 concluded, though its 20 is still in the
    // total of 75.
    EXPECT_EQ(carta["html"].toString(),
              "<p><font face='Verdana' style='font-size: 11pt'><b>Estatística enviada por e-mail</b><br><br>"
              "Filtrados entre as datas: 01/03/2026 e 31/03/2026<br><br>> Dados incluídos:<br><br>Contas a pagar<br>"
              "Movimento bancario<br><br><br><hr><b>Olá </b>Zé &lt;b&gt;,<br><br>Segue abaixo as estatísticas enviadas "
              "por você:<br><br>> Contas a pagar<br><br>" +
                  secao.arg(u"2", u"1", u"1.234,56", u"1", u"100,00", u"1.334,56") +
                  "<hr>> Movimento bancario<br><br>" + secao.arg(u"3", u"2", u"55,00", u"0", u"0,00", u"75,00") +
                  kAssinatura + "</font></p>");
}

TEST_F(ViaEmail, TheSendingWindowStaysAliveWhileTheServerWaits) {
    // The server's delay keeps the send going long enough for the timer below to fire many times.
    Servidor servidor({"--delay", "0.5"});
    mnuretviaemail(ctx);
    identificar(servidor);
    int voltas = 0;
    QTimer relogio;
    relogio.callOnTimeout([&] {
        // The counter goes up only while the sending window is open and the form is closed. More
        // than one tick proves that events were still handled during the send; the first takes the
        // picture.
        if (aberta("frmenviando") && !aberta("frmviaemail") && ++voltas == 1)
            fotografar("frmenviando");
    });
    relogio.start(10);
    enviar("cmdenviarret", servidor);
    EXPECT_GT(voltas, 1);
}

TEST_F(ViaEmail, CancelarLeavesAStalledServerAtOnceAndSaysWhetherTheMailWent) {
    const Mensagem kNada{"Via e-mail", "O envio foi cancelado. Nenhum e-mail foi enviado.", Icone::Informacao};
    const Mensagem kTalvez{"Via e-mail",
                           "O envio foi cancelado depois que o servidor recebeu o e-mail inteiro, antes que ele "
                           "confirmasse o recebimento: o e-mail pode ter sido entregue. Confira a sua caixa de "
                           "entrada antes de enviá-lo novamente.",
                           Icone::Aviso};
    // A server that takes the connection and never greets; one that takes the whole mail and never answers it.
    const std::tuple<QStringList, bool, Mensagem> casos[] = {{{"--silent"}, false, kNada},
                                                             {{"--delay", "600"}, true, kTalvez}};
    // The first server leaves the mail unsent, so the message can be certain. The second has the
    // whole mail but has not confirmed it, so the message has to leave open whether it was
    // delivered.
    for (const auto& [opcoes, todoEnviado, esperada] : casos) {
        Servidor servidor(opcoes);
        mnuretviaemail(ctx);
        identificar(servidor);
        marcar("chkpordata");
        digitar("cboinicioret", "01032026");
        digitar("cbofinalret", "31032026");
        QElapsedTimer relogio;
        qint64 maiorPausa = 0;
        QElapsedTimer cancelado;
        QTimer pulso;
        // Fires every millisecond to do two jobs: it measures the longest gap between two of its
        // own ticks during the send, which is how long the interface stood still, and it clicks
        // Cancelar when the moment comes.
        pulso.callOnTimeout([&] {
            // While the send is under way.
            if (!aberta("frmenviando"))
                relogio.invalidate();
            else if (relogio.isValid())
                maiorPausa = std::max(maiorPausa, relogio.restart());
            else
                relogio.start();
            for (QWidget* janela : QApplication::topLevelWidgets()) {
                // A valid `cancelado` means that the click was made, so it happens once. For the
                // second server the click also waits until the bar reaches 1000, as an earlier one
                // would find part of the mail still unsent and get the other message.
                if (janela->objectName() != "frmcarregando" || !janela->isVisible() || cancelado.isValid() ||
                    (todoEnviado && janela->findChild<QProgressBar*>("progressobarra")->value() < 1000))
                    continue;
                EXPECT_TRUE(aberta("frmenviando"));
                fotografar(*janela, "envio-cancelavel");
                QTest::mouseClick(janela->findChild<QPushButton*>("cmdcancelar"), Qt::LeftButton);
                // Started right after the click, so the time read later covers the end of the send
                // and the return of the button's handler.
                cancelado.start();
            }
        });
        pulso.start(1);
        clicar("cmdenviarret");
        pulso.stop();
        // Without a click the times below would mean nothing, so the test stops here.
        ASSERT_TRUE(cancelado.isValid()) << opcoes.join(' ').toStdString();
        EXPECT_LT(cancelado.elapsed(), 500);
        // The longest gap during the send, in milliseconds: the interface must not wait on the
        // network.
        EXPECT_LT(maiorPausa, 100);
        EXPECT_EQ(mensagem(), esperada);
        // The send itself ended, its connection dropped, rather than being left to run.
        EXPECT_TRUE(terminarTrabalhosAParte(std::chrono::milliseconds(100)));
        EXPECT_FALSE(QFile::exists(ctx.pastas.arquivo(kAnexo)));
        EXPECT_FALSE(aberta("frmenviando"));
        // After a cancel the form comes back with what was typed, whereas a send that went through
        // leaves no window open.
        EXPECT_TRUE(aberta("frmviaemail"));
        EXPECT_EQ(texto("txtnome") + texto("cboinicioret"), "Zé <b>01/03/2026");
        // The delayed server had not accepted the mail when the connection was dropped, so it
        // reports none either.
        EXPECT_TRUE(servidor.parar().isEmpty());
        janela("frmviaemail")->close();
    }
}

TEST_F(ViaEmail, ClosingEveryWindowMeanwhileLetsTheMailGoOut) {
    Servidor servidor({"--delay", "0.2"});
    mnuretviaemail(ctx);
    identificar(servidor);
    bool fechou = false;
    QTimer relogio;
    // An interval of 0 fires on each pass of the event loop, so the windows are closed as soon as
    // the sending window appears. The mail must still arrive, and its success still be told.
    relogio.callOnTimeout([&] {
        if (aberta("frmenviando")) {
            ctx.janelas().fecharTodas();
            fechou = true;
        }
    });
    relogio.start(0);
    EXPECT_THAT(anexoDe(enviar("cmdenviarret", servidor)), Contem("Gerado dia: "));
    // Shows that the windows really were closed during the send; otherwise the test would pass
    // without trying anything.
    EXPECT_TRUE(fechou);
}

TEST_F(ViaEmail, MissingFieldsStopTheSendBeforeAnythingIsSaved) {
    // A leftover from an earlier send. The fixture checks for this file at every message, so it
    // must be gone by the first one, even though nothing is sent.
    gravarArquivo(ctx.pastas.arquivo(kAnexo), "de ontem");
    mnuretviaemail(ctx);
    // Blanks alone count as an empty field, so the address is among the missing ones below.
    digitar("txtemail", "  ");
    digitar("txtservidor", "");
    marcar("chkpordata");
    digitar("cboinicioret", "01032026");
    // A start date without an end date is reported first, although the name, address and server
    // are missing as well. With the date filter off, the second click gets as far as the fields.
    clicar("cmdenviarret");
    EXPECT_EQ(mensagem(), (Mensagem{"Erro", "A data inicial e a data final devem ser preenchidas!", Icone::Aviso}));
    marcar("chkpordata", false);
    clicar("cmdenviarret");
    EXPECT_EQ(mensagem().texto, "Os campos Servidor Seu Nome Seu E-mail  devem ser preenchidos.");

    EXPECT_TRUE(aberta("frmviaemail"));
    EXPECT_FALSE(QFile::exists(ctx.pastas.arquivo(kAnexo)));
    // The emptied server box did not replace the stored setting, which still has its default.
    EXPECT_EQ(ctx.config.ler(chaves::EmailServidor), QString::fromUtf8(chaves::EmailServidor.padrao));
}

TEST_F(ViaEmail, AFailureSendsNothingClosesTheWindowsAndKeepsWhatWasTyped) {
    Servidor servidor;
    // Opens a panel and sends without typing anything, so it relies on the name, address and
    // server kept from the send before. Unlike the causes in the next test, this failure closes
    // the form.
    const auto falhar = [&](void (*abrir)(Contexto&), const char* botao) {
        abrir(ctx);
        clicar(QString::fromUtf8(botao));
        EXPECT_EQ(mensagem(), kNaoEnviado);
        EXPECT_THAT(ctx.janelas().todas(), testing::IsEmpty());
    };
    // A bracket would let the address carry commands of its own.
    mnuestviaemail(ctx);
    identificar(servidor, "2");
    digitar("txtemail2", "ze@exemplo.test> NOTIFY=NEVER");
    clicar("cmdenviar2");
    EXPECT_EQ(mensagem(), kNaoEnviado);
    EXPECT_THAT(ctx.janelas().todas(), testing::IsEmpty());
    // The refused address was kept as well; a good one is stored so that it does not cause the
    // next failures.
    ctx.config.salvar(chaves::EmailEmail, "ze@exemplo.test");
    EXPECT_TRUE(servidor.parar().isEmpty());

    // Only the server, now stopped, is left to fail.
    falhar(mnuretviaemail, "cmdenviarret");
    falhar(mnuestviaemail, "cmdenviar2");
    mnuestviaemail(ctx);
    // The name typed before the first failure is still filled in after three of them.
    EXPECT_EQ(texto("txtnome2"), "Zé <b>");
}

TEST_F(ViaEmail, AMailThatCannotBeMadeTellsItsOwnCauseAndKeepsTheWindowAsTyped) {
    Servidor servidor;
    const QString anexo = ctx.pastas.arquivo(kAnexo);
    const QString pasta = ctx.pastas.programa;
    // Other processes, each taking the book's lock once, exclusively, so that a read waits too. They are forked while
    // the book is closed, since a connection must not cross a fork.
    ctx.conexao.fechar();
    // One process for each case that needs a lock, as each takes it a single time.
    Trava paraCancelar(ctx.pastas.bancoLocal(), ctx.conexao.senha(), true);
    Trava paraEsgotar(ctx.pastas.bancoLocal(), ctx.conexao.senha(), true);
    Trava paraAsEstatisticas(ctx.pastas.bancoLocal(), ctx.conexao.senha(), true);
    // Opens the book again now that the processes exist.
    banco();

    using Desfazer = std::function<void()>;
    // Each of these helpers brings about one cause and returns the function that undoes it. This
    // one takes the lock and leaves a timer that clicks Cancelar once the waiting window shows its
    // title.
    const auto cancelarAEspera = [&](Trava& trava) {
        trava.tomar(1h);
        auto pulso = std::make_shared<QTimer>();
        // Captures the plain pointer: a shared one held by the timer's own connection would keep
        // the timer alive forever. The returned function owns it until the case is over.
        pulso->callOnTimeout([pulso = pulso.get()] {
            if (textoDo("lbltitulo") == "Aguardando o banco de dados ...") {
                // Stopped before the click, so that a single wait is cancelled. Were a second to
                // follow, the case would run into its time limit.
                pulso->stop();
                fotografar(*progresso(), "email-aguardando");
                cancelar();
            }
        });
        pulso->start(10);
        return Desfazer([pulso, &trava] { trava.soltar(); });
    };
    const auto esgotarAEspera = [&] {
        paraEsgotar.tomar(1h);
        // Shortens the wait from 10 s, so that it runs out well within the 5 s that a case may
        // take.
        banco().definirEspera(300ms);
        return Desfazer([&] {
            banco().definirEspera(10s);
            paraEsgotar.soltar();
        });
    };
    // The program's folder on a file system of its own, holding the book and its files and no room for more.
    const auto encherODisco = [&]() -> Desfazer {
        const QTemporaryDir copia;
        // The mount hides the folder's files, so the book is closed first, copied out and copied
        // back on top. Its connection is then opened on the new file system.
        ctx.conexao.fechar();
        const QFileInfoList arquivos = QDir(pasta).entryInfoList(QDir::Files | QDir::Hidden);
        for (const QFileInfo& arquivo : arquivos)
            QFile::copy(arquivo.filePath(), copia.filePath(arquivo.fileName()));
        // Mounting needs privileges that the test may lack. The empty function returned then makes
        // the loop skip this case.
        if (::mount("tmpfs", QFile::encodeName(pasta).constData(), "tmpfs", 0, "size=8m") != 0) {
            std::cout << "no file system of its own could be mounted: " << std::strerror(errno) << '\n';
            banco();
            return {};
        }
        for (const QFileInfo& arquivo : arquivos)
            QFile::copy(copia.filePath(arquivo.fileName()), arquivo.filePath());
        banco();
        QFile cheio(pasta + "/cheio");
        cheio.open(QIODevice::WriteOnly);
        // Writes blocks until one no longer fits. The flush matters: without it the data could sit
        // in QFile's buffer and the lack of room go unnoticed.
        const QByteArray bloco(4096, 'x');
        while (cheio.write(bloco) == bloco.size() && cheio.flush())
            ;
        // The connection is closed before the file system goes, and MNT_DETACH takes it out of the
        // tree even if something still uses it. The original folder and its book then show again.
        return [this, pasta] {
            ctx.conexao.fechar();
            ::umount2(QFile::encodeName(pasta).constData(), MNT_DETACH);
            banco();
        };
    };
    // A limit on the size of a file, which needs no mount, and which the system tells in its own way.
    const auto limitarOArquivo = [] {
        rlimit limite{};
        getrlimit(RLIMIT_FSIZE, &limite);
        // Sets the soft limit to 512 bytes and keeps the hard one, so that the old value can be
        // put back.
        const rlimit cheio{512, limite.rlim_max};
        // By default this signal ends the process. Ignored, it lets the write fail with an error
        // that the program can report.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &cheio);
        return Desfazer([limite] { setrlimit(RLIMIT_FSIZE, &limite); });
    };

    // The names under which each panel has its boxes, so that one loop can drive both.
    const struct Forma {
        void (*abrir)(Contexto&);
        QString sufixo, porDatas, inicio, fim, botao;
    } relatorio{&mnuretviaemail, "", "chkpordata", "cboinicioret", "cbofinalret", "cmdenviarret"},
        estatisticas{&mnuestviaemail, "2", "chkpordatasest", "cbodata1est", "cbodata2est", "cmdenviar2"};
    const struct {
        const char* causa;
        const Forma& forma;
        std::function<Desfazer()> preparar;
        /// None after Cancelar.
        QString motivo;
    } casos[] = {
        {"Cancelar on another program's lock", relatorio, [&] { return cancelarAEspera(paraCancelar); }, {}},
        {"the lock held past its limit", relatorio, esgotarAEspera,
         "O banco de dados está em uso por outro usuário, tente novamente."},
        {"Cancelar on the lock, for the statistics",
         estatisticas,
         [&] { return cancelarAEspera(paraAsEstatisticas); },
         {}},
        {"a full disk", relatorio, encherODisco, naoGravado(anexo, "não há espaço no disco")},
        {"a file-size limit", relatorio, limitarOArquivo, naoGravado(anexo, "o arquivo ficou grande demais")},
        {"a folder in the report's place", relatorio,
         [&] {
             QDir().mkdir(anexo);
             return Desfazer([&] { QDir().rmdir(anexo); });
         },
         naoGravado(anexo, "o caminho é uma pasta, não um arquivo")},
        {"a damaged table", relatorio,
         [&] {
             // Has no undo, and the next case relies on the damage still being there. These two
             // must stay last and in this order, as the cases before them need a sound table.
             estragar("bancario");
             return Desfazer([] {});
         },
         kTabelaEstragada},
        {"the same damaged table, for the statistics", estatisticas, [] { return Desfazer([] {}); }, kTabelaEstragada},
    };
    for (const auto& [causa, forma, preparar, motivo] : casos) {
        SCOPED_TRACE(causa);
        forma.abrir(ctx);
        identificar(servidor, forma.sufixo);
        marcar(forma.porDatas);
        digitar(forma.inicio, "01032026");
        digitar(forma.fim, "31032026");
        // The cause is set up after the form is filled, so that the send meets it and not the
        // opening of the window or the typing.
        const Desfazer desfazer = preparar();
        // An empty function means that the cause could not be brought about on this system.
        if (!desfazer) {
            ctx.janelas().fecharTodas();
            continue;
        }
        QElapsedTimer relogio;
        relogio.start();
        clicar(forma.botao);
        // Taken before the undoing, whose own time does not belong to the send.
        const qint64 duracao = relogio.elapsed();
        desfazer();

        // Nothing waits on after the cause, as a second wait for the lock's own 10 s would, and the user finds the
        // mail as typed, to send again.
        EXPECT_LT(duracao, 5000);
        if (motivo.isEmpty())
            EXPECT_EQ(mensagem(), Mensagem{});
        else
            esperarErro(motivo);
        EXPECT_FALSE(aberta("frmenviando"));
        // Looks for the boxes only if the window is open, so a closed one shows up as a plain
        // mismatch.
        const QString digitado =
            aberta("frmviaemail") ? texto("txtnome" + forma.sufixo) + texto(forma.inicio) : "(closed)";
        EXPECT_EQ(digitado, QString("Zé <b>01/03/2026"));
        // Checked after the undoing, which has already removed the folder of that case; a partly
        // written report would still be found.
        EXPECT_FALSE(QFileInfo::exists(anexo));
        ctx.janelas().fecharTodas();
    }
    // One server ran through all the cases, and none of them got a mail as far as it.
    EXPECT_TRUE(servidor.parar().isEmpty());
}

TEST_F(ViaEmail, EachPanelRemembersItsOwnChoices) {
    mnuretviaemail(ctx);
    // The date boxes are disabled until the date filter is ticked.
    EXPECT_FALSE(achar("cboinicioret")->isEnabled());
    marcar("chkpagar", false);
    marcar("chkpordata");
    clicar("optconcluidosret");
    // Closing the form is enough to keep the choices; nothing was sent.
    janela("frmviaemail")->close();

    mnuretviaemail(ctx);
    EXPECT_TRUE(!marcado("chkpagar") && marcado("chkreceber") && marcado("optconcluidosret"));
    EXPECT_TRUE(achar("cboinicioret")->isEnabled());

    // Neither "True" nor "False", yet the box comes up ticked.
    ctx.config.salvar(chaves::EmailEntreDatas2, "talvez");
    mnuestviaemail(ctx);
    // Each panel carries the status bar's logo in its corner.
    const QImage canto = achar("picestatisticas")->grab(QRect(0, 0, 80, 60)).toImage();
    bool logotipo = false;
    // Looks for a single pixel of the logo's exact colour in the corner of the panel, which tells
    // that it is drawn there without fixing its shape or place.
    for (int x = 0; x < canto.width(); ++x)
        for (int y = 0; y < canto.height(); ++y)
            logotipo = logotipo || canto.pixelColor(x, y) == QColor(0x1F5F8B);
    EXPECT_TRUE(logotipo);
    EXPECT_EQ(texto("frmviaemail"), "Enviar estatísticas via e-mail");
    EXPECT_FALSE(achar("picret")->isVisible());
    // Unticking the payables in the report's panel did not carry over to this one.
    EXPECT_TRUE(marcado("chkpagarest") && marcado("chkpordatasest"));
}

TEST_F(ViaEmail, TabFollowsThePanelFromTopToBottom) {
    // Tab passes over disabled boxes, so the dates must be enabled to be part of the walk.
    ctx.config.ligar(chaves::EmailEntreDatas, true);
    mnuretviaemail(ctx);
    for (const char* nome :
         {"txtnome", "txtemail", "txtservidor", "cmdlogin1", "cmdaviso", "chkpagar", "chkreceber", "chkbancario",
          "opttodosret", "chkpordata", "cboinicioret", "cbofinalret", "cmdenviarret"}) {
        // The focus is checked before each Tab, so the first name is where it stands when the
        // window opens. Of the three status buttons one is listed, as Tab enters such a group at
        // its checked button and then leaves it.
        EXPECT_EQ(foco(), QString::fromUtf8(nome));
        teclar("\t");
    }
}

} // namespace
} // namespace orvalis
