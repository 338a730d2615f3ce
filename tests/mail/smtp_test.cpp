#include "mail/smtp.h"

#include "servidor.h"

namespace orvalis {
namespace {

const Carta kCarta{
    .endereco = "ana@exemplo.test", .assunto = "Teste", .html = "Olá", .data = QDateTime::currentDateTime()};
const QStringList kComLogin{"--login", "ana:sen ha"};

TEST(Smtp, WithoutALoginTlsIsUsedWhereOffered) {
    const Certificado certificado;
    Servidor servidor(certificado.opcoes);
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
    const Certificado desconhecido;
    const Certificado confiado;
    EXPECT_TRUE(recusa(desconhecido.opcoes)) << "unknown authority";
}

TEST(Smtp, Port465SpeaksTlsFromTheFirstByte) {
    // An address of its own, so that nothing else on the machine holds the port.
    const QString ip = "127.4.6.5";
    const Certificado certificado(ip);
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

TEST(Smtp, NothingTypedCanChangeTheCommandsOrTheUrl) {
    using testing::HasSubstr;
    using testing::ThrowsMessage;
    const Servidor servidor;
    for (const char* endereco :
         {"a@b.test\r\nRCPT TO:c@d.test", "a@b.test\n", "a@b.test> SIZE=1", "<a@b.test", "a\t@b"}) {
        EXPECT_THAT([&] { enviarPorSmtp({servidor.endereco()}, {.endereco = QString::fromUtf8(endereco)}); },
                    ThrowsMessage<Falha>(HasSubstr("endereço")))
            << endereco;
    }
    const QString bom = servidor.endereco();
    for (const QString& ruim : QStringList{"smtp://" + bom, "x@" + bom, bom + "/x", bom + '\n', ' ' + bom,
                                           "127.0.0.1:0", "127.0.0.1:65536", "127.0.0.1:"}) {
        EXPECT_THAT([&] { enviarPorSmtp({ruim}, kCarta); }, ThrowsMessage<Falha>(HasSubstr("servidor")))
            << ruim.toStdString();
    }
}

} // namespace
} // namespace orvalis
