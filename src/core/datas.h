#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <string_view>

namespace orvalis {

/// A day packed as the number yyyymmdd: small, and ordered like the dates. Zero is "no date".
struct Dia {
    qint32 numero = 0;

    static Dia de(QDate data);
    /// From the stored "yyyy/mm/dd"; no date for any other text.
    static Dia ler(std::string_view gravado);

    bool valido() const { return numero != 0; }
    int ano() const { return numero / 10000; }
    int mes() const { return numero / 100 % 100; }
    QDate data() const { return {ano(), mes(), numero % 100}; }
    /// "dd/mm/yyyy", or empty.
    QString texto() const;
    /// "yyyy/mm/dd", or empty.
    QString gravado() const;

    friend auto operator<=>(Dia, Dia) = default;
};

/// The day, the month or the year around a date.
enum class Abrangencia { Dia, Mes, Ano };

/// Both ends included. Reversed ends select nothing.
struct Periodo {
    QDate inicio;
    QDate fim;

    static Periodo dia(QDate data) { return {data, data}; }
    static Periodo mes(QDate data);
    static Periodo ano(QDate data);
    static Periodo de(Abrangencia abrangencia, QDate data) {
        return abrangencia == Abrangencia::Dia ? dia(data) : abrangencia == Abrangencia::Mes ? mes(data) : ano(data);
    }
    static Periodo ate(QDate data) { return {QDate(1, 1, 1), data}; }

    /// Last day minus first day.
    qint64 dias() const { return inicio.daysTo(fim); }
    bool contem(Dia dia) const { return Dia::de(inicio) <= dia && dia <= Dia::de(fim); }
};

/// "dd/mm/yyyy".
QString textoDaData(QDate data);
/// "yyyy/mm/dd".
QString dataGravada(QDate data);
/// A stored date as "dd/mm/yyyy"; a text that is no date comes back unchanged.
QString exibirDataGravada(const QString& gravada);
/// Reads day/month/year with a year of four digits.
std::optional<QDate> lerData(const QString& texto);
/// The same, throwing Falha for a text that is no date.
QDate dataDigitada(const QString& texto);

/// "janeiro" for 1.
QString nomeDoMes(int mes);
/// "terça-feira, 10 de março de 2026".
QString dataLonga(QDate data);
/// "09:05:00".
QString horaLonga(QTime hora);
/// The long date, " às " and the long time.
QString dataEHoraLongas(const QDateTime& momento);

/// The program's only source of the time, so that tests can stop it.
class Relogio {
public:
    QDateTime agora() const { return parado_ ? *parado_ : QDateTime::currentDateTime(); }
    void parar(const QDateTime& momento) { parado_ = momento; }

private:
    std::optional<QDateTime> parado_;
};

} // namespace orvalis
