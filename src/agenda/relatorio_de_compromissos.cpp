/*
 * Opens the report window with all appointments, those of the current month or those of today.
 * Each opener chooses a period and a heading, and the appointments are read before the window is
 * asked for, so a failed reading leaves the window as it was.
 */
#include "agenda/agenda.h"
#include "agenda/quadro_de_compromissos.h"
#include "controls/faixas.h"
#include "store/compromissos.h"

namespace orvalis {
namespace {

class RelatorioDeCompromissos : public QuadroDeCompromissos {
public:
    explicit RelatorioDeCompromissos(Contexto& ctx) : QuadroDeCompromissos(ctx, Tipo::Relatorio, {{11800, 7668}}) {
        setWindowFlag(Qt::WindowMinimizeButtonHint);
        std::vector<Comando> botoes = botoesDeSaida("Imprimir lista", "Salvar em HTML", "Salvar em TXT");
        botoes.push_back(
            {"Fechar", [this] { close(); }, {}, "dialog-close", "fechar", "Fechar a lista de compromisso"});
        // The label already exists here, because its initializer runs before the constructor's
        // body.
        montar(botoes, nullptr, lblbaixo_);
    }

    void relatar(std::vector<Compromisso> compromissos, const QString& topo) {
        exibir(std::move(compromissos), topo);
        // Taken after exibir, so that the total is that of the new list.
        lblbaixo_->setText(relacao().total());
        mostrar();
    }

private:
    QLabel* lblbaixo_ = faixaDeTexto("lblbaixo");
};

// No period means no limit of dates.
void relatorio(Contexto& ctx, std::optional<Periodo> periodo, const QString& topo) {
    auto compromissos = lerCompromissos(ctx.banco(), periodo, OrdemDaAgenda::DeCadastro);
    ctx.janelas().obter<RelatorioDeCompromissos>("frmretcompromisso").relatar(std::move(compromissos), topo);
}

} // namespace

void mnuretcompgeral(Contexto& ctx) {
    relatorio(ctx, {}, "Mostrando todos os compromissos ");
}

void mnuretcompmes(Contexto& ctx) {
    relatorio(ctx, Periodo::mes(ctx.hoje()),
              "Mostrando todos os compromissos do mês - " + nomeDoMes(ctx.hoje().month()));
}

void mnuretcompdia(Contexto& ctx) {
    relatorio(ctx, Periodo::dia(ctx.hoje()), "Mostrando todos os compromissos de hoje - " + dataLonga(ctx.hoje()));
}

} // namespace orvalis
