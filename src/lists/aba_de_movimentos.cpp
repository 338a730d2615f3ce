/*
 * Describes the bank movements to the shared record tab and adds two filter boxes and a pair of
 * direction buttons. The direction is not a filter box, so the base class does not restore, save
 * or undo it by itself. The overrides of restaurarOutras, salvartudo, escolhas and voltarAs carry
 * it through those steps, as one more text after those of the boxes. filtro turns the boxes and
 * the direction into the query.
 */
#include "lists/aba_de_movimentos.h"

#include "bank/bank.h"
#include "core/nomes.h"
#include "lists/resumos.h"
#include "lists/selecao.h"

#include <QToolButton>

namespace orvalis {

// Columns and chavesDasColunas are paired by index, eight of each, so an entry added to or moved
// in one must be matched in the other.
AbaDeRegistros::Descricao AbaDeMovimentos::descrever() {
    return {.tabela = Tabela::Bancario,
            .nome = "movimento",
            .nomeDoPeriodo = "cbofiltrom",
            .chaveDoPeriodo = chaves::FiltroM,
            .periodos = periodosDeMovimentos(),
            .colunas = {{"ID", 0, celula(Campo::Codigo)},
                        {"Data", 1319.8111, celula(Campo::Data)},
                        {"Tipo de movimento", 2940.0948, celula(Campo::Movimento)},
                        {"Conta origem", 2140.1575, celula(Campo::Origem)},
                        {"Conta destino", 2140.1575, celula(Campo::Destino)},
                        colunaDeValor("Valor", 1339.6536),
                        {"Estatus", 1340.2206, celula(Campo::Estatus)},
                        {"Informações", 2839.7483, celula(Campo::Informacoes)}},
            .arquivo = "bancario.ini",
            .chavesDasColunas = {"id", "data", "tipo", "origem", "destino", "valor", "estatus", "info"},
            .totaisAntesDaCarga = "Retiradas: R$ 0,00   -   Depósito: R$ 00,00  -  Transferências: R$ 00,00",
            .tituloDoProgresso = "Carregando movimento bancário",
            .perguntaDaRemocao = "Tem certeza que deseja remover o item selecionados do banco de dados?"};
}

AbaDeMovimentos::AbaDeMovimentos(Contexto& ctx, std::function<void()> abrirConfiguracoes)
    : AbaDeRegistros(ctx, descrever()),
      cbotipom_(caixaDe({"cbotipom", "Tipo de dados:", chaves::MostrarM, kDicaDoTipo}, tiposDeMovimentos())),
      cboorgm_(
          caixaDe({"cboorgm", " Organizados por:", chaves::OrganizarM, "Selecione o critério de organização dos dados"},
                  ordensDeMovimentos())),
      optascm_(opcaoDeSentido("optascm", "arrow-up", "Visualizar os dados na ordem crescente")),
      optdescm_(opcaoDeSentido("optdescm", "arrow-down", "Visualizar os dados na ordem decrescente")) {
    montar(faixaDeFiltros({{"pictopbancario", {cbofiltro(), cbotipom_, cboorgm_}, {optascm_, optdescm_}}}),
           {botaoAdicionar('m'), botaoAlterar('m'), botaoRemover('m'), kMola,
            botaoDe("cmdconfbanc", "Configurações do software", "configure", std::move(abrirConfiguracoes))});
}

QAbstractButton* AbaDeMovimentos::opcaoDeSentido(const QString& nome, const QString& nomeDoIcone, const QString& dica) {
    QToolButton* opcao = nomeado(new QToolButton, nome);
    opcao->setIcon(icone(nomeDoIcone));
    opcao->setToolTip(dica);
    opcao->setAccessibleName(dica);
    opcao->setCheckable(true);
    // Qt makes auto-exclusive buttons exclude each other only under the same parent widget, so
    // both have to sit in the same strip.
    opcao->setAutoExclusive(true);
    aoClicar(opcao, [this] { aplicarEscolhas(); });
    return opcao;
}

void AbaDeMovimentos::restaurarOutras() {
    (nomesIguais(ctx.config.ler(chaves::OrdemM), "true") ? optascm_ : optdescm_)->setChecked(true);
}

void AbaDeMovimentos::salvartudo() {
    AbaDeRegistros::salvartudo();
    // The last entry of escolhas is the direction, so the settings get the same "True" or "False"
    // that voltarAs compares with.
    ctx.config.salvar(chaves::OrdemM, escolhas().last());
}

QStringList AbaDeMovimentos::escolhas() const {
    // Must stay last: the base voltarAs matches texts to boxes from the front and ignores what is
    // left over.
    return AbaDeRegistros::escolhas() << QString::fromUtf8(optascm_->isChecked() ? "True" : "False");
}

void AbaDeMovimentos::voltarAs(const QStringList& escolhas) {
    AbaDeRegistros::voltarAs(escolhas);
    // The list is empty until the choices are first recorded, and last() must not be called on an
    // empty list.
    if (!escolhas.isEmpty())
        (escolhas.last() == QStringView(u"True") ? optascm_ : optdescm_)->setChecked(true);
}

Filtro AbaDeMovimentos::filtro() const {
    const Sentido sentido = optascm_->isChecked() ? Sentido::Crescente : Sentido::Decrescente;
    return SelecaoDeMovimentos{cbofiltro()->texto(), cbotipom_->texto(), cboorgm_->texto(), sentido}.filtro(ctx.hoje());
}

QString AbaDeMovimentos::totais(const Registros& registros) const {
    return totaisDeMovimentos(registros);
}

void AbaDeMovimentos::adicionar() {
    abrirNovoMovimento(ctx);
}

bool AbaDeMovimentos::abrirEdicaoDe(int linha) {
    return abrirEdicaoDeMovimento(ctx, codigoDe(linha));
}

} // namespace orvalis
