#include "output/lista_impressa.h"

#include "core/datas.h"
#include "platform/chaves.h"

#include <cmath>

namespace orvalis {
namespace {

constexpr double kFolga = 30;
constexpr double kRecuoADireita = 90;
const QString kAviso = QStringLiteral("Relatório emitido pelo Orvalis");

/// A printed column.
struct Faixa {
    int coluna;
    double esquerda;
    double largura;
    Qt::Alignment alinhamento;

    /// Where there is room, a right-aligned text keeps its distance from the next column.
    QRectF areaDe(double larguraDoTexto, double topo) const {
        const double recuo =
            alinhamento & Qt::AlignRight ? std::clamp(largura - larguraDoTexto - 1, 0.0, kRecuoADireita) : 0;
        return {esquerda, topo, largura - recuo, 0};
    }
};

/// The columns of a list laid across the page.
struct Distribuicao {
    std::vector<Faixa> faixas;
    /// Visible columns for which there was no room even with the texts cut.
    int deixadas = 0;
    /// Whether the rows were read to measure their texts.
    bool medida = false;
};

/// How far a visible column may shrink.
struct Medida {
    int coluna;
    /// As on screen; an amount's column is widened there to hold its widest text.
    double tela;
    /// Wide enough for its widest text, on one line, and no wider than `tela`.
    double natural;
    /// An amount keeps its texts whole. Any other column may be cut down to a readable width, which keeps whole the
    /// words of its heading and such words of its texts as a date, a document number or a phone number.
    double minima;
};

/// Each column's widest line of text and widest word, the heading included, in one pass over the rows.
std::vector<Medida> medir(const ListaImpressa& lista, const std::vector<int>& visiveis, const Andamento& andamento) {
    const Grade& grade = lista.Grid;
    const Metrica metrica(lista.fonte);
    Fonte negrito = lista.fonte;
    negrito.negrito = true;
    const Metrica metricaDoTitulo(negrito);
    const auto maisLarga = [](const Metrica& medidor, QStringView texto, QChar divisa) {
        double maior = 0;
        for (const QStringView parte : texto.tokenize(divisa))
            maior = std::max(maior, medidor.largura(parte.trimmed()));
        return maior;
    };
    std::vector<double> conteudo(visiveis.size(), 0);
    std::vector<double> palavras(visiveis.size(), 0);
    const int linhas = grade.numeroDeLinhas();
    for (int linha = 0; linha < linhas; ++linha) {
        for (size_t i = 0; i < visiveis.size(); ++i) {
            const QString texto = grade.celula(linha, visiveis[i]).trimmed();
            for (const QStringView parte : QStringView(texto).tokenize(u'\n')) {
                conteudo[i] = std::max(conteudo[i], metrica.largura(parte.trimmed()));
                palavras[i] = std::max(palavras[i], maisLarga(metrica, parte, u' '));
            }
        }
        relatar(andamento, linha + 1, linhas);
    }
    // Ten figures, and a word as long as a company's tax number.
    const double legivel = metrica.largura(QString(10, u'0'));
    const double palavraLegivel = metrica.largura(QString(18, u'0'));
    std::vector<Medida> medidas;
    for (size_t i = 0; i < visiveis.size(); ++i) {
        const Coluna& coluna = grade.colunas[visiveis[i]];
        const bool aDireita = coluna.alinhamento & Qt::AlignRight;
        // An amount keeps its distance from the text that follows it.
        const double recuo = aDireita ? kRecuoADireita : 0;
        const double titulo = metricaDoTitulo.largura(coluna.titulo.trimmed());
        const double palavra = maisLarga(metricaDoTitulo, coluna.titulo, u' ');
        const double inteiro = aDireita
                                   ? conteudo[i] + recuo
                                   : std::max(std::min(conteudo[i], legivel), std::min(palavras[i], palavraLegivel));
        const double tela = aDireita ? std::max(coluna.largura, std::ceil(conteudo[i] + recuo) + 1) : coluna.largura;
        const double natural = std::min(tela, std::ceil(std::max(conteudo[i] + recuo, titulo)) + 1);
        medidas.push_back({visiveis[i], tela, natural, std::min(natural, std::ceil(std::max(inteiro, palavra)) + 1)});
    }
    return medidas;
}

/// Every visible column at its width on screen where they fit together, an amount's column widened to hold its
/// widest amount. Otherwise the columns give up the room that their texts do not fill, and then the widest are
/// narrowed alike, down to their least. Only where even that leaves no room are columns left out, from the last.
Distribuicao distribuirColunas(const ListaImpressa& lista, double larguraUtil, const Andamento& andamento) {
    const Grade& grade = lista.Grid;
    std::vector<int> visiveis;
    for (int i = 0; i < grade.numeroDeColunas(); ++i) {
        if (grade.colunas[i].largura > 0)
            visiveis.push_back(i);
    }
    const double limite = std::nearbyint(larguraUtil);
    const auto cabem = [&](double soma, size_t colunas) {
        return soma + lista.GapColunas * (static_cast<double>(colunas) - 1) < limite;
    };
    const auto dispor = [&](const std::vector<std::pair<int, double>>& larguras) {
        std::vector<Faixa> faixas;
        double posicao = 0;
        for (const auto& [coluna, largura] : larguras) {
            faixas.push_back({coluna, posicao, largura, grade.colunas[coluna].alinhamento});
            posicao = std::nearbyint(posicao + largura + lista.GapColunas);
        }
        return faixas;
    };

    Distribuicao distribuicao;
    double naTela = 0;
    std::vector<int> valores;
    for (const int coluna : visiveis) {
        naTela += grade.colunas[coluna].largura;
        if (grade.colunas[coluna].alinhamento & Qt::AlignRight)
            valores.push_back(coluna);
    }
    if (visiveis.empty() || cabem(naTela, visiveis.size())) {
        // An amount is never broken, so the texts of the amounts' columns are measured even here.
        std::vector<Medida> deValores;
        if (!valores.empty()) {
            deValores = medir(lista, valores, andamento);
            distribuicao.medida = true;
        }
        std::vector<std::pair<int, double>> larguras;
        double soma = 0;
        for (const int coluna : visiveis) {
            const auto valor = std::ranges::find(deValores, coluna, &Medida::coluna);
            larguras.emplace_back(coluna, valor == deValores.end() ? grade.colunas[coluna].largura : valor->tela);
            soma += larguras.back().second;
        }
        if (cabem(soma, visiveis.size())) {
            distribuicao.faixas = dispor(larguras);
            return distribuicao;
        }
    }

    std::vector<Medida> medidas = medir(lista, visiveis, andamento);
    distribuicao.medida = true;
    std::vector<std::pair<int, double>> larguras;
    const auto soma = [&](auto largura) {
        double total = 0;
        for (const Medida& medida : medidas)
            total += largura(medida);
        return total;
    };
    for (; !medidas.empty(); medidas.pop_back(), ++distribuicao.deixadas) {
        const double tela = soma([](const Medida& m) { return m.tela; });
        const double natural = soma([](const Medida& m) { return m.natural; });
        std::function<double(const Medida&)> largura;
        if (cabem(tela, medidas.size())) {
            largura = &Medida::tela;
        } else if (cabem(natural, medidas.size())) {
            // What is left over goes back to the columns in proportion to what they gave up.
            const double sobra = limite - 1 - lista.GapColunas * static_cast<double>(medidas.size() - 1) - natural;
            const double fator = sobra / (tela - natural);
            largura = [fator](const Medida& m) { return m.natural + (m.tela - m.natural) * fator; };
        } else if (cabem(soma([](const Medida& m) { return m.minima; }), medidas.size())) {
            // The widest columns are cut to one width, the largest that lets every column fit.
            const auto cortada = [](double teto) {
                return [teto](const Medida& m) { return std::max(m.minima, std::min(m.natural, teto)); };
            };
            double baixo = 0;
            double alto = std::ranges::max(medidas, {}, &Medida::natural).natural;
            for (int passo = 0; passo < 50; ++passo) {
                const double meio = (baixo + alto) / 2;
                (cabem(soma(cortada(meio)), medidas.size()) ? baixo : alto) = meio;
            }
            largura = cortada(baixo);
        } else {
            continue;
        }
        larguras.clear();
        for (const Medida& medida : medidas)
            larguras.emplace_back(medida.coluna, std::floor(largura(medida)));
        distribuicao.faixas = dispor(larguras);
        return distribuicao;
    }
    return distribuicao;
}

class Paginador {
public:
    Paginador(const ListaImpressa& lista, const QDateTime& emissao, const Andamento& andamento)
        : lista_(lista), emissao_(emissao), papel_{QPageSize::A4, lista.orientacao}, area_(papel_.area(lista.margens)),
          metrica_(lista.fonte), fimDoCorpo_(area_.height() - lista.desenho.alturaDoRodape) {
        // Measuring the texts is a pass over the rows as long as finding the page breaks.
        const auto primeira = [&](qint64 feito, qint64 total) { andamento(feito, 2 * total); };
        Distribuicao distribuicao = distribuirColunas(lista, area_.width(), andamento ? primeira : Andamento());
        // A list too wide for an upright sheet even with its texts cut is turned, rather than printed without columns.
        if (distribuicao.deixadas > 0 && papel_.orientacao == QPageLayout::Portrait) {
            const Papel deitado{papel_.tamanho, QPageLayout::Landscape};
            const QRectF area = deitado.area(lista.margens);
            if (Distribuicao outra = distribuirColunas(lista, area.width(), {});
                outra.deixadas < distribuicao.deixadas) {
                papel_ = deitado;
                area_ = area;
                fimDoCorpo_ = area_.height() - lista.desenho.alturaDoRodape;
                distribuicao = std::move(outra);
            }
        }
        faixas_ = std::move(distribuicao.faixas);
        deixadas_ = distribuicao.deixadas;
        montarCabecalho();
        montarSumario();
        const auto segunda = [&](qint64 feito, qint64 total) { andamento(total + feito, 2 * total); };
        quebrarPaginas(andamento && distribuicao.medida ? segunda : andamento);
    }

