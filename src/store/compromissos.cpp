#include "store/compromissos.h"

namespace orvalis {
namespace {

const QString kSelecao = QStringLiteral("SELECT rowid, data, hora, Titulo, local, descricao FROM compromisso");
const QString kDaLinha = QStringLiteral(" WHERE rowid = ? AND ifnull(Titulo, '') = ?");

Compromisso compromissoDe(const Consulta& linha) {
    return {linha.inteiro(0), linha.texto(1), linha.texto(2), linha.texto(3), linha.texto(4), linha.texto(5)};
}

} // namespace

std::vector<Compromisso> lerCompromissos(Banco& banco, std::optional<Periodo> periodo, OrdemDaAgenda ordem) {
    const QString emOrdem = ordem == OrdemDaAgenda::PorData ? " ORDER BY data, rowid" : " ORDER BY rowid";
    Consulta linha = periodo ? banco.consultar(kSelecao + " WHERE data BETWEEN ? AND ?" + emOrdem,
                                               {dataGravada(periodo->inicio), dataGravada(periodo->fim)})
                             : banco.consultar(kSelecao + emOrdem);
    std::vector<Compromisso> compromissos;
    while (linha.proxima())
        compromissos.push_back(compromissoDe(linha));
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
