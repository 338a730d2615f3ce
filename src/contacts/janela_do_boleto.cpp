#include "contacts/boleto.h"
#include "contacts/contacts.h"
#include "controls/campos.h"
#include "controls/controles.h"
#include "core/nomes.h"
#include "frame/janela.h"
#include "platform/lancador.h"
#include "store/contatos.h"

namespace orvalis {
namespace {

constexpr char kJanela[] = "frmboleto";

/// `frmboleto`: collects a boleto's data for the web page that draws it.
class GeradorDeBoleto : public Janela {
public:
    explicit GeradorDeBoleto(Contexto& ctx);

    void carregarcliente();

private:
    Item campo(const QString& legenda, const QString& nome, QString Boleto::*destino);
    void gerar();

    std::vector<std::pair<QLineEdit*, QString Boleto::*>> caixas_;
    CaixaDeSugestao* cbocliente_ = new CaixaDeSugestao("cbocliente", CaixaDeSugestao::Completar::Nao);
};

GeradorDeBoleto::GeradorDeBoleto(Contexto& ctx) : Janela(ctx, "Gerador de boleto bancario", {{8400, 6000}}) {
    auto* cbobanco = new CaixaDeSugestao("cbobanco");
    cbobanco->definirTexto("Banco Real");
    QPushButton* cdmgerar = botao("cdmgerar", "Gerar Boleto", "view-barcode");
    setLayout(comMargens(pilha(
        {fileira({estica(rotulado("Banco:", cbobanco)), estica(rotulado("Cliente:", cbocliente_), 2)}),
         campo("Cedente:", "txtcedente", &Boleto::cedente),
         fileira(
             {campo("Valor:", "txtvalor", &Boleto::valor), campo("Vencimento:", "txtvencimento", &Boleto::vencimento)}),
         divisoria(),
         fileira({campo("Agência:", "txtag", &Boleto::agencia), campo("Conta Corrente:", "txtconta", &Boleto::conta),
                  campo("Controle:", "txtinscricao", &Boleto::inscricao)}),
         fileira({campo("Nosso número:", "txtnossonum", &Boleto::nossoNumero),
                  campo("Código cedente:", "txtcodcedente", &Boleto::codigoDoCedente)}),
         campo("Linha 1:", "txtlinha1", &Boleto::linha1), campo("Linha 2:", "txtlinha2", &Boleto::linha2),
         campo("Linha 3:", "txtlinha3", &Boleto::linha3), fileira({kMola, cdmgerar})})));
    findChild<QLineEdit*>("txtvalor")->setPlaceholderText("0,00");
    findChild<QLineEdit*>("txtvencimento")->setPlaceholderText("dd/mm/aaaa");
    cbocliente_->setFocus();
    aoClicar(cdmgerar, [this] { gerar(); });
}

Item GeradorDeBoleto::campo(const QString& legenda, const QString& nome, QString Boleto::*destino) {
    return rotulado(legenda, caixas_.emplace_back(caixaDeTexto(nome), destino).first);
}

void GeradorDeBoleto::carregarcliente() {
    QStringList nomes = nomesDosContatos(ctx.banco(), kReceber);
    ordenarNomes(nomes);
    cbocliente_->recomecarCom(nomes);
}

void GeradorDeBoleto::gerar() {
    Boleto boleto{.cliente = cbocliente_->texto()};
    for (const auto& [caixa, destino] : caixas_)
        boleto.*destino = caixa->text();
    const std::vector<Contato> clientes = contatosChamados(ctx.banco(), kReceber, boleto.cliente);
    abrirEndereco(enderecoDoBoleto(ctx.config.ler(chaves::PaginaDoBoleto), boleto,
                                   clientes.empty() ? Contato{} : clientes.back()));
}

} // namespace

void abrirBoleto(Contexto& ctx) {
    const bool carregada = ctx.janelas().achar(kJanela) != nullptr;
    auto& gerador = ctx.janelas().abrir<GeradorDeBoleto>(kJanela);
    if (!carregada)
        gerador.carregarcliente();
}

} // namespace orvalis