    Papel papel() const { return papel_; }
    int paginas() const { return static_cast<int>(inicios_.size()) - 1; }

    Pagina pagina(int numero) const {
        Pagina corpo = cabecalho_;
        double y = inicioDoCorpo_;
        for (Lugar lugar = inicios_[numero]; lugar < inicios_[numero + 1]; lugar = {lugar.linha + 1, 0}) {
            const Lugar fim = inicios_[numero + 1];
            y += escreverLinha(corpo, y, lugar, lugar.linha == fim.linha ? fim.texto : linhasDeTexto(lugar.linha));
        }
        if (numero == paginas() - 1)
            corpo.anexar(sumario_, {0, y});
        escreverRodape(corpo, numero);
        Pagina folha;
        folha.anexar(corpo, area_.topLeft());
        return folha;
    }

private:
    /// A line of text within a row: a row taller than a page goes on over several.
    struct Lugar {
        int linha;
        int texto;
        auto operator<=>(const Lugar&) const = default;
    };

    /// Returns the y under the frame.
    double emoldurar(Pagina& pagina, double topo, const QString& texto, Qt::Alignment alinhamento) const {
        const Fonte& fonte = lista_.desenho.fonteDasLinhas;
        const QRectF dentro(2 * kFolga, topo + kFolga, area_.width() - 4 * kFolga, 0);
        const double altura = pagina.escreverEm(dentro, texto, fonte, Metrica(fonte), alinhamento) + 2 * kFolga;
        pagina.caixas.push_back({QRectF(0, topo, area_.width(), altura)});
        return topo + altura;
    }

