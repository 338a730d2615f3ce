#include "store/compromissos.h"

#include <algorithm>

namespace orvalis {
namespace {

const QString kSelecao = QStringLiteral("SELECT rowid, data, hora, Titulo, local, descricao FROM compromisso");
const QString kDaLinha = QStringLiteral(" WHERE rowid = ? AND ifnull(Titulo, '') = ?");

Compromisso compromissoDe(const Consulta& linha) {
    return {linha.inteiro(0), linha.texto(1), linha.texto(2), linha.texto(3), linha.texto(4), linha.texto(5)};
}

/// "yyyy/mm/dd" as the number yyyymmdd, an empty text as 0; nothing for any other text.
std::optional<qint64> chaveDaData(const QString& data) {
    if (data.isEmpty())
        return 0;
    if (data.size() != 10 || data[4] != '/' || data[7] != '/')
        return std::nullopt;
    qint64 chave = 0;
    for (const qsizetype i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (data[i] < '0' || data[i] > '9')
            return std::nullopt;
        chave = chave * 10 + data[i].digitValue();
    }
    return chave;
}

/// As "ORDER BY data, rowid" of rows read in rowid order. The engine's sorter copies whole rows and would take longer
/// than the reading; so does comparing the texts here. Where every date has its stored form, numbers stand in for
/// them, in the same order.
void ordenarPorData(std::vector<Compromisso>& compromissos) {
    std::vector<std::pair<qint64, size_t>> chaves;
    chaves.reserve(compromissos.size());
    for (size_t i = 0; i < compromissos.size(); ++i) {
        const auto chave = chaveDaData(compromissos[i].data);
        if (!chave) {
            // The column has no collation, and for these texts the order of UTF-16 units is that of the bytes.
            std::ranges::stable_sort(compromissos, {}, &Compromisso::data);
            return;
        }
        chaves.emplace_back(*chave, i);
    }
    std::ranges::sort(chaves);
    std::vector<Compromisso> ordenados;
    ordenados.reserve(compromissos.size());
    for (const auto& [chave, i] : chaves)
        ordenados.push_back(std::move(compromissos[i]));
    compromissos = std::move(ordenados);
}

} // namespace

std::vector<Compromisso> lerCompromissos(Banco& banco, std::optional<Periodo> periodo, OrdemDaAgenda ordem) {
    // No list shows the description.
    const QString selecao = QStringLiteral("SELECT rowid, data, hora, Titulo, local FROM compromisso");
    Consulta linha = periodo ? banco.consultar(selecao + " WHERE data BETWEEN ? AND ? ORDER BY rowid",
                                               {dataGravada(periodo->inicio), dataGravada(periodo->fim)})
                             : banco.consultar(selecao + " ORDER BY rowid");
    std::vector<Compromisso> compromissos;
    while (linha.proxima())
        compromissos.push_back({linha.inteiro(0), linha.texto(1), linha.texto(2), linha.texto(3), linha.texto(4)});
    if (ordem == OrdemDaAgenda::PorData)
        ordenarPorData(compromissos);
    return compromissos;
}

std::optional<Compromisso> relerCompromisso(Banco& banco, const Compromisso& c) {
    Consulta linha = banco.consultar(kSelecao + kDaLinha, {c.linha, c.Titulo});
    return linha.proxima() ? std::optional(compromissoDe(linha)) : std::nullopt;
}

void inserirCompromisso(Banco& banco, const Compromisso& c) {
    banco.executar("INSERT INTO compromisso (data, hora, Titulo, local, descricao) VALUES (?, ?, ?, ?, ?)",
                   {c.data, c.hora, c.Titulo, c.local, c.descricao});
}

void alterarCompromisso(Banco& banco, const Compromisso& c) {
    banco.alterar("UPDATE compromisso SET data = ?, hora = ?, local = ?, descricao = ?" + kDaLinha,
                  {c.data, c.hora, c.local, c.descricao, c.linha, c.Titulo});
}

void removerCompromisso(Banco& banco, const Compromisso& c) {
    banco.executar("DELETE FROM compromisso" + kDaLinha, {c.linha, c.Titulo});
}

} // namespace orvalis
