/*
 * Registers the timed commands of the contact list, on a book first filled up with suppliers.
 * Nearly everything goes through naLista, which adds the suppliers, opens the list, puts the focus
 * in the search box and then runs an optional further step, all outside the clock. The timed step
 * is then a single keystroke, choice, click or tool bar item. The finances of a client are the
 * exception: they use the receivables and add no contacts.
 */
#include "contacts/contacts.h"

#include "store/contatos.h"
#include "store/registros.h"
#include "support/medida.h"

namespace orvalis {
namespace {

/// Brings the suppliers to one for every two payables: 20,000 in the book. The clients stay as they are.
void engrossarFornecedores(Bancada& b) {
    const QStringList nomes{"Maria", "João", "Antônio", "Ana", "Márcia", "José", "Conceição"};
    const QStringList cidades{"São Paulo", "Belém", "Curitiba", "Goiânia", "Recife"};
    const qint64 total = contarRegistros(b.banco(), Tabela::Pagar) / 2;
    // One transaction holds all the inserts; without it SQLite would commit each of them
    // separately.
    Transacao transacao(b.banco());
    // Starting at the number already there makes a repeat harmless: the first round adds what is
    // lacking, and later rounds on the same book find i equal to total and add nothing.
    for (qint64 i = nomesDosContatos(b.banco(), kPagar).size(); i < total; ++i) {
        // 7919 shares no factor with 100000, so the numbers look shuffled yet do not repeat within
        // 100,000 contacts. For i = 200 the product is 1,583,800 and the number 83800, which gives
        // "Márcia da Silva 83800".
        const QString numero = QString::number(i * 7919 % 100000);
        inserirContato(b.banco(), kPagar,
                       {.nome = nomes[i % nomes.size()] + " da Silva " + numero,
                        .cpf = "123.456." + numero,
                        .nascimento = dataGravada(QDate(1950, 1, 1).addDays(i % 20000)),
                        .pais = "Brasil",
                        .estado = "SP",
                        .cidade = cidades[i % cidades.size()],
                        .bairro = QString("Jardim %1").arg(i % 300),
                        .endereco = "Rua das Acácias, " + numero,
                        .tel = "01310100",
                        .tel2 = "(11) 3333-4444",
                        .cel = "(11) 98888-7777",
                        .site = "www.loja" + numero + ".example",
                        .email = "contato@loja" + numero + ".example",
                        .tipo = "f"});
    }
    transacao.confirmar();
}

void abrirLista(Bancada& b) {
    abrirContatos(b.ctx, kPagar);
}

Medida::Passo naLista(const Medida::Passo& passo = {}) {
    // The step is captured by copy because the reference may be to a temporary, such as the
    // default argument, that is gone when the lambda runs.
    return [passo](Bancada& b) {
        engrossarFornecedores(b);
        abrirLista(b);
        b.focar("txtbusca");
        // An empty std::function throws when called. The step comes after the focus is set, so
        // that keys typed by it reach the search box: "va 77" is entered here and the timed "7"
        // completes "va 777".
        if (passo)
            passo(b);
    };
}

Medida::Passo teclar(const QString& texto) {
    return [texto](Bancada& b) { b.teclar(texto); };
}

Medida::Passo acionar(const QString& item) {
    return [item](Bancada& b) { b.acionar("tbrbarra", {item}); };
}

Medida::Passo clicar(const QString& botao) {
    return [botao](Bancada& b) { b.clicar(botao); };
}

Medida::Passo salvarLista(const QString& item) {
    return [item](Bancada& b) {
        // The name is queued before the item is triggered, because the save asks for it while it
        // runs.
        b.dialogos.arquivos << b.caminho("salvo");
        b.acionar("tbrbarra", {item});
    };
}

void filtrarPorNascimento(Bancada& b) {
    b.escolher("cbotipo", "Data de nascimento");
}

void escolherCliente(Bancada& b) {
    abrirFinanceiro(b.ctx, kReceber);
    b.escolher("cbonome", "Cliente 1");
}

const QStringList kFornecedores{"SELECT * FROM fornecedor"};
const QStringList kDoCliente{"SELECT * FROM receber WHERE cliente = 'Cliente 1'"};

const Medidas medidas{
    {"contacts/list", kFornecedores, engrossarFornecedores, abrirLista},
    {"contacts/order", kFornecedores, naLista(), [](Bancada& b) { b.escolher("cbofiltro", "Cidade"); }},
    // One keystroke each: the first matches every contact, the last few of them.
    {"contacts/search-first-key", kFornecedores, naLista(), teclar("a")},
    {"contacts/search-last-key", kFornecedores, naLista(teclar("va 77")), teclar("7")},
    {"contacts/search-birth-date", kFornecedores, naLista(filtrarPorNascimento), teclar("1")},
    {"contacts/editor", kFornecedores, naLista(), acionar("Editar")},
    {"contacts/save+refresh", kFornecedores, naLista(acionar("Editar")), clicar("cmdok")},
    {"contacts/text", kFornecedores, naLista(), salvarLista("Salvar em TXT"), 10},
    {"contacts/html", kFornecedores, naLista(), salvarLista("Salvar em HTML"), 10},
    {"contacts/labels-preview", kFornecedores, naLista(acionar("Mala direta")), clicar("cmdImprimir"), 10},
    {"contacts/finances", kDoCliente, escolherCliente, clicar("cmdverificar")},
};

} // namespace
} // namespace orvalis
