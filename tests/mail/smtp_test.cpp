/*
 * Sends mails with enviarPorSmtp() to a live SMTP server process and judges the result by the
 * exception thrown and by the mails that Servidor::parar() hands back. Where TLS is wanted, the
 * Certificado has to be built before the Servidor, since its constructor writes the files that
 * opcoes names. It also points SSL_CERT_FILE at its own certificate; that variable belongs to the
 * whole process, so the last Certificado built is the trusted one.
 */
#include "mail/smtp.h"

#include "servidor.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <thread>

namespace orvalis {
namespace {

const Carta kCarta{
    .endereco = "ana@exemplo.test", .assunto = "Teste", .html = "Olá", .data = QDateTime::currentDateTime()};
const QStringList kComLogin{"--login", "ana:sen ha"};

TEST(Smtp, WithoutALoginTlsIsUsedWhereOffered) {
    const Certificado certificado;
    Servidor servidor(certificado.opcoes);
    // The user is empty, so the password beside it must not lead to a login.
    enviarPorSmtp({servidor.endereco(), "", "esquecida"}, kCarta);
    const QJsonObject carta = servidor.parar().value(0);
    EXPECT_TRUE(carta["tls"].toBool());
    EXPECT_FALSE(carta["authenticated"].toBool());
}

TEST(Smtp, APasswordGoesOnlyToAServerThatProvedItsName) {
    const auto recusa = [](const QStringList& opcoes) {
        Servidor servidor(opcoes + kComLogin);
        EXPECT_THROW(enviarPorSmtp({servidor.endereco(), "ana", "sen ha"}, kCarta), Falha);
        return servidor.parar().isEmpty();
    };
    EXPECT_TRUE(recusa({})) << "no TLS";
    const Certificado deOutroNome("127.0.0.2");
    EXPECT_TRUE(recusa(deOutroNome.opcoes)) << "another name";
    // The order matters: confiado overwrites SSL_CERT_FILE, which leaves desconhecido with the
    // right address but no trust.
    const Certificado desconhecido;
    const Certificado confiado;
    EXPECT_TRUE(recusa(desconhecido.opcoes)) << "unknown authority";
}

TEST(Smtp, Port465SpeaksTlsFromTheFirstByte) {
    // An address of its own, so that nothing else on the machine holds the port.
    const QString ip = "127.4.6.5";
    const Certificado certificado(ip);
    // Optional, so that the server can be started inside the try and still live after it.
    std::optional<Servidor> servidor;
    try {
        servidor.emplace(certificado.opcoes + QStringList{"--implicit", ip} + kComLogin);
    } catch (const std::runtime_error& falha) {
        GTEST_SKIP() << "port 465 is for the superuser: " << falha.what();
    }
    ASSERT_EQ(servidor->endereco(), ip + ":465");
    enviarPorSmtp({servidor->endereco(), "ana", "sen ha"}, kCarta);
    const QJsonObject carta = servidor->parar().value(0);
    EXPECT_TRUE(carta["tls"].toBool() && carta["authenticated"].toBool());
}

TEST(Smtp, AWrongPasswordOrARefusalAtTheEndIsAFailure) {
    const Certificado certificado;
    const Servidor comLogin(certificado.opcoes + kComLogin);
    EXPECT_THROW(enviarPorSmtp({comLogin.endereco(), "ana", "outra"}, kCarta), Falha);
    const Servidor recusante({"--refuse"});
    EXPECT_THROW(enviarPorSmtp({recusante.endereco()}, kCarta), Falha);
}

TEST(Smtp, AServerThatStallsIsGivenUp) {
    const Servidor servidor({"--delay", "600"});
    EXPECT_THROW(enviarPorSmtp({.endereco = servidor.endereco(), .prazo = std::chrono::seconds(1)}, kCarta), Falha);
}

TEST(Smtp, AStopEndsTheSendAtOnceAndNeverLetsPartOfTheMailThrough) {
    QTemporaryDir pasta;
    Carta grande = kCarta;
    grande.anexo = pasta.filePath("grande.txt");
    QFile anexo(grande.anexo);
    ASSERT_TRUE(anexo.open(QIODevice::WriteOnly));
    ASSERT_TRUE(anexo.resize(16 << 20));
    anexo.close();
    // Stopped halfway through the data, while it waits for the greeting, and while it waits for the answer to the
    // whole mail.
    const std::tuple<QStringList, Carta, double> casos[] = {
        {{}, grande, 0.5}, {{"--silent"}, kCarta, 0}, {{"--delay", "600"}, kCarta, 1}};
    for (const auto& [opcoes, carta, fracao] : casos) {
        Servidor servidor(opcoes);
        std::stop_source parada;
        QElapsedTimer pedido;
        // Serves only the case with fracao 0, where no progress can trigger the stop; otherwise it
        // ends at once. The timer starts before the request, so the sending thread cannot read it
        // unstarted.
        std::jthread relogio([&, fracao = fracao] {
            if (fracao == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                pedido.start();
                parada.request_stop();
            }
        });
        EXPECT_THROW(enviarPorSmtp({servidor.endereco()}, carta, parada.get_token(),
                                   [&, fracao = fracao](qint64 feito, qint64 total) {
                                       // With 0.5 this fires once half of the total is reported,
                                       // with 1 once all of it is. The check for an earlier stop
                                       // keeps later reports from restarting the timer.
                                       if (fracao > 0 && feito >= total * fracao && !parada.stop_requested()) {
                                           pedido.start();
                                           parada.request_stop();
                                       }
                                   }),
                     EnvioInterrompido)
            << opcoes.join(' ').toStdString();
        EXPECT_LT(pedido.elapsed(), 100) << opcoes.join(' ').toStdString();
        // Even the mail whose bytes had all gone out must not count as taken.
        EXPECT_TRUE(servidor.parar().isEmpty()) << opcoes.join(' ').toStdString();
    }
}

TEST(Smtp, NothingTypedCanChangeTheCommandsOrTheUrl) {
    using testing::HasSubstr;
    using testing::ThrowsMessage;
    // The server is running, so a failure must come from the check of the address, which the
    // message proves.
    const Servidor servidor;
    for (const char* endereco :
         {"a@b.test\r\nRCPT TO:c@d.test", "a@b.test\n", "a@b.test> SIZE=1", "<a@b.test", "a\t@b"}) {
        EXPECT_THAT([&] { enviarPorSmtp({servidor.endereco()}, {.endereco = QString::fromUtf8(endereco)}); },
                    ThrowsMessage<Falha>(HasSubstr("endereço")))
            << endereco;
    }
    const QString bom = servidor.endereco();
    // Pasted into a URL, these would bring a scheme, a user, a path or white space of their own;
    // the last three have a port outside 1 to 65535 or none.
    for (const QString& ruim : QStringList{"smtp://" + bom, "x@" + bom, bom + "/x", bom + '\n', ' ' + bom,
                                           "127.0.0.1:0", "127.0.0.1:65536", "127.0.0.1:"}) {
        EXPECT_THAT([&] { enviarPorSmtp({ruim}, kCarta); }, ThrowsMessage<Falha>(HasSubstr("servidor")))
            << ruim.toStdString();
    }
}

} // namespace
} // namespace orvalis