    void montarCabecalho() {
        const auto& desenho = lista_.desenho;
        cabecalho_ = desenho.bloco;
        double y = cabecalho_.escreverEm({0, 0, area_.width(), 0}, lista_.Titulo, desenho.fonteDoTitulo,
                                         Metrica(desenho.fonteDoTitulo), Qt::AlignHCenter) +
                   kFolga;
        cabecalho_.caixas.push_back({.area = {0, y, area_.width(), 0}, .borda = QColor(0, 0, 192), .espessura = 30});
        y = emoldurar(cabecalho_, std::max(desenho.topoDoFiltro, y + kFolga), lista_.lblfiltro, Qt::AlignLeft);

        const double topo = std::max(desenho.topoDosTitulos, y + kFolga);
        Fonte negrito = lista_.fonte;
        negrito.negrito = true;
        const Metrica metrica(negrito);
        double altura = 0;
        for (const Faixa& faixa : faixas_) {
            const QString& titulo = lista_.Grid.colunas[faixa.coluna].titulo;
            altura = std::max(altura, cabecalho_.escreverEm(faixa.areaDe(metrica.largura(titulo), topo + kFolga),
                                                            titulo, negrito, metrica, faixa.alinhamento));
        }
        inicioDoCorpo_ = topo + altura + 2 * kFolga;
        for (const Faixa& faixa : faixas_) {
            cabecalho_.caixas.push_back({QRectF(faixa.esquerda, topo, faixa.largura, inicioDoCorpo_ - topo),
                                         Qt::transparent, desenho.fundoDosTitulos});
            cabecalho_.caixas.push_back({QRectF(faixa.esquerda, inicioDoCorpo_, faixa.largura, 0)});
        }
    }

