#include "output/impressora.h"

namespace orvalis {
namespace {

/// Arial's average character, in ems.
constexpr double kLetraMedia = 0.44;
/// With less room than this, a long text continues at the left edge and not under its own start.
constexpr double kMenorColuna = 1200;

} // namespace

Impressora::Impressora(Identidade identidade, Papel papel)
    : identidade_(std::move(identidade)), papel_(papel), area_(papel.area()) {}

const Metrica& Impressora::metrica() {
    for (const auto& [medida, metrica] : metricas_) {
        if (medida == fonte)
            return metrica;
    }
    return metricas_.emplace_back(fonte, Metrica(fonte)).second;
}

void Impressora::registrar(const QString& texto) {
    paginas_.back().textos.push_back({area_.topLeft() + QPointF(x, y), texto, fonte});
    x += larguraDoTexto(texto);
    fimDaLinha_ = {x, y};
}

void Impressora::terminarLinha() {
    x = 0;
    y += alturaDaLinha();
}

void Impressora::escreverParagrafo(QStringView texto) {
    if (largura() - x < kMenorColuna && x + metrica().largura(texto.trimmed()) > largura())
        terminarLinha();
    const double recuo = x;
    while (!texto.isEmpty()) {
        const QString linha = metrica().proximaLinha(texto, largura() - recuo).toString();
        // Only an amount is wider than its room, since it is never broken: it takes the room that it lacks from the
        // left, where this line is free there, or else from the next line.
        const double larguraDaLinha = metrica().largura(QStringView(linha).trimmed());
        const double inicio = recuo + larguraDaLinha > largura() ? std::max(largura() - larguraDaLinha, 0.0) : recuo;
        const double ocupado = fimDaLinha_.y() == y ? fimDaLinha_.x() : 0;
        if (inicio < recuo && ocupado > 0 && inicio < ocupado + kLetraMedia * fonte.pontos * 20)
            terminarLinha();
        if (y + alturaDaLinha() > limite()) {
            const Fonte emUso = fonte;
            virarPagina();
            fonte = emUso;
        }
        x = inicio;
        registrar(linha);
        if (!texto.isEmpty())
            terminarLinha();
    }
}

void Impressora::escrever(const QString& texto) {
    QStringView resto = texto;
    for (qsizetype quebra; (quebra = resto.indexOf(u'\n')) >= 0; resto = resto.sliced(quebra + 1)) {
        escreverParagrafo(resto.first(quebra));
        terminarLinha();
    }
    escreverParagrafo(resto);
}

void Impressora::linha(const QString& texto) {
    escrever(texto);
    terminarLinha();
}

void Impressora::linhas(const QStringList& textos) {
    for (const QString& texto : textos)
        linha(texto);
}

void Impressora::linhasEmBlocos(const QStringList& textos) {
    QStringList bloco;
    for (const QString& texto : textos) {
        bloco << texto;
        if (texto == "." || texto.isEmpty()) {
            // `junto` may print the block twice, so it is emptied only afterwards.
            junto([&] { linhas(bloco); });
            bloco.clear();
        }
    }
    junto([&] { linhas(bloco); });
}

void Impressora::tab(int coluna) {
    const double inicio = std::max(coluna - 1, 0) * kLetraMedia * fonte.pontos * 20;
    if (x > inicio)
        terminarLinha();
    x = inicio;
}

void Impressora::colunas(const std::vector<Trecho>& trechos) {
    for (const auto& [coluna, texto] : trechos) {
        tab(coluna);
        escrever(texto);
    }
    terminarLinha();
}

void Impressora::regua(QChar letra, int maximo) {
    const int cabem = static_cast<int>((largura() - x) / larguraDoTexto(letra) - 1e-6);
    escrever(QString(std::clamp(cabem, 0, maximo), letra));
}

void Impressora::linhaDeRegua(QChar letra, int maximo) {
    regua(letra, maximo);
    terminarLinha();
}

void Impressora::anexar(const Pagina& trecho) {
    paginas_.back().anexar(trecho, area_.topLeft());
}

void Impressora::novaPagina() {
    paginas_.emplace_back();
    x = y = 0;
    fimDaLinha_ = {};
}

void Impressora::junto(const std::function<void()>& bloco) {
    const size_t paginas = paginas_.size();
    const Pagina& pagina = paginas_.back();
    const std::array itens{pagina.textos.size(), pagina.caixas.size(), pagina.desenhos.size()};
    const Fonte inicial = fonte;
    const double inicio = y;
    bloco();
    // A block that fails to fit from the upper quarter is longer than a page is worth wasting on.
    if (paginas_.size() == paginas || inicio < limite() / 4)
        return;

    paginas_.resize(paginas);
    paginas_.back().textos.resize(itens[0]);
    paginas_.back().caixas.resize(itens[1]);
    paginas_.back().desenhos.resize(itens[2]);
    fonte = inicial;
    virarPagina();
    fonte = inicial;
    bloco();
}

void Impressora::verificarpagina() {
    if (y >= altura() - 2500)
        novaPagina();
}

void Impressora::rodaperelatorio() {
    junto([this] {
        tab(0);
        linhas({identidade_.gerado(), "", identidade_.nome, identidade_.slogan});
    });
}

Documento Impressora::concluir(const QString& titulo) && {
    const auto paginas = std::make_shared<const std::vector<Pagina>>(std::move(paginas_));
    return {titulo, papel_, static_cast<int>(paginas->size()), [paginas](int pagina) { return (*paginas)[pagina]; }};
}

} // namespace orvalis
