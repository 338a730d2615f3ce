/*
 * Reads the typed numbers of a series, works out its due dates and stores its entries. The dates
 * are all computed before the transaction begins, so a series that runs out of range writes
 * nothing.
 */
#include "entries/serie.h"

#include "store/registros.h"

#include <QRegularExpression>

namespace orvalis {

NumeroInicial::NumeroInicial(const QString& texto) {
    static const QRegularExpression brancos("[ \t\n]");
    // Leading zeros stay out of the capture, so they do not use up the nine digits kept below.
    static const QRegularExpression numero(R"(\A0*([0-9]*)(?:\.([0-9]{0,6}))?)");
    const auto partes = numero.match(QString(texto).remove(brancos));
    // Nine digits of days or of instalments are already far past the year 9999.
    inteiro_ = partes.captured(1).left(9).toLongLong();
    milionesimos_ = partes.captured(2).leftJustified(6, '0').toLongLong();
}

QString NumeroInicial::texto() const {
    // Adding the scale keeps the zeros in front: for 2.05, 1050000 loses its first digit and then
    // its last zeros, giving "2,05".
    QString decimais = QString::number(kEscala + milionesimos_).sliced(1);
    while (decimais.endsWith('0'))
        decimais.chop(1);
    return QString::number(inteiro_) + QString::fromUtf8(decimais.isEmpty() ? "" : ",") + decimais;
}

std::vector<QDate> SerieDeParcelas::vencimentos(QDate inicio) const {
    std::vector<QDate> datas;
    QDate data = inicio;
    for (qint64 i = 1; i <= parcelas.inteiro(); ++i) {
        // Each month steps from the one before, so a series that meets February stays on the 28th.
        if (passo == Passo::EmDias)
            data = inicio.addDays(dias.inteiro(i));
        else if (passo == Passo::Mensal || i > 1)
            data = data.addMonths(1);
        if (!Dia::de(data).valido())
            throw Falha("O vencimento da última parcela está fora do intervalo permitido.");
        datas.push_back(data);
    }
    return datas;
}

void gravarParcelas(Banco& banco, const Lado& lado, const Lancamento& modelo, const SerieDeParcelas& serie,
                    const Andamento& andamento) {
    const std::vector<QDate> vencimentos = serie.vencimentos(modelo.data);
    const QString total = serie.parcelas.texto();
    Transacao transacao(banco);
    Lancamento parcela = modelo;
    qint64 numero = 0;
    for (const QDate vencimento : vencimentos) {
        parcela.vencimento = vencimento;
        parcela.informacoes = modelo.informacoes + " - Parcela " + QString::number(++numero) + " de " + total;
        inserirLancamento(banco, lado, parcela);
        // The extra step is for the commit: three instalments report 1, 2 and 3 of 4.
        relatar(andamento, numero, std::ssize(vencimentos) + 1);
    }
    transacao.confirmar();
}

} // namespace orvalis
