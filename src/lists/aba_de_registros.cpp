/*
 * Loads one table into the list, under the filter boxes' choices, and keeps those choices in step
 * with the rows on screen. A pick in a box goes through aplicarEscolhas, which reloads, then saves
 * the choices, or puts back those in exibidas_ if the load throws. The rows are held by a shared
 * pointer that the grid is built on, and a row number is an index into them.
 */
#include "lists/aba_de_registros.h"

#include "frame/progresso.h"
#include "store/registros.h"

#include <QHeaderView>

namespace orvalis {

AbaDeRegistros::AbaDeRegistros(Contexto& ctx, Descricao descricao)
    : Aba(ctx, "lst" + descricao.nome, Grade::de(Registros(), descricao.colunas)), descricao_(std::move(descricao)),
      arquivo_(ctx.pastas.arquivo(descricao_.arquivo), descricao_.chavesDasColunas),
      lbltotais_(linhaDeTotais(descricao_.totaisAntesDaCarga, "lbl" + descricao_.nome + "est")) {
    lista()->horizontalHeader()->setSectionsMovable(true);
    // Has to be the first box made, since cbofiltro() returns the first of caixas_.
    caixaDe({descricao_.nomeDoPeriodo, " Filtrar dados por:", descricao_.chaveDoPeriodo, kDicaDoPeriodo},
            descricao_.periodos);
}

CaixaDeFiltro* AbaDeRegistros::caixaDe(const CaixaDeFiltro::Descricao& descricao, const QStringList& itens) {
    caixas_ << new CaixaDeFiltro(descricao, itens);
    ao(caixas_.last(), &QComboBox::activated, [this] { aplicarEscolhas(); });
    return caixas_.last();
}

void AbaDeRegistros::montar(QWidget* faixa, const std::vector<Item>& botoes) {
    setLayout(comMargens(pilha({faixa, estica(lista()), lbltotais_, fileiraQuebravel(botoes)})));
}

void AbaDeRegistros::CarregarDados() {
    for (CaixaDeFiltro* caixa : std::as_const(caixas_))
        caixa->restaurar(ctx.config);
    restaurarOutras();
    // Taken after every restore, so that a first load that fails goes back to the restored
    // choices.
    exibidas_ = escolhas();
}

QStringList AbaDeRegistros::escolhas() const {
    QStringList textos;
    for (const CaixaDeFiltro* caixa : std::as_const(caixas_))
        textos << caixa->texto();
    return textos;
}

void AbaDeRegistros::voltarAs(const QStringList& escolhas) {
    // Stops at the shorter list, so an empty one changes nothing and an extra entry of a derived
    // tab is passed over.
    for (qsizetype i = 0; i < caixas_.size() && i < escolhas.size(); ++i)
        caixas_[i]->definirTexto(escolhas[i]);
}

void AbaDeRegistros::salvartudo() {
    for (const CaixaDeFiltro* caixa : std::as_const(caixas_))
        caixa->salvar(ctx.config);
}

void AbaDeRegistros::aplicarEscolhas() {
    try {
        listar();
    } catch (...) {
        // The rows on screen stay, and so must the choices that they are of: a box that showed the new choice over
        // the old rows would say that they are what it selects. Cancelar takes the choice back just so.
        voltarAs(exibidas_);
        throw;
    }
    salvartudo();
}

void AbaDeRegistros::escolherPeriodo(const QString& periodo) {
    cbofiltro()->definirTexto(periodo);
    aplicarEscolhas();
}

void AbaDeRegistros::preencher() {
    Registros lidos = carregar(ctx, filtro(), textosDaCarga());
    // Loading and totalling come before registros_ is replaced, so an exception from either leaves
    // the old rows in place.
    lbltotais_->setText(totais(lidos));
    registros_ = std::make_shared<Registros>(std::move(lidos));
    exibidas_ = escolhas();
    exibir(0);
}

void AbaDeRegistros::esvaziar() {
    registros_ = std::make_shared<Registros>();
    lbltotais_->clear();
    exibir(0);
}

void AbaDeRegistros::exibir(int linhaAtual) {
    lista()->mostrar(Grade::sobre(registros_, descricao_.colunas));
    lista()->selecionar(linhaAtual);
}

void AbaDeRegistros::ordenar(Ordem ordem) {
    const auto linha = lista()->linhaAtual();
    if (!linha)
        return;
    const qint64 codigo = codigoDe(*linha);
    registros_->ordenar(ordem);
    // Sorting moves the current record, so it is found again by its code: if code 7 was in row 0
    // and sorts to row 4, row 4 becomes current.
    exibir(static_cast<int>(std::ranges::find(*registros_, codigo, &Registro::codigo) - registros_->begin()));
    // Who sorts wants to see what comes first.
    lista()->scrollToTop();
}

bool AbaDeRegistros::apagar(int linha) {
    // Taken before the question, during which the list may reload.
    const Registros selecionado = lido(linha);
    if (!perguntar("Remover", descricao_.perguntaDaRemocao))
        return false;
    removerRegistro(ctx.banco(), selecionado[0]);
    return true;
}

} // namespace orvalis
