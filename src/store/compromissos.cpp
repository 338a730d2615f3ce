#include "store/compromissos.h"

#include "core/ordenacao.h"

#include <algorithm>
#include <string>

namespace orvalis {
namespace {

const QString kSelecao = QStringLiteral("SELECT rowid, data, hora, Titulo, local, descricao FROM compromisso");
const QString kDaLinha = QStringLiteral(" WHERE rowid = ? AND ifnull(Titulo, '') = ?");

Compromisso compromissoDe(const Consulta& linha) {
    return {linha.inteiro(0), linha.texto(1), linha.texto(2), linha.texto(3), linha.texto(4), linha.texto(5)};
}

/// Decodes a column, sharing the text of the row before where it is the same: hours and places often are.
class Coluna {
public:
    QString texto(std::string_view utf8) {
        if (!utf8.data())
            return {};
        if (!anterior_.isNull() && utf8 == bytes_)
            return anterior_;
        bytes_.assign(utf8);
        anterior_ = QString::fromUtf8(utf8.data(), std::ssize(utf8));
        return anterior_;
    }

private:
    std::string bytes_;
    QString anterior_;
};

} // namespace

std::vector<Compromisso> lerCompromissos(Banco& banco, std::optional<Periodo> periodo, OrdemDaAgenda ordem) {
    // No list shows the description.
    const QString selecao = QStringLiteral("SELECT rowid, data, hora, Titulo, local FROM compromisso");
    Consulta linha = periodo ? banco.consultar(selecao + " WHERE data BETWEEN ? AND ? ORDER BY rowid",
                                               {dataGravada(periodo->inicio), dataGravada(periodo->fim)})
                             : banco.consultar(selecao + " ORDER BY rowid");
    std::vector<Compromisso> compromissos;
    // Where every date is a stored date or none, their numbers stand in for them, in the same order.
    std::vector<qint64> dias;
    bool gravadas = true;
    Coluna datas, horas, locais;
    while (linha.proxima()) {
        const std::string_view data = linha.utf8(1);
        const Dia dia = Dia::ler(data);
        gravadas = gravadas && (dia.valido() || data.empty());
        if (gravadas)
            dias.push_back(dia.numero);
        compromissos.push_back({linha.inteiro(0), datas.texto(data), horas.texto(linha.utf8(2)), linha.texto(3),
                                locais.texto(linha.utf8(4))});
    }
    if (ordem == OrdemDaAgenda::DeCadastro)
        return compromissos;
    if (gravadas) {
        // As "ORDER BY data, rowid" of rows read in rowid order. The engine's sorter copies whole rows and would take
        // longer than the reading; so would comparing the texts here.
        reordenar(compromissos, ordemDosNumeros(dias, Sentido::Crescente));
    } else {
        // A date typed by hand in another form goes where its text falls among the stored ones.
        ordenarPorTexto(compromissos, &Compromisso::data, Sentido::Crescente);
    }
    return compromissos;
}

std::optional<Compromisso> relerCompromisso(Banco& banco, const Compromisso& c) {
    Consulta linha = banco.consultar(kSelecao + kDaLinha, {c.linha, c.Titulo});
    return linha.proxima() ? std::optional(compromissoDe(linha)) : std::nullopt;
}

void inserirCompromisso(Banco& banco, const Compromisso& c) {
    banco.inserir("INSERT INTO compromisso (data, hora, Titulo, local, descricao) VALUES (?, ?, ?, ?, ?)",
                  {c.data, c.hora, c.Titulo, c.local, c.descricao});
}

void alterarCompromisso(Banco& banco, const Compromisso& lido, const Compromisso& c) {
    Transacao transacao(banco);
    conferirLido(relerCompromisso(banco, lido), lido);
    banco.alterar("UPDATE compromisso SET data = ?, hora = ?, local = ?, descricao = ?" + kDaLinha,
                  {c.data, c.hora, c.local, c.descricao, lido.linha, lido.Titulo});
    transacao.confirmar();
}

void removerCompromisso(Banco& banco, const Compromisso& listado) {
    Transacao transacao(banco);
    const auto comoListado = [](Compromisso atual, const Compromisso& listado) {
        atual.descricao = listado.descricao;
        return atual == listado;
    };
    conferirLido(relerCompromisso(banco, listado), listado, comoListado);
    banco.executar("DELETE FROM compromisso" + kDaLinha, {listado.linha, listado.Titulo});
    transacao.confirmar();
}

} // namespace orvalis
