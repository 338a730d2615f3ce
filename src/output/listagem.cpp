/*
 * Lays out lists page by page on top of Impressora. A caller prints the header with `cabecalho`,
 * sends the rows through `item` and ends with `fecho`. In between, `titulos_` holds the headings,
 * and `virarPagina` reads it to decide whether a new page gets a header.
 */
#include "output/listagem.h"

namespace orvalis {

Cabecalho cabecalhorelatorio() {
    return {{0, "VENC."}, {14, "DESCRIÇÃO"}, {74, "DOC."}, {90, "FORNECEDOR/CLIENTE"}};
}

Cabecalho cabecalhofluxo() {
    return {{0, "DATA"}, {14, "DESCRIÇÃO"}, {74, "DOC."}, {90, "CLI/FORN"}};
}

Cabecalho cabecalhodespesa() {
    return {{0, "DATA"}, {14, "DESCRIÇÃO DA DESPESA"}, {74, "DOC."}, {90, "FORNECEDOR"}};
}

Cabecalho cabecalhoreceita() {
    return {{0, "DATA"}, {14, "DESCRIÇÃO DA RECEITA"}, {74, "DOC."}, {90, "CLIENTE"}};
}

Cabecalho cabecalhomovimento() {
    return {{0, "DATA"}, {14, "TIPO DE MOVIMENTO"}, {46, "ORIGEM"}, {76, "DESTINO"}, {111, "VALOR"}};
}

Listagem::Listagem(Identidade identidade, QString tituloimpressao, QString subtituloimpressao)
    : Impressora(std::move(identidade)), tituloimpressao_(std::move(tituloimpressao)),
      subtituloimpressao_(std::move(subtituloimpressao)) {}

void Listagem::rodapepagina(int numeropagina) {
    x = 0;
    y = limite();
    registrar((QString(kProduto) + "     -    Página: ").toUpper() + QString::number(numeropagina));
}

// `titulos_` stays empty while the header prints, so a page turn in the middle of it cannot start
// a second header. The parameter is a copy, which lets `virarPagina` pass `titulos_` itself.
void Listagem::cabecalho(Cabecalho titulos) {
    // `junto` may have taken pages back since the last header.
    std::erase_if(numeradas_, [this](int pagina) { return pagina >= paginaAtual(); });
    // With {1, 2, 3} stored and page 3 current, 3 is dropped and added again, so a repeated header
    // keeps its number.
    numeradas_.push_back(paginaAtual());
    titulos_.clear();

    fonte.negrito = true;
    rodapepagina(static_cast<int>(numeradas_.size()));
    x = 0;
    y = 20;
    fonte.pontos = 14;
    colunas({{20, tituloimpressao_}});
    fonte.negrito = false;
    fonte.pontos = 13;
    colunas({{10, subtituloimpressao_}});
    fonte.pontos = 10;
    regua('_');
    colunas(titulos);
    linhaDeRegua('-');
    titulos_ = std::move(titulos);
}

void Listagem::virarPagina() {
    novaPagina();
    if (!titulos_.empty())
        cabecalho(titulos_);
}

void Listagem::item(const std::function<void()>& linhas) {
    if (y >= qRound(altura() - 1000)) {
        // The header leaves its own font set, so the row's font is put back after the turn.
        const Fonte emUso = fonte;
        virarPagina();
        fonte = emUso;
    }
    junto(linhas);
}

void Listagem::fecho(const std::function<void()>& bloco) {
    titulos_.clear();
    verificarpagina();
    junto([&] {
        bloco();
        rodaperelatorio();
    });
}

} // namespace orvalis
