/*
 * Compares the totals of two years or two months of one side and words them as three sections:
 * each period, then their differences. Every period is loaded and totalled on its own, and one
 * table of indicators then drives all the sections, so their lines come in the same order. The
 * plain text of a section is written first and its HTML is made from it.
 */
#include "analysis/comparacao.h"

#include "core/sinal_na_frente.h"
#include "core/totais.h"
#include "frame/progresso.h"

namespace orvalis {
namespace {

/// A line of a summary: how many entries one part of the totals has, or what they are worth.
struct Indicador {
    const char* rotulo;
    // A pointer to a member, so that one table can be applied to the totals of either period.
    Soma Totais::*parte;
    bool emDinheiro;

    QString de(const Soma& soma) const {
        return emDinheiro ? comSinalNaFrente(soma.valor) : QString::number(soma.quantidade);
    }
};

// The "%1" becomes the side's noun. The order is that of the printed lines, and secaoDasDiferencas
// counts on there being six: it breaks the HTML of a year before index 3, so a line added here
// moves the halfway point.
constexpr Indicador kIndicadores[] = {
    {"Total de %1 cadastradas: ", &Totais::todos, false},
    {"Valor total de %1: ", &Totais::todos, true},
    {"Total de %1 pendentes: ", &Totais::pendentes, false},
    {"Valor total de %1 pendentes: ", &Totais::pendentes, true},
    {"Total de %1 concluídas: ", &Totais::concluidos, false},
    {"Valor total de %1 concluídas: ", &Totais::concluidos, true},
};

struct Apuracao {
    PeriodoEscolhido periodo;
    Totais totais;
};

QString assunto(const Lado& lado) {
    return lado.escolher("despesas", "receitas");
}

// The later period comes first: 5 entries worth 300 after 8 worth 500 give -3 and -200.
Soma diferenca(const Soma& depois, const Soma& antes) {
    return {depois.quantidade - antes.quantidade, depois.valor - antes.valor};
}

Apuracao apurar(Contexto& ctx, const Lado& lado, const PeriodoEscolhido& periodo) {
    const QString qual = periodo.unidade() + " de " + periodo.texto();
    // Both byte arrays are named because carregar gets bare pointers into them, which must stay
    // valid until it returns.
    const QByteArray titulo = QString("Carregando " + qual).toUtf8();
    const QByteArray texto = QString("Aguarde enquanto o software carrega todos os dados do " + qual).toUtf8();
    const Filtro filtro = Filtro(lado.tabela).entre(periodo.periodo());
    // The settled part that this returns is replaced below by all less pending: 10 entries with 4
    // pending leave 6.
    Totais totais =
        totalizar(carregar(ctx, filtro, {titulo.data(), texto.data()}), RegraDoEstatus::IgnorandoMaiusculas);
    // Here whatever is not pending is settled, an unknown status included.
    totais.concluidos = diferenca(totais.todos, totais.pendentes);
    return {periodo, totais};
}

Resumo::Secao secaoDoPeriodo(const Lado& lado, const Apuracao& apuracao) {
    QStringList linhas;
    for (const Indicador& indicador : kIndicadores)
        linhas << QString::fromUtf8(indicador.rotulo).arg(assunto(lado)) +
                      indicador.de(apuracao.totais.*indicador.parte);
    // A blank line parts the indicators. The text is escaped before its line breaks become tags,
    // or the tags would be escaped too.
    const QString texto = linhas.join("\n\n");
    return {QString("Resumo do %1 de: %2").arg(apuracao.periodo.unidade(), apuracao.periodo.texto()), texto,
            html(texto).replace('\n', "<br>")};
}

// The unit is taken from the first period and used for both, so the two must be of the same kind.
QString legendaDasDiferencas(const PeriodoEscolhido& primeiro, const PeriodoEscolhido& segundo) {
    return QString("Comparação entre o %1 de %2 e o %1 de %3")
        .arg(primeiro.unidade(), primeiro.texto(), segundo.texto());
}

QString blocoDaDiferenca(const Lado& lado, const Indicador& indicador, const Apuracao& primeira,
                         const Apuracao& segunda) {
    const Soma& antes = primeira.totais.*indicador.parte;
    const Soma& depois = segunda.totais.*indicador.parte;
    // With 8 entries in the first period and 5 in the second, the block shows both figures and
    // ends in "Diferença de -3 cadastros". All values go into one arg call, so a "%" within one of
    // them is not taken for a placeholder.
    return QString::fromUtf8(indicador.rotulo).arg(assunto(lado)) +
           QString("%1 de %2 (%3) - %1 de: %4 (%5)")
               .arg(primeira.periodo.unidade(), primeira.periodo.texto(), indicador.de(antes), segunda.periodo.texto(),
                    indicador.de(depois)) +
           "\nDiferença de " + indicador.de(diferenca(depois, antes)) +
           QString::fromUtf8(indicador.emDinheiro ? "" : " cadastros");
}

Resumo::Secao secaoDasDiferencas(const Lado& lado, const Apuracao& primeira, const Apuracao& segunda) {
    // Only the caption is set here; the text and the markup grow together, block by block.
    Resumo::Secao secao{legendaDasDiferencas(primeira.periodo, segunda.periodo)};
    for (size_t i = 0; i < std::size(kIndicadores); ++i) {
        if (i > 0) {
            secao.texto += "\n\n";
            // The HTML source of a year is broken once, halfway; that of a month before every block.
            secao.marcacao += QString::fromUtf8(!primeira.periodo.anual() || i == 3 ? "\n\n<br><br>" : "<br><br>");
        }
        const QString bloco = blocoDaDiferenca(lado, kIndicadores[i], primeira, segunda);
        secao.texto += bloco;
        secao.marcacao += html(bloco).replace('\n', "<br>");
    }
    return secao;
}

Resumo resumoCom(const Lado& lado, bool anual, std::vector<Resumo::Secao> secoes) {
    return {anual ? Resumo::Tipo::Anos : Resumo::Tipo::Meses,
            QString("Comparação de %1 entre %2").arg(assunto(lado), QString::fromUtf8(anual ? "anos" : "meses")),
            std::move(secoes)};
}

} // namespace

Resumo comparar(Contexto& ctx, const Lado& lado, const PeriodoEscolhido& primeiro, const PeriodoEscolhido& segundo) {
    const Apuracao primeira = apurar(ctx, lado, primeiro);
    const Apuracao segunda = apurar(ctx, lado, segundo);
    return resumoCom(
        lado, primeiro.anual(),
        {secaoDoPeriodo(lado, primeira), secaoDoPeriodo(lado, segunda), secaoDasDiferencas(lado, primeira, segunda)});
}

// It has as many sections as a real comparison, because the window reads a caption from each by
// index.
Resumo comparacaoEmBranco(const Lado& lado, const PeriodoEscolhido& atual) {
    const QString legenda = QString("Resumo do %1 de %2").arg(atual.unidade(), atual.texto());
    return resumoCom(lado, atual.anual(), {{legenda}, {legenda}, {legendaDasDiferencas(atual, atual)}});
}

} // namespace orvalis