    void montarSumario() {
        const Fonte& fonte = lista_.desenho.fonteDoSumario;
        const Metrica metrica(fonte);
        alturaDoSumario_ = emoldurar(sumario_, 4 * kFolga, lista_.lblestatus, Qt::AlignHCenter) + 4 * kFolga;
        for (const QString& texto : {lista_.lblsumario1, lista_.lblsumario2}) {
            alturaDoSumario_ +=
                sumario_.escreverEm({0, alturaDoSumario_, area_.width(), 0}, texto, fonte, metrica, Qt::AlignHCenter);
        }
    }

    QString celula(int linha, const Faixa& faixa) const { return lista_.Grid.celula(linha, faixa.coluna); }

    int linhasDeTexto(int linha) const {
        int linhas = 1;
        for (const Faixa& faixa : faixas_)
            linhas =
                std::max(linhas, metrica_.contarLinhas(QStringView(celula(linha, faixa)).trimmed(), faixa.largura));
        return linhas;
    }

    double alturaDe(int linhasDeTexto) const { return linhasDeTexto * metrica_.alturaDaLinha() + 2 * kFolga; }

    void quebrarPaginas(const Andamento& andamento) {
        const int porPagina = static_cast<int>((fimDoCorpo_ - inicioDoCorpo_ - 2 * kFolga) / metrica_.alturaDaLinha());
        if (porPagina < 1 || faixas_.empty() || inicioDoCorpo_ + alturaDoSumario_ > fimDoCorpo_) {
            throw FalhaDeImpressao(FalhaDeImpressao::SemEspaco, "A página configurada para o relatório não possuí "
                                                                "espaço suficiente para a impressão");
        }
        const int linhas = lista_.Grid.numeroDeLinhas();
        inicios_.push_back({0, 0});
        double y = inicioDoCorpo_;
        for (int linha = 0; linha < linhas; ++linha) {
            const int total = linhasDeTexto(linha);
            for (int feitas = 0; feitas < total; feitas += porPagina) {
                const double altura = alturaDe(std::min(total - feitas, porPagina));
                if (y + altura > fimDoCorpo_ && y > inicioDoCorpo_) {
                    inicios_.push_back({linha, feitas});
                    y = inicioDoCorpo_;
                }
                y += altura;
            }
            relatar(andamento, linha + 1, linhas);
        }
        if (y + alturaDoSumario_ > fimDoCorpo_)
            inicios_.push_back({linhas, 0});
        inicios_.push_back({linhas, 0});
    }

