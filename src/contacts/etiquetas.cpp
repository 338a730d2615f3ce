/*
 * Lays contacts out as labels on a Letter sheet, one page at a time. The constructor settles the
 * grid of rows and columns, throws when no label fits, and turns the start position into a number
 * of slots to skip. Slots are numbered on across the sheets with the skipped ones counted in, so
 * folha() can draw a page from its number alone. The document's page function shares ownership of
 * the layout, which therefore outlives the call to rlt_Etiquetas().
 */
#include "contacts/etiquetas.h"

#include "core/nomes.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace orvalis {
namespace {

constexpr Papel kCarta{QPageSize::Letter};
/// The presets' steps are rounded, so their last row or column passes the margin by a hair.
constexpr double kTolerancia = milimetros(2);
/// From a label's corner to its text, and from each line to the next.
constexpr double kPasso = 240;

/// The mask "#####-###", on the digits as text so that a leading zero stays. Any other text is left as typed.
QString mascararCep(QString cep) {
    // Four digits at least, so that one stands before the hyphen: "01310100" gives "01310-100".
    static const QRegularExpression soDigitos(R"(\A[0-9]{4,}\z)");
    return soDigitos.match(cep).hasMatch() ? cep.insert(cep.size() - 3, '-') : cep;
}

// The tolerance widens the space, not the step. On preset 6082, 237 mm of height hold 6.99 steps
// of 33.9 mm; 2 mm more make it 7.
int quantosPassos(double passo, double espaco) {
    return static_cast<int>(std::floor(std::max(espaco + kTolerancia, 0.0) / passo));
}

class Etiquetador {
public:
    Etiquetador(std::vector<Contato> contatos, const FolhaDeEtiquetas& folha, int linhaInicial, int colunaInicial)
        : contatos_(std::move(contatos)), primeira_(milimetros(folha.MargemEsquerda), milimetros(folha.MargemSuperior),
                                                    milimetros(folha.Largura), milimetros(folha.Altura)) {
        // These tests come before any division: a step of zero or less fails them, the grid stays
        // 0 by 0 and the constructor throws.
        const bool cabeONome = primeira_.width() > kPasso + nome_.metrica.largura(u"W") && cabe(nome_, kPasso);
        const bool noPapel =
            milimetros(std::min({folha.MargemEsquerda, folha.MargemSuperior, folha.MargemInferior})) >= -kTolerancia;
        if (cabeONome && noPapel) {
            const QSizeF papel = kCarta.emTwips();
            linhas_ =
                quantosPassos(primeira_.height(), papel.height() - primeira_.top() - milimetros(folha.MargemInferior));
            colunas_ = std::min(std::max(folha.Colunas, 1),
                                quantosPassos(primeira_.width(), papel.width() - primeira_.left()));
        }
        if (porFolha() == 0) {
            throw FalhaDeImpressao(FalhaDeImpressao::SemEspaco, "A página configurada para o relatório não possuí "
                                                                "espaço suficiente para a impressão");
        }
        // Row 2, column 3 on a sheet of three columns skips 1 * 3 + 3 - 1 = 5 slots. The clamp
        // needs at least one column, which the check above ensures.
        pularetiquetas_ = (std::max(linhaInicial, 1) - 1) * colunas_ + std::clamp(colunaInicial, 1, colunas_) - 1;
    }

    // Rounds up: 26 contacts after 5 skipped slots on sheets of 30 make 31 slots and 2 pages.
    int folhas() const { return (totallinhas() + porFolha() - 1) / porFolha(); }

    Pagina folha(int numero) const {
        Pagina pagina;
        const int inicio = numero * porFolha();
        // `i` is a slot number over all sheets. The lower bound passes over the skipped slots,
        // which keeps the index into `contatos_` from going negative.
        for (int i = std::max(inicio, pularetiquetas_); i < std::min(inicio + porFolha(), totallinhas()); ++i) {
            const auto [linha, coluna] = std::div(i - inicio, colunas_);
            pagina.anexar(etiqueta(contatos_[i - pularetiquetas_]),
                          primeira_.topLeft() + QPointF(coluna * primeira_.width(), linha * primeira_.height()));
        }
        return pagina;
    }

private:
    struct Estilo {
        Fonte fonte;
        double largura;
        // Built from `fonte`, so it must stay declared after it.
        Metrica metrica{fonte};
    };

    int porFolha() const { return linhas_ * colunas_; }
    int totallinhas() const { return pularetiquetas_ + static_cast<int>(contatos_.size()); }
    bool cabe(const Estilo& estilo, double topo) const {
        return topo + estilo.metrica.alturaDaLinha() <= primeira_.height();
    }

    Pagina etiqueta(const Contato& contato) const {
        const std::pair<const Estilo&, QString> campos[] = {{nome_, contato.nome},
                                                            {comum_, contato.endereco},
                                                            {comum_, contato.bairro},
                                                            {comum_, contato.cidade + " / " + contato.estado},
                                                            {cep_, mascararCep(contato.tel)}};
        Pagina etiqueta;
        double topo = 0;
        for (const auto& [estilo, valor] : campos) {
            // Advances for an empty field too, so the later lines keep their place on the label.
            topo += kPasso;
            QString texto = emUmaLinha(valor);
            texto.truncate(estilo.metrica.quantosCabem(texto, std::min(estilo.largura, primeira_.width() - kPasso)));
            if (!texto.isEmpty() && cabe(estilo, topo))
                etiqueta.textos.push_back({{kPasso, topo}, texto, estilo.fonte});
        }
        return etiqueta;
    }

    std::vector<Contato> contatos_;
    QRectF primeira_;
    Estilo nome_{{9, true}, 4020};
    Estilo comum_{{9}, 4080};
    Estilo cep_{{9.6, true}, 4008};
    int linhas_ = 0;
    int colunas_ = 0;
    int pularetiquetas_ = 0;
};

} // namespace

Documento rlt_Etiquetas(std::vector<Contato> contatos, const FolhaDeEtiquetas& folha, int LinhaInicio,
                        int ColunaInicio) {
    if (contatos.empty())
        throw FalhaDeImpressao(FalhaDeImpressao::SemRegistros, "Não há registros a imprimir");
    const auto etiquetador = std::make_shared<const Etiquetador>(std::move(contatos), folha, LinhaInicio, ColunaInicio);
    return {.titulo = "Etiquetas",
            .papel = kCarta,
            .paginas = etiquetador->folhas(),
            .pagina = [etiquetador](int numero) { return etiquetador->folha(numero); },
            .exato = true};
}

} // namespace orvalis
