#include "agenda/agenda.h"
#include "agenda/quadro_de_compromissos.h"
#include "store/compromissos.h"
#include "widgets/menus.h"

#include <QLabel>

namespace orvalis {
namespace {

class RelatorioDeCompromissos : public QuadroDeCompromissos {
public:
    explicit RelatorioDeCompromissos(Contexto& ctx)
        : QuadroDeCompromissos(ctx, "Relatórios de compromissos", {{11800, 7668}}, Tipo::Relatorio) {
        const std::vector<Comando> botoes{
            {"Imprimir lista",
             [this] { Imprimir(); },
             {},
             "document-print",
             "imprimir",
             "Imprimir a lista de compromisso"},
            {"Salvar em HTML", [this] { HTML(); }, {}, "globe", "html", "Salva a lista de compromisso em html"},
            {"Salvar em TXT", [this] { txt(); }, {}, "document-save", "txt", "Salva a lista de compromisso em txt"},
            {"Fechar", [this] { close(); }, {}, "dialog-close", "fechar", "Fechar a lista de compromisso"}};
        montar(barraDe(ctx, this, "tbrbarra", botoes), lblbaixo_);
    }

    void exibir(std::vector<Compromisso> compromissos, const QString& topo) {
        listar(std::move(compromissos), topo);
        lblbaixo_->setText(total());
        mostrar();
    }

private:
    QLabel* lblbaixo_ = faixa("lblbaixo");
};

void relatorio(Contexto& ctx, std::optional<Periodo> periodo, const QString& topo) {
    auto compromissos = lerCompromissos(ctx.banco(), periodo, OrdemDaAgenda::DeCadastro);
    ctx.janelas().obter<RelatorioDeCompromissos>("frmretcompromisso").exibir(std::move(compromissos), topo);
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
