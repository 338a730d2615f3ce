/*
 * Writes a made-up book in one transaction: the accounts, then for each side its centres, contacts
 * and entries, and last the movements. One Gerador makes the entries and movements from a single
 * random sequence, so a draw added or moved changes the rows after it. Rows name accounts,
 * contacts and centres through the same nome() that filled the registers, within the same counts,
 * so the names they use exist there.
 */
#include "support/livro.h"

#include "store/centros.h"
#include "store/contas.h"
#include "store/contatos.h"
#include "store/registros.h"

#include <QRandomGenerator>

namespace orvalis {
namespace {

constexpr int kContas = 20;
constexpr int kContatos = 200;
constexpr int kCentros = 50;

QString nome(const QString& prefixo, int numero) {
    return QString("%1 %2").arg(prefixo).arg(numero);
}

class Gerador {
public:
    explicit Gerador(QDate hoje) : hoje_(hoje) {}

    Lancamento lancamento(const Lado& lado, int numero) {
        const QDate dia = data(numero);
        // The members of a braced list are evaluated in the order written, which settles the draw
        // that each one gets. Rows 0 to 5 fall due on their own date, later ones 0 to 44 days
        // after it.
        return {.data = dia,
                .vencimento = numero < kDeHoje ? dia : dia.addDays(acaso_.bounded(45)),
                .valor = valor(),
                .descricao = qualquer("Centro", kCentros, numero),
                .parte = qualquer(lado.escolher("Fornecedor", "Cliente"), kContatos, numero),
                .origem = qualquer("Conta", kContas, numero),
                .estatus = estatus(numero),
                .documento = QString("NF %1 ").arg(acaso_.bounded(1000000)),
                .informacoes = numero % 3 == 0 ? QString("Referente ao pedido nº %1 ").arg(numero) : " "};
    }

    Movimento movimento(int numero) {
        // Row 0 is a deposit, 1 a withdrawal, 2 a transfer, and so on in turn. Just a transfer
        // names a second account.
        const QString tipo = std::array{kDeposito, kRetirada, kTransferencia}[numero % 3];
        return {.data = data(numero),
                .movimento = tipo,
                .valor = valor(),
                .origem = qualquer("Conta", kContas, numero),
                .destino = tipo == kTransferencia ? qualquer("Conta", kContas, numero) : " - ",
                .estatus = estatus(numero)};
    }

private:
    /// The first rows are of today and name the first of each register, so that no usual request comes out empty.
    static constexpr int kDeHoje = 6;

    // bounded() leaves out its upper end, so later rows lie 0 to 3651 days before the end of the
    // year and may be dated after today.
    QDate data(int numero) { return numero < kDeHoje ? hoje_ : Periodo::ano(hoje_).fim.addDays(-acaso_.bounded(3652)); }
    // From 100 to 500099 centavos, so never zero or negative.
    Dinheiro valor() { return Dinheiro::centavos(100 + acaso_.bounded(500000)); }
    QString qualquer(const QString& prefixo, int quantos, int numero) {
        return nome(prefixo, numero < kDeHoje ? 1 : 1 + acaso_.bounded(quantos));
    }
    static QString estatus(int numero) { return numero % 4 == 0 ? kPendente : kConcluido; }

    QDate hoje_;
    // The fixed seed is what makes two runs give the same book.
    QRandomGenerator acaso_{1};
};

} // namespace

// The shares round down, so a multiple of five is met exactly: 100 gives 40, 40 and 20.
void gerarLivro(Banco& banco, int registros, QDate hoje) {
    Gerador gerador(hoje);
    Transacao transacao(banco);
    for (int i = 1; i <= kContas; ++i)
        inserirConta(banco, {nome("Conta", i), "Conta corrente ", Dinheiro::centavos(100000 * i)});
    for (const Lado& lado : {kPagar, kReceber}) {
        for (int i = 1; i <= kCentros; ++i)
            inserirCentro(banco, lado, nome("Centro", i));
        for (int i = 1; i <= kContatos; ++i)
            inserirContato(banco, lado, {.nome = nome(lado.escolher("Fornecedor", "Cliente"), i), .tipo = "j"});
        // Numbering starts again at 0 on each side, so from 15 `registros` on both sides have
        // their six entries of today.
        std::vector<Lancamento> lancamentos;
        for (int i = 0; i < registros * 2 / 5; ++i)
            lancamentos.push_back(gerador.lancamento(lado, i));
        inserirLancamentos(banco, lado, lancamentos);
    }
    for (int i = 0; i < registros / 5; ++i)
        inserirMovimento(banco, gerador.movimento(i));
    transacao.confirmar();
}

} // namespace orvalis
