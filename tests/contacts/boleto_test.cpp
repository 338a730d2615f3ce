/*
 * Checks the payment slip form, which collects the values of a slip and opens a web address that
 * carries them as query parameters. Each test fills the form, clicks the button and examines the
 * address recorded in abertos, either whole or one parameter at a time through gerar.
 */
#include "contatos.h"

#include <QUrlQuery>

namespace orvalis {
namespace {

class Boletos : public TesteDeContatos {
protected:
    // Reads the newest address, so the click must have opened one: otherwise an earlier address
    // would be read, and last() must not be called on an empty list.
    QString gerar(const QString& chave) {
        clicar("cdmgerar");
        return QUrlQuery(abertos.last()).queryItemValue(chave, QUrl::FullyDecoded);
    }
};

// Two clients share the name Maria da Conceição, and the address must come from the later one, in
// São Paulo, not from Bauru.
TEST_F(Boletos, SendsEveryValueEncodedWithTheAddressOfTheLastNamesake) {
    cadastrar({.nome = "Zeca"});
    cadastrar({.nome = "Maria da Conceição", .cidade = "Bauru"});
    cadastrar(maria());
    abrirBoleto(ctx);
    // Tabs walk through the fields. The texts hold characters with a meaning in a query: a bare +
    // may be read as a space, and an unescaped %41 would turn into A.
    digitar("txtcedente", "A&B #1?\t1.250,75\t20/01/2009\t0123\t45-6\t7\t88\t99\tMulta 2%41\tx+y=z\tfim");
    abrirBoleto(ctx);
    fotografar("frmboleto");
    clicar("cdmgerar");
    EXPECT_EQ(
        abertos.value(0).toString(QUrl::FullyEncoded),
        "https://www.orvalis.example/boleto?valor=125075&agcod=0123&conta=45-6&nossonum=88&cedente=A%26B%20%231%3F"
        "&inscricao=7&candidato=Maria%20da%20Concei%C3%A7%C3%A3o&vencimento=20%2F01%2F2009&linha1=Multa%202%2541"
        "&linha2=x%2By%3Dz&linha3=fim&codcedente=99&cep=01310100&cidade=S%C3%A3o%20Paulo&bairro=Bela%20Vista"
        "&endereco=Av.%20Paulista%2C%201000&fator=4123000000");

    // No client has this exact name. Used as an SQL LIKE pattern, the % would match Maria da
    // Conceição and send her address.
    digitar("cbocliente", "Maria%");
    EXPECT_EQ(gerar("cidade"), "");
    EXPECT_EQ(gerar("candidato"), "Maria%");

    // Emptied so that the last check proves that the failed click opened nothing.
    abertos.clear();
    estragar("cliente");
    clicar("cdmgerar");
    esperarErro(kTabelaEstragada);
    EXPECT_TRUE(abertos.isEmpty());
}

TEST_F(Boletos, DerivesTheAmountAndTheDueDateFactor) {
    abrirBoleto(ctx);
    const struct {
        const char *campo, *digitado, *chave, *enviado;
    } casos[] = {{"txtvalor", "50", "valor", "50"},
                 {"txtvalor", "50,00", "valor", "5000"},
                 {"txtvalor", "1.250", "valor", "1.250"},
                 {"txtvencimento", "03/07/2000", "fator", "1000000000"},
                 {"txtvencimento", "2/7/2000", "fator", "999000000"},
                 {"txtvencimento", "22/02/2025", "fator", "10000000000"},
                 {"txtvencimento", "20-01-09", "fator", "4123000000"},
                 {"txtvencimento", "à vista", "fator", "000000"},
                 {"txtvencimento", "à vista", "vencimento", "à vista"}};
    for (const auto& [campo, digitado, chave, enviado] : casos) {
        digitar(QString::fromUtf8(campo), QString::fromUtf8(digitado));
        EXPECT_EQ(gerar(QString::fromUtf8(chave)), QString::fromUtf8(enviado)) << digitado;
    }
}

} // namespace
} // namespace orvalis
