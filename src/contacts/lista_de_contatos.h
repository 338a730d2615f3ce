#pragma once

#include "contacts/relacao.h"
#include "store/contatos.h"
#include "widgets/campos.h"
#include "widgets/janela.h"
#include "widgets/lista.h"

class QLabel;
class QToolBar;

namespace orvalis {

/// `frmcliente` and `frmfornecedor`: the register, searched while the user types.
class ListaDeContatos : public Janela {
public:
    ListaDeContatos(Contexto& ctx, const Lado& lado);

    /// Shows every contact, whatever the search box holds.
    void Carregartudo();
    void focarFiltro() { cbotipo_->setFocus(); }

private:
    QToolBar* montarBarra();
    void montarMenu();
    QWidget* montarBusca();

    void recarregar();
    void Carregarfiltro();
    void listar(const QString& trecho, const QString& situacao);
    void exibir(ContatosCompactos contatos);
    void mostrarGravado(bool novo);
    std::optional<Contato> selecionado() const;
    Relacao relacao() const;

    void adicionar();
    void editar();
    void remover();
    void salvar(Formato formato);
    void salvarPelaBarra(Formato formato);
    void Imprimir();
    void enviarEmail();
    void acessarSite();

    const Lado lado_;
    std::shared_ptr<const ContatosCompactos> contatos_;
    QLabel* lbltopo_;
    /// The order column; the filter column is `cbotipo_`.
    CaixaDeEscolha* cbofiltro_;
    CaixaDeEscolha* cboordem_;
    Lista* lstcontato_;
    CaixaDeEscolha* cbotipo_;
    QLineEdit* txtbusca_;
};

} // namespace orvalis
