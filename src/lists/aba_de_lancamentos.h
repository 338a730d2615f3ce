#pragma once

#include "lists/aba_de_registros.h"

namespace orvalis {

/// The tab of payables, and that of receivables.
class AbaDeLancamentos : public AbaDeRegistros {
public:
    AbaDeLancamentos(Contexto& ctx, const Lado& lado);

    const Lado& lado() const { return lado_; }
    /// Refills the boxes of centres, parties and accounts with the names that the entries carry.
    void listarNomes();
    void atualizar() override;

    void adicionar() override;
    void multiplos();
    void recibo();
    void efetuarBaixa();

private:
    static Descricao descrever(const Lado& lado);
    QWidget* montarFiltros();
    std::vector<Item> montarBotoes();

    void restaurarOutras() override;
    Filtro filtro() const override;
    QString totais(const Registros& registros) const override;
    bool abrirEdicaoDe(int linha) override;

    void OrdenarColuna(int coluna);
    void AtualizarIcones(std::optional<int> ordenada);

    Lado lado_;
    CaixaDeFiltro* cboparte_ = nullptr;
    CaixaDeFiltro* cbotipo_ = nullptr;
    CaixaDeFiltro* cbocentro_ = nullptr;
    CaixaDeFiltro* cbobanco_ = nullptr;
    CaixaDeFiltro* cbobaseado_ = nullptr;
    /// Belongs to the list, not to a column: a click on any heading reverses it.
    Sentido ordemlista_ = Sentido::Crescente;
    /// A sort by a column of text outlasts reloads; one by a date or by the amount does not.
    std::optional<Ordem> ordemDeTexto_;
};

} // namespace orvalis
