/*
 * Checks settings, ini files, code-page conversion, first-run folder setup, error texts and the
 * calculator launcher against files on disk. Tests write raw bytes with gravarArquivo, call the
 * code and compare what it returns or leaves in the file. Steps within a test build on each other,
 * so later checks depend on what earlier lines left behind.
 */
#include "platform/arquivo.h"
#include "platform/cp1252.h"
#include "platform/ini.h"
#include "platform/lancador.h"
#include "support/teste.h"

#include <QDir>
#include <QTest>

namespace orvalis {
namespace {

class Plataforma : public Teste {
protected:
    QString conf = ctx.pastas.configuracao + "/orvalis.conf";
};

TEST_F(Plataforma, SettingsKeepAnyTextAndFoldTheCaseOfTheirAddress) {
    EXPECT_EQ(ctx.config.ler(chaves::ExibirDica), "1");
    for (const QString& valor :
         QStringList{"", " order by data asc ", "a, b; \"c\" = [d]", "um\r\ndois", "%:41", "C:\\novo"}) {
        // Other casing, accented capitals included, must reach the same setting. A fresh
        // Configuracoes does the reading, so line breaks, quotes and outer blanks have to survive
        // the trip through the file.
        ctx.config.salvar({"Centro de CUSTO", "", "CONFIGURAÇÕES"}, valor);
        EXPECT_EQ(Configuracoes(ctx.pastas.configuracao).ler(chaves::CentroDeCusto), valor);
    }
    ctx.config.salvar({"nome"}, "outro");
    EXPECT_EQ(ctx.config.ler(chaves::Nome), "Orvalis");
    ctx.config.salvar({"ManutencaoBD"}, "ontem");
    EXPECT_EQ(ctx.config.ler(chaves::ManutencaoBD), "Nunca foi realizado");
}

TEST_F(Plataforma, SecretsAreReadInPlainButStoredEncrypted) {
    QDir().mkpath(ctx.pastas.configuracao);
    gravarArquivo(conf, "[Configurações]\nemail-senha=segrêdo#1\n");
    EXPECT_EQ(ctx.config.ler(chaves::EmailSenha), "segrêdo#1");

    ctx.config.salvar(chaves::EmailSenha, "segrêdo#1");
    EXPECT_EQ(ctx.config.ler(chaves::EmailSenha), "segrêdo#1");
    // The probe stops before the ê, so it finds leftover plain text in UTF-8 and cp1252 alike.
    EXPECT_FALSE(lerArquivo(conf).contains("segr"));
    const QString chave = ctx.pastas.configuracao + "/chave";
    EXPECT_FALSE(QFile::permissions(chave).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));