    /// Writes a row's lines of text from `inicio.texto` up to `fim`, and returns their height.
    double escreverLinha(Pagina& pagina, double y, Lugar inicio, int fim) const {
        const double altura = alturaDe(fim - inicio.texto);
        for (const Faixa& faixa : faixas_) {
            const QString texto = celula(inicio.linha, faixa).trimmed();
            const auto trechos = metrica_.quebrar(texto, faixa.largura);
            for (int i = inicio.texto; i < std::min<int>(fim, std::ssize(trechos)); ++i) {
                const double topo = y + kFolga + (i - inicio.texto) * metrica_.alturaDaLinha();
                pagina.escreverEm(faixa.areaDe(metrica_.largura(trechos[i]), topo), trechos[i].toString(), lista_.fonte,
                                  metrica_, faixa.alinhamento);
            }
            pagina.caixas.push_back({.area = {faixa.esquerda, y + altura, faixa.largura, 0},
                                     .borda = lista_.desenho.corDasDivisas,
                                     .espessura = 4});
        }
        return altura;
    }

    void escreverRodape(Pagina& pagina, int numero) const {
        const double y = fimDoCorpo_ + 3 * kFolga;
        pagina.caixas.push_back({QRectF(0, fimDoCorpo_ + kFolga, area_.width(), 0)});
        pagina.textos.push_back({{60, y}, "Emitido em " + dataEHoraLongas(emissao_), fonteDoRodape_});
        pagina.escreverEm({area_.width() - 2650, y, 2595, 0},
                          QString("Página atual: %1 de %2").arg(numero + 1).arg(paginas()), fonteDoRodape_,
                          metricaDoRodape_, Qt::AlignRight);
        if (deixadas_ > 0) {
            const QString aviso = deixadas_ == 1 ? QString("1 coluna não coube na página")
                                                 : QString("%1 colunas não couberam na página").arg(deixadas_);
            pagina.textos.push_back({{60, y + metricaDoRodape_.alturaDaLinha()}, aviso, fonteDoRodape_});
        }
    }

    ListaImpressa lista_;
    QDateTime emissao_;
    Papel papel_;
    QRectF area_;
    std::vector<Faixa> faixas_;
    int deixadas_ = 0;
    Metrica metrica_;
    Fonte fonteDoRodape_{8.4};
    Metrica metricaDoRodape_{fonteDoRodape_};
    double fimDoCorpo_;
    double inicioDoCorpo_ = 0;
    double alturaDoSumario_ = 0;
    Pagina cabecalho_;
    Pagina sumario_;
    /// Where each page begins, and where the last one ends.
    std::vector<Lugar> inicios_;
};

} // namespace

ListaImpressa rlt_ListView() {
    return {.lblsumario1 = kAviso,
            .lblsumario2 = QString("Visite nosso site: ") + kSiteDoProduto,
            .desenho = {.fonteDoTitulo = {8.4, true, true, false, "Arial Black"},
                        .fonteDasLinhas = {8.4},
                        .fonteDoSumario = {8.4, true},
                        .topoDoFiltro = 480,
                        .topoDosTitulos = 960,
                        .fundoDosTitulos = QColor(224, 224, 224),
                        .corDasDivisas = Qt::darkGray,
                        .alturaDoRodape = 852}};
}

ListaImpressa rlt_impressao() {
    return {.lblsumario1 = kAviso + " - " + kSiteDoProduto,
            .orientacao = QPageLayout::Landscape,
            .margens = {4, 1, 2, 1},
            .visualizar = true,
            .desenho = {.fonteDoTitulo = {14.4, true, true, false, "Arial Black"},
                        .fonteDasLinhas = {9.6},
                        .fonteDoSumario = {8.4, true},
                        .topoDoFiltro = 480,
                        .topoDosTitulos = 1560,
                        .fundoDosTitulos = Qt::transparent,
                        .corDasDivisas = Qt::blue,
                        .alturaDoRodape = 876}};
}

Documento paginar(const ListaImpressa& lista, const QDateTime& emissao, const Andamento& andamento) {
    if (lista.Grid.vazia())
        throw FalhaDeImpressao(FalhaDeImpressao::SemRegistros, "Não há registros a imprimir");
    const auto paginador = std::make_shared<const Paginador>(lista, emissao, andamento);
    return {lista.Titulo, paginador->papel(), paginador->paginas(),
            [paginador](int numero) { return paginador->pagina(numero); }};
}

} // namespace orvalis
