/*
 * Restores and saves column widths and places through an INI file, with widths under the column's
 * key and places numbered from 1 under its logical index. Loading checks each value by itself, so
 * one bad entry does not spoil the rest.
 */
#include "lists/arquivo_de_colunas.h"

#include "platform/ini.h"

#include <QHeaderView>
#include <QLocale>
#include <cmath>
#include <map>

namespace orvalis {
namespace {

constexpr char kTamanho[] = "TAMANHO";
constexpr char kPosicao[] = "POSICAO";
/// Wider than any screen.
constexpr double kMaiorLargura = 500'000;

QString chaveDaPosicao(int coluna) {
    return "posicao" + QString::number(coluna + 1);
}

// Reads a decimal comma, as textoDaLargura writes it. Both limits are allowed.
std::optional<double> lerNumero(const QString& texto, double minimo, double maximo) {
    bool legivel = false;
    const double numero = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(texto, &legivel);
    return legivel && numero >= minimo && numero <= maximo ? std::optional(numero) : std::nullopt;
}

QString textoDaLargura(double twips) {
    // Seven significant digits of a float, with a comma: 1319.8111 is written as "1319,811".
    return QString::number(static_cast<float>(twips), 'g', 7).replace('.', ',');
}

} // namespace

void ArquivoDeColunas::carregar(Lista& lista) {
    const ArquivoIni ini(caminho_);
    const int colunas = static_cast<int>(chaves_.size());
    // Sorted by place. Two columns that claim the same place are both kept, and moved in turn.
    std::multimap<int, int> colunaDoLugar;
    for (int coluna = 0; coluna < colunas; ++coluna) {
        if (const auto largura = lerNumero(ini.LerIni(kTamanho, chaves_[coluna], {}), 0, kMaiorLargura))
            lista.definirLargura(coluna, *largura);
        const QString posicao = ini.LerIni(kPosicao, chaveDaPosicao(coluna), QString::number(coluna + 1));
        // The text is rounded and made zero-based: "3" gives place 2. A place outside 1 to the
        // number of columns is dropped, so moveSection gets a valid target.
        if (const auto lugar = lerNumero(posicao, 1, colunas))
            colunaDoLugar.emplace(static_cast<int>(std::lrint(*lugar)) - 1, coluna);
    }
    // Filling the places from the left, no move disturbs an earlier one.
    QHeaderView* titulos = lista.horizontalHeader();
    for (const auto& [lugar, coluna] : colunaDoLugar)
        titulos->moveSection(titulos->visualIndex(coluna), lugar);
    carregado_ = true;
}

void ArquivoDeColunas::salvar(const Lista& lista) const {
    if (!carregado_)
        return;
    ArquivoIni ini(caminho_);
    for (int coluna = 0; coluna < chaves_.size(); ++coluna) {
        const int lugar = lista.horizontalHeader()->visualIndex(coluna);
        ini.GravarIni(kTamanho, chaves_[coluna], textoDaLargura(lista.grade().colunas[coluna].largura));
        ini.GravarIni(kPosicao, chaveDaPosicao(coluna), QString::number(lugar + 1));
    }
    ini.salvar();
}

} // namespace orvalis
