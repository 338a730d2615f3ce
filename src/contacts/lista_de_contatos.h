#pragma once

#include "controls/campos.h"
#include "frame/janela_de_relacao.h"
#include "store/contatos.h"

namespace orvalis {

/// `frmcliente` and `frmfornecedor`: the register, searched while the user types.
class ListaDeContatos : public JanelaDeRelacao {
public:
    ListaDeContatos(Contexto& ctx, const Lado& lado);

    /// Shows every contact, whatever the search box holds.
    void Carregartudo();
    void focarFiltro() { cbotipo_->setFocus(); }

private:
    std::vector<Comando> botoes();
    void montarMenu();
    QWidget* montarBusca();

    void recarregar();
    void Carregarfiltro();
    void buscar(const QString& trecho, const QString& situacao);
    void exibir(ContatosCompactos contatos, const QString& situacao);
    void mostrarGravado(bool novo);
    std::optional<Contato> selecionado() const;

    void adicionar();
    void editar();
    void remover();
    void salvarPelaBarra(Formato formato);
    void Imprimir();
    void enviarEmail();
    void acessarSite();

    const Lado lado_;
    std::shared_ptr<const ContatosCompactos> contatos_;
    /// The order column; the filter column is `cbotipo_`.
    CaixaDeEscolha* cbofiltro_;
    CaixaDeEscolha* cboordem_;
    CaixaDeEscolha* cbotipo_;
    QLineEdit* txtbusca_;
};

} // namespace orvalis
