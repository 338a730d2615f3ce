#include "agenda/agenda.h"
#include "store/compromissos.h"
#include "store/registros.h"
#include "support/medida.h"

namespace orvalis {
namespace {

/// As many appointments as the book has bank movements.
void marcar(Bancada& b) {
    Banco& banco = b.banco();
    Transacao transacao(banco);
    const qint64 quantos = contarRegistros(banco, Tabela::Bancario);
    for (qint64 i = banco.inteiro("SELECT count(*) FROM compromisso"); i < quantos; ++i) {
        inserirCompromisso(banco, {.data = dataGravada(b.ctx.hoje().addDays(-(i * 37 % 3652))),
                                   .hora = "14:00",
                                   .Titulo = QString("Reunião %1").arg(i),
                                   .local = "Escritório",
                                   .descricao = "Levar os extratos do mês"});
    }
    transacao.confirmar();
}

void abrir(Bancada& b) {
    abrirCompromissos(b.ctx);
}

void marcarEAbrir(Bancada& b) {
    marcar(b);
    abrir(b);
}

/// Presses a button of the agenda's tool bar, naming a file for it where it asks for one.
Medida::Passo naBarra(const QString& botao) {
    return [botao](Bancada& b) {
        b.dialogos.arquivos << b.caminho("salvo");
        b.acionar("frmcompromisso/tbrbarra", {botao});
    };
}

const QStringList kTodos{"SELECT * FROM compromisso"};

const Medidas medidas{
    {"agenda/list", kTodos, marcar, abrir},
    {"agenda/report", kTodos, marcar, [](Bancada& b) { mnuretcompgeral(b.ctx); }},
    {"agenda/text", kTodos, marcarEAbrir, naBarra("Salvar em &TXT"), 10},
    {"agenda/html", kTodos, marcarEAbrir, naBarra("&Salvar em HTML"), 10},
};

} // namespace
} // namespace orvalis
