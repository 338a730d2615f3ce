#pragma once

#include "frame/janela.h"
#include "reports/reports.h"

#include <functional>

class QTabWidget;

namespace orvalis {

class AbaDeContas;
class AbaDeLancamentos;
class AbaDeMovimentos;
class AbaDeRegistros;

/// The four tabs of the main window, in the tab widget `xtab`. They start empty, and follow the news of Avisos by
/// themselves. Call the members inside Contexto::tentar: a list that cannot be read is emptied and throws.
class Abas : public Painel {
public:
    Abas(Contexto& ctx, std::function<void()> abrirConfiguracoes);

    /// Restores the filter choices from the settings. It loads no list.
    void CarregarDados();
    /// Applies the font and the colours of the settings to the four lists.
    void CarregarConfigSoft();
    /// The widths and the order of the columns. Nothing is saved before it was loaded.
    void CarregarColuna();
    /// Throws, once a run, when a file cannot be written.
    void SalvarColuna();

    void listarpagar();
    void listarreceber();
    void listarmovimento();
    void listarcaixabanco();
    /// Refill the filter boxes of centres, parties and accounts.
    void dadospagar();
    void dadosreceber();

    void adicionarpagar();
    void adicionarreceber();
    void adicionarmovimento();
    void adicionarbanco();

    /// 0 payables, 1 receivables, 2 movements, 3 accounts. A change of tab has the effect of the user's click.
    void ativarAba(int aba);

    /// As the popups of the lists last chose it.
    const OrdemDasVisoes& ordemDasVisoes() const { return ordemDasVisoes_; }

private:
    AbaDeRegistros* abaDe(Tabela tabela) const;
    void ouvirAvisos();
    void xtab_TabChange();
    void mostrarGravado(Tabela tabela);
    void recarregarTudo();

    QTabWidget* xtab_;
    AbaDeLancamentos* pagar_;
    AbaDeLancamentos* receber_;
    AbaDeMovimentos* movimentos_;
    AbaDeContas* contas_;
    bool trocandoPorAviso_ = false;
    bool colunasRelatadas_ = false;
    OrdemDasVisoes ordemDasVisoes_;
};

} // namespace orvalis
