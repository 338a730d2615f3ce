#pragma once

#include "core/filtro.h"
#include "frame/progresso.h"
#include "lists/aba.h"
#include "lists/arquivo_de_colunas.h"
#include "lists/filtros.h"
#include "output/colunas.h"

namespace orvalis {

/// What the tabs of entries and of movements share: filter boxes, a list of one table and its totals line.
class AbaDeRegistros : public Aba {
public:
    /// Restores the filter choices from the settings; `salvartudo` writes them there.
    void CarregarDados();
    virtual void salvartudo();
    void CarregarColuna() { arquivo_.carregar(*lista()); }
    void SalvarColuna() const { arquivo_.salvar(*lista()); }

    /// As if the user had picked it in the period box.
    void escolherPeriodo(const QString& periodo);
    void esvaziar() override;

protected:
    struct Descricao {
        Tabela tabela;
        /// The list is "lst" and this; the totals line "lbl", this and "est".
        QString nome;
        const char* nomeDoPeriodo;
        Chave chaveDoPeriodo;
        QStringList periodos;
        Colunas colunas;
        QString arquivo;
        QStringList chavesDasColunas;
        QString totaisAntesDaCarga;
        const char* tituloDoProgresso;
        QString perguntaDaRemocao;
    };

    AbaDeRegistros(Contexto& ctx, Descricao descricao);

    /// What a tab restores beyond its boxes, after them.
    virtual void restaurarOutras() {}
    /// The panel's choices, in a form that `voltarAs` puts back.
    virtual QStringList escolhas() const;
    virtual void voltarAs(const QStringList& escolhas);

    virtual Filtro filtro() const = 0;
    virtual QString totais(const Registros& registros) const = 0;

    /// A box that is restored and saved with the others, and reloads the list when the user picks in it. A choice
    /// whose rows cannot be read is undone, and is not saved.
    CaixaDeFiltro* caixaDe(const CaixaDeFiltro::Descricao& descricao, const QStringList& itens = {});
    void aplicarEscolhas();
    void montar(QWidget* faixa, const std::vector<Item>& botoes);

    /// Sorts the rows shown, without a query. The current row stays the current one.
    void ordenar(Ordem ordem);
    qint64 codigoDe(int linha) const { return (*registros_)[linha].codigo(); }
    /// That row as the list read it, which outlives a reload.
    Registros lido(int linha) const { return registros_->daLinha(linha); }
    CaixaDeFiltro* cbofiltro() const { return caixas_.first(); }
    /// What the progress window says while the list is read.
    TextosDoProgresso textosDaCarga() const { return TextosDoProgresso::carregando(descricao_.tituloDoProgresso); }

private:
    void preencher() override;
    bool apagar(int linha) override;
    void exibir(int linhaAtual);

    Descricao descricao_;
    ArquivoDeColunas arquivo_;
    std::shared_ptr<Registros> registros_ = std::make_shared<Registros>();
    QList<CaixaDeFiltro*> caixas_;
    /// The choices whose rows are on screen; before the first load, those restored.
    QStringList exibidas_;
    QLabel* lbltotais_;
};

} // namespace orvalis
