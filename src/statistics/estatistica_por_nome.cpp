/*
 * Builds the table and the closing line of a statistic by name, both from the same names and the
 * same TotaisPorNome. The table keeps every name it is given, while the summary first reduces them
 * to distinct ones.
 */
#include "statistics/estatistica_por_nome.h"

#include <QSet>

namespace orvalis {
namespace {

struct Linha {
    int numero;
    QString nome;
    Totais totais;
};

// The member pointer picks which Soma of the row the column shows, as the count followed by the
// amount in brackets.
ColunaDe<Linha> colunaDeSoma(const char* titulo, double largura, Soma Totais::*parte) {
    const auto texto = [parte](const Linha& linha) {
        const Soma& soma = linha.totais.*parte;
        return QString("%1 (R$ %2)").arg(soma.quantidade).arg(soma.valor.texto());
    };
    return {QString::fromUtf8(titulo), largura, texto, Qt::AlignRight};
}

} // namespace

Grade gradePorNome(const ListaDeNomes& lista, const QStringList& nomes, const TotaisPorNome& totais) {
    std::vector<Linha> linhas;
    // The ID is the row's position, counted from 1, and a repeated name gets a row of its own with
    // the same totals.
    for (const QString& nome : nomes)
        linhas.push_back({static_cast<int>(linhas.size()) + 1, nome, totais.de(nome)});
    const auto& [doNome, pendentes, pagas, total] = lista.titulos;
    return Grade::de(
        std::move(linhas),
        std::vector<ColunaDe<Linha>>{{"ID", 500, [](const Linha& linha) { return QString::number(linha.numero); }},
                                     {QString::fromUtf8(doNome), 3340, &Linha::nome},
                                     colunaDeSoma(pendentes, 2140, &Totais::pendentes),
                                     colunaDeSoma(pagas, 1840, &Totais::concluidos),
                                     colunaDeSoma(total, 1940, &Totais::todos)});
}

QString resumoPorNome(const TextosDoResumo& textos, const QStringList& nomes, const TotaisPorNome& totais) {
    // Two spellings that dobrar makes equal, with entries worth 100, add 100 and not 200. Without
    // names the sums stay those of a new Totais.
    QSet<QString> distintos;
    for (const QString& nome : nomes)
        distintos.insert(dobrar(nome));
    Totais geral;
    for (const QString& nome : distintos)
        geral += totais.de(nome);
    return QString::fromUtf8(textos.total) + geral.todos.valor.texto() + QString::fromUtf8(textos.concluido) +
           geral.concluidos.valor.texto() + " - Total pendente: R$ " + geral.pendentes.valor.texto();
}

} // namespace orvalis