    // With another key the stored secret cannot be decrypted, and reading gives an empty text
    // instead of garbage or an exception.
    gravarArquivo(chave, QByteArray(32, 'x'));
    EXPECT_EQ(ctx.config.ler(chaves::EmailSenha), "");
}

TEST_F(Plataforma, IniFilesKeepForeignLinesAndUseTheCodePage) {
    const QString caminhoDoIni = caminho("a.ini");
    // The last value has 300 characters, of which LerIni returns 254.
    gravarArquivo(caminhoDoIni, "; nota\r\n[tamanho]\r\n data = 12,5 \r\n\r\n[OUTRA]\r\nx=" + QByteArray(300, 'x'));
    ArquivoIni ini(caminhoDoIni);
    EXPECT_EQ(ini.LerIni("TAMANHO", "Data", "0"), "12,5");
    EXPECT_EQ(ini.LerIni("TAMANHO", "x", "padrão"), "padrão");
    EXPECT_EQ(ini.LerIni("OUTRA", "x", "").size(), 254);

    // The new key goes after the section's last filled line, before the blank one, and a new
    // section goes to the end. Untouched lines keep their bytes, while ç and € become the single
    // bytes E7 and 80.
    ini.GravarIni("TAMANHO", "preço", "€");
    ini.GravarIni("OUTRA", "x", "");
    ini.GravarIni("NOVA", "y", "1");
    ini.salvar();
    EXPECT_EQ(lerArquivo(caminhoDoIni),
              "; nota\r\n[tamanho]\r\n data = 12,5 \r\npre\xE7o=\x80\r\n\r\n[OUTRA]\r\nx=\r\n[NOVA]\r\ny=1\r\n");
}

TEST(Cp1252, OtherCharactersBecomeQuestionMarksOrReferences) {
    // The emoji is two UTF-16 units but one character, so it gives one question mark, or one
    // reference.
    EXPECT_EQ(paraCp1252(u"é€Ÿ 東😀"), "\xE9\x80\x9F ??");
    EXPECT_EQ(paraCp1252(u"a東😀b", Substituto::ReferenciaHtml), "a&#26481;&#128512;b");
}

TEST_F(Plataforma, OnlyAnEmptyFolderIsFilledAndAFailedStartLeavesItEmpty) {
    const Pastas pastas{.programa = caminho("nova/pasta")};
    const auto preencher = [](const Pastas& provisorias) { gravarArquivo(provisorias.bancoLocal(), "livro"); };
    const auto falhar = [&](const Pastas& provisorias) {
        // Filling before failing leaves a file that the failed start has to discard.
        preencher(provisorias);
        throw Falha("disco cheio");
    };
    EXPECT_THROW(prepararPastaDoPrograma(pastas, falhar), Falha);
    EXPECT_FALSE(QFile::exists(pastas.bancoLocal()));
    prepararPastaDoPrograma(pastas, preencher);
    EXPECT_EQ(lerArquivo(pastas.bancoLocal()), "livro");

    // A book that went missing must not be replaced by an empty one.
    QFile::rename(pastas.bancoLocal(), pastas.arquivo("pagar.ini"));
    // The renamed file makes the folder non-empty, so preencher's book must not appear.
    prepararPastaDoPrograma(pastas, preencher);
    EXPECT_FALSE(QFile::exists(pastas.bancoLocal()));
}

TEST_F(Plataforma, TheSystemsReasonsAreGivenInPortuguese) {
    gravarArquivo(caminho("arquivo"), "x");
    QDir().mkdir(caminho("pasta"));
    const std::pair<QString, const char*> casos[] = {
        {caminho("arquivo/lista.txt"), "uma parte do caminho não é uma pasta"},
        {caminho("sem pasta/lista.txt"), "o arquivo ou a pasta não existe"},
        {caminho("pasta"), "o caminho é uma pasta, não um arquivo"},
    };
    for (const auto& [alvo, motivo] : casos) {
        EXPECT_THAT([&] { gravarArquivo(alvo, "y"); },
                    testing::ThrowsMessage<Falha>(testing::StrEq(
                        QString("Não foi possível gravar o arquivo " + alvo + ": " + QString::fromUtf8(motivo))
                            .toStdString())));
    }
    const Pastas debaixoDeUmArquivo{.programa = caminho("arquivo/orvalis")};
    EXPECT_THAT([&] { prepararPastaDoPrograma(debaixoDeUmArquivo, [](const Pastas&) {}); },
                testing::ThrowsMessage<Falha>(
                    testing::StrEq(QString("Não foi possível gravar na pasta " + caminho("arquivo/orvalis") +
                                           ": uma parte do caminho não é uma pasta")
                                       .toStdString())));
}

TEST_F(Plataforma, TheFirstInstalledCalculatorIsStarted) {
    // $0 is the script's own path, so a run leaves kcalc.iniciada beside it.
    gravarArquivo(caminho("kcalc"), "#!/bin/sh\necho > \"$0.iniciada\"\n");
    QFile::setPermissions(caminho("kcalc"), QFile::ReadOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // Only the test folder is searched, so a calculator installed on the machine cannot start
    // instead.
    qputenv("PATH", QFile::encodeName(caminho("")));
    iniciarCalculadora();
    qputenv("PATH", path);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(caminho("kcalc.iniciada")); }, 30000));
}

} // namespace
} // namespace orvalis
