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

const QStringList kTodos{"SELECT * FROM compromisso"};

const Medidas medidas{
    {"agenda/list", kTodos, marcar, abrir},
    {"agenda/report", kTodos, marcar, [](Bancada& b) { mnuretcompgeral(b.ctx); }},
    {"agenda/text", kTodos,
     [](Bancada& b) {
         marcar(b);
         abrir(b);
     },
     [](Bancada& b) {
         b.dialogos.arquivos << b.caminho("salvo");
         b.acionar("mnupopup", {"Salvar em TXT"});
     },
     10},
};

} // namespace
} // namespace orvalis
