#include "lists/resumos.h"

#include "core/resumo_de_caixa.h"
#include "core/totais.h"
#include "output/impressora.h"

namespace orvalis {

QString totaisDeLancamentos(const Lado& lado, const Registros& lancamentos) {
    const Totais totais = totalizar(lancamentos);
    const auto texto = [&](const Soma& soma) { return lancamentos.empty() ? "0" : soma.valor.emReais(); };
    const QString modelo =
        lado.escolher("%1 cadastros  -  Total de despesas: %2  -  Total pago: %3  -  Total pendente: %4",
                      "%1 cadastrados  -  Total de lucros: %2  -  Total recebido: %3  -  Total pendente: %4");
    return modelo.arg(QString::number(lancamentos.size()), texto(totais.todos), texto(totais.concluidos),
                      texto(totais.pendentes));
}

QString totaisDeMovimentos(const Registros& movimentos) {
    const TotaisDeMovimentos totais = totalizarMovimentos(movimentos);
    const auto texto = [](const Soma& soma) {
        return QString("%1 (%2 cad.)").arg(soma.valor.emReais()).arg(soma.quantidade);
    };
    return QString("Depósitos: %1 - Retiradas: %2 - Transferência: %3")
        .arg(texto(totais.depositos), texto(totais.retiradas), texto(totais.transferencias));
}

Documento contasImpressas(const std::vector<Saldo>& saldos, const Identidade& identidade) {
    Impressora impressora(identidade);
    impressora.linha(kTituloDasContas);
    // An account, a block of the summary and the closing rule with the footer are each read as one, so none of
    // them is split by the foot of a page.
    for (const Saldo& saldo : saldos) {
        impressora.junto([&] {
            impressora.linhas({"Caixa/Banco: " + saldo.conta.nome, "Saldo: " + saldo.atual().emReais(),
                               "Informações: " + saldo.conta.informacoes,
                               "Saldo (inicial): " + saldo.conta.saldo.emReais()});
        });
    }
    impressora.linhasEmBlocos(QStringList{"", "RESUMO DE CAIXA"} + resumoDeCaixa(saldos).split('\n') << "");
    impressora.junto([&] {
        impressora.linhaDeRegua('-');
        impressora.rodaperelatorio();
    });
    return std::move(impressora).concluir(kTituloDasContas);
}

} // namespace orvalis
