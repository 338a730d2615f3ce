/*
 * Converts dates between QDate, the packed Dia and their shown and stored texts. What is no date
 * becomes Dia zero, which is written as an empty text, so formatting needs no error path; only
 * dataDigitada throws, on the empty result of lerData.
 */
#include "core/datas.h"

#include "core/falha.h"

#include <QLocale>
#include <QRegularExpression>
#include <chrono>

namespace orvalis {
namespace {

QLocale brasil() {
    return {QLocale::Portuguese, QLocale::Brazil};
}

/// Writes the eight digits of `numero`, the last one first, to the places given. Lists format dates by the
/// hundred thousand, which is too many for QDate::toString.
QString distribuir(qint32 numero, std::initializer_list<int> lugares) {
    if (numero == 0)
        return {};
    QString texto(10, '/');
    QChar* letras = texto.data();
    // For 20260310 and the places 1, 0, 4, 3, 9, 8, 7, 6, the digits 0 and 1 make "10", 3 and 0
    // make "03", and 6, 2, 0, 2 make "2026": "10/03/2026". Places 2 and 5 keep their slashes.
    for (const int lugar : lugares) {
        letras[lugar] = QChar(u'0' + numero % 10);
        numero /= 10;
    }
    return texto;
}

} // namespace

Dia Dia::de(QDate data) {
    // Other years would not fit the four digits that the texts have for them.
    if (!data.isValid() || data.year() < 1 || data.year() > 9999)
        return {};
    return {data.year() * 10000 + data.month() * 100 + data.day()};
}

Dia Dia::ler(std::string_view gravado) {
    if (gravado.size() != 10 || gravado[4] != '/' || gravado[7] != '/')
        return {};
    Dia dia;
    for (const int lugar : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (gravado[lugar] < '0' || gravado[lugar] > '9')
            return {};
        dia.numero = dia.numero * 10 + (gravado[lugar] - '0');
    }
    const auto data = std::chrono::year(dia.ano()) / dia.mes() / (dia.numero % 100);
    // ok() refuses days such as 2026/02/30 but accepts year 0, which needs its own test.
    return dia.ano() > 0 && data.ok() ? dia : Dia{};
}

QString Dia::texto() const {
    return distribuir(numero, {1, 0, 4, 3, 9, 8, 7, 6});
}

QString Dia::gravado() const {
    return distribuir(numero, {9, 8, 6, 5, 3, 2, 1, 0});
}

Periodo Periodo::mes(QDate data) {
    return {QDate(data.year(), data.month(), 1), QDate(data.year(), data.month(), data.daysInMonth())};
}

Periodo Periodo::ano(QDate data) {
    return {QDate(data.year(), 1, 1), QDate(data.year(), 12, 31)};
}

QString textoDaData(QDate data) {
    return Dia::de(data).texto();
}

QString dataGravada(QDate data) {
    return Dia::de(data).gravado();
}

QString exibirDataGravada(const QString& gravada) {
    const Dia dia = Dia::ler(gravada.toStdString());
    return dia.valido() ? dia.texto() : gravada;
}

std::optional<QDate> lerData(const QString& texto) {
    static const QRegularExpression forma(R"(\A\s*([0-9]{1,2})/([0-9]{1,2})/([1-9][0-9]{3})\s*\z)");
    const auto partes = forma.match(texto);
    // Without a match the captures are empty and read as 0, which makes an invalid date, just as
    // 31/02/2026 does.
    const QDate data(partes.captured(3).toInt(), partes.captured(2).toInt(), partes.captured(1).toInt());
    return data.isValid() ? std::optional(data) : std::nullopt;
}

QDate dataDigitada(const QString& texto) {
    const auto data = lerData(texto);
    if (!data)
        throw Falha("\"" + texto + "\" não é uma data válida.");
    return *data;
}

QString nomeDoMes(int mes) {
    return brasil().monthName(mes);
}

QString dataLonga(QDate data) {
    // The quotes keep the "d" of "de" from being read as the day.
    return brasil().toString(data, "dddd, d 'de' MMMM 'de' yyyy");
}

QString horaLonga(QTime hora) {
    return hora.toString("HH:mm:ss");
}

QString dataEHoraLongas(const QDateTime& momento) {
    return dataLonga(momento.date()) + " às " + horaLonga(momento.time());
}

} // namespace orvalis
