/*
 * Checks the reading and showing of dates, the ordering of names and numbers, and the matching of
 * criteria. Small tables fix the rules by hand. For the large sorts, a plain stable sort over the
 * same data, by key or by value, gives the expected order, so the fast paths must agree with it in
 * both directions, ties included. The random data comes from fixed seeds, so a failure can be
 * repeated.
 */
#include "core/nomes.h"
#include "core/ordenacao.h"
#include "support/teste.h"

#include <QRandomGenerator>
#include <limits>
#include <numeric>

namespace orvalis {
namespace {

TEST(Datas, ConvertBetweenTheTypedAndTheStoredForm) {
    // Reading allows a space in front and single digits; the stored form is year first and padded
    // with zeros. The result is dereferenced at once, so this text must be readable.
    EXPECT_EQ(dataGravada(*lerData(" 5/3/2027")), "2027/03/05");
    EXPECT_EQ(exibirDataGravada("2024/02/29"), "29/02/2024");
    // Refused are days that do not exist, years that are not written with four digits or are as
    // early as 0026, and the year-first order.
    for (const char* texto : {"", "29/02/2026", "1/13/2026", "01/02/26", "01/02/0026", "2026/01/02", "1/1/20261"})
        EXPECT_FALSE(lerData(QString::fromUtf8(texto))) << texto;
    // What is not a real date in the exact stored form comes back unchanged, so old or free text
    // in such a field stays visible. "2026/1/1" counts as such a text because it is not padded.
    for (const char* texto : {"", "2026/02/29", "2026-02-01", "0000/01/01", "2026/1/1", "ontem à noite"})
        EXPECT_EQ(exibirDataGravada(QString::fromUtf8(texto)), QString::fromUtf8(texto));
}

TEST(Datas, LongFormsArePortugueseAndPeriodsInclusive) {
    EXPECT_EQ(dataEHoraLongas({QDate(2026, 3, 10), QTime(9, 5)}), "terça-feira, 10 de março de 2026 às 09:05:00");
    // Any day of the month serves to name it: from the 10th, the period reaches to the 29th of
    // this leap year and stops before 1 March.
    const Periodo fevereiro = Periodo::mes(QDate(2024, 2, 10));
    EXPECT_EQ(fevereiro.dias(), 28);
    EXPECT_TRUE(fevereiro.contem(Dia::ler("2024/02/29")));
    EXPECT_FALSE(fevereiro.contem(Dia::ler("2024/03/01")));
}

TEST(Nomes, OrderIgnoresCaseAndPutsAccentsSecond) {
    // Texts that differ in case alone are one, and the first spelling met stays: "JOÃO" wins over
    // the later "João", and "ana" over "Ana". An accent makes another text, so "Joao" remains and
    // comes just before "JOÃO".
    EXPECT_EQ(semRepetidos({"Zeca", "JOÃO", "Édson", "ana", "Joao", "Álvaro", "João", "Joaquim", "Ana Paula", "Ana"}),
              (QStringList{"Álvaro", "ana", "Ana Paula", "Édson", "Joao", "JOÃO", "Joaquim", "Zeca"}));
}

TEST(Nomes, ItemsSortByTheirTextAndEqualTextsKeepTheirOrderBothWays) {
    using Item = std::pair<QString, int>;
    std::vector<Item> itens{{"zeca", 1},
                            {"Álvaro", 2},
                            {"ana", 3},
                            {"ANA", 4},
                            {"Alvaro", 5},
                            {"documento 0000012", 6},
                            {"documento 0000011", 7},
                            {"", 8}};
    // Captures the items by reference, so each call gives their order at that moment.
    const auto numeros = [&] {
        QList<int> ordem;
        for (const auto& [texto, numero] : itens)
            ordem << numero;
        return ordem;
    };
    ordenarPorTexto(itens, &Item::first, Sentido::Crescente);
    EXPECT_EQ(numeros(), (QList<int>{8, 5, 2, 3, 4, 7, 6, 1}));
    // This is not the reverse of the list above: 3 and 4, "ana" and "ANA", are equal and stay in
    // that order, while all the others turn round.
    ordenarPorTexto(itens, &Item::first, Sentido::Decrescente);
    EXPECT_EQ(numeros(), (QList<int>{1, 6, 7, 3, 4, 2, 5, 8}));
}

TEST(Nomes, PlacesOfManyTextsAreThoseOfTheirKeysInOrder) {
    // Enough texts for the long path, many of one long beginning, repeats, empty ones and texts that differ only
    // by trailing zero characters or by their length.
    QRandomGenerator acaso(7);
    std::vector<QString> textos;
    for (int i = 0; i < 5000; ++i) {
        // With 700 numbers for 5000 texts, repeats are certain, and ties are what the test needs.
        const int numero = int(acaso.bounded(700));
        switch (acaso.bounded(6)) {
        case 0:
            textos.push_back(QString("Documento de referência %1").arg(numero));
            break;
        case 1:
            textos.push_back(QString("NF %1 ").arg(numero));
            break;
        case 2:
            textos.push_back(QString("PEDIDO-0000000000%1").arg(numero));
            break;
        case 3:
            // Gives "ab" followed by zero to two zero characters, which must count as different
            // texts.
            textos.push_back(QString("ab").leftJustified(2 + numero % 3, QChar(0)));
            break;
        case 4:
            textos.push_back(QString(numero % 20, 'x'));
            break;
        default:
            textos.push_back({});
        }
    }
    // The expected places are worked out from the keys alone: sorted, with repeats removed.
    // `std::unique` drops neighbours only, so the sort must come first.
    std::vector<std::string> chaves;
    for (const QString& texto : textos)
        chaves.push_back(chaveDeOrdem(texto).toStdString());
    std::vector<std::string> distintas = chaves;
    std::ranges::sort(distintas);
    distintas.erase(std::unique(distintas.begin(), distintas.end()), distintas.end());
    // Equal texts share a place and no place is skipped. For the keys b, a, b the distinct ones
    // are a, b and the places 1, 0, 1.
    const std::vector<qint64> lugares = lugaresEmOrdem(textos);
    ASSERT_EQ(lugares.size(), textos.size());
    for (size_t i = 0; i < textos.size(); ++i)
        ASSERT_EQ(lugares[i], std::ranges::lower_bound(distintas, chaves[i]) - distintas.begin()) << i;

    for (const Sentido sentido : {Sentido::Crescente, Sentido::Decrescente}) {
        std::vector<int> esperada(textos.size());
        std::iota(esperada.begin(), esperada.end(), 0);
        // For the descending order the comparison is turned round, not the result. Reversing the
        // result would also reverse the equal texts, which must keep their first order.
        std::ranges::stable_sort(esperada, [&](int a, int b) {
            return sentido == Sentido::Crescente ? chaves[a] < chaves[b] : chaves[b] < chaves[a];
        });
        // Each text carries its first index, so that equal texts can be told apart after the sort.
        std::vector<std::pair<QString, int>> itens;
        for (size_t i = 0; i < textos.size(); ++i)
            itens.emplace_back(textos[i], int(i));
        ordenarPorTexto(itens, &std::pair<QString, int>::first, sentido);
        for (size_t i = 0; i < itens.size(); ++i)
            ASSERT_EQ(itens[i].second, esperada[i]) << i;
    }
}

TEST(Nomes, NumbersSortBothWaysAndEqualOnesKeepTheirOrder) {
    QRandomGenerator acaso(11);
    // The two extremes are there because comparing by subtraction would overflow on them, and the
    // repeats because ties must keep their order.
    std::vector<qint64> numeros{5, -3, 5, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(),
                                0, -3};
    // The random shift gives numbers of every size, and the subtraction makes the small ones
    // negative. Large shifts leave few distinct values and so more ties.
    for (int i = 0; i < 2000; ++i)
        numeros.push_back(qint64(acaso.generate64() >> acaso.bounded(64)) - (qint64{1} << 20));
    for (const Sentido sentido : {Sentido::Crescente, Sentido::Decrescente}) {
        std::vector<size_t> esperada(numeros.size());
        std::iota(esperada.begin(), esperada.end(), size_t{0});
        std::ranges::stable_sort(esperada, [&](size_t a, size_t b) {
            return sentido == Sentido::Crescente ? numeros[a] < numeros[b] : numeros[b] < numeros[a];
        });
        // The result holds indexes into `numeros`, which itself stays unsorted; that is why one
        // list serves both directions.
        EXPECT_EQ(ordemDosNumeros(numeros, sentido), esperada);
    }
}

TEST(Criterio, NamesMatchWholeAndPatternsUseWildcards) {
    // `igual` takes "%" and "_" as plain characters, while in `padrao` they stand for any run and
    // for one character. A pattern must cover the whole text: "a%b%c" fits "abbcbc" only if the
    // search goes on past the first "c". An empty `contem` accepts an empty text but not a null
    // one.
    const struct {
        Criterio criterio;
        QString texto;
        bool aceita;
    } casos[] = {
        {Criterio::igual("SÃO JOÃO"), "São João", true},
        {Criterio::igual("Caixa"), "Caixa 2", false},
        {Criterio::igual("A_B"), "AxB", false},
        {Criterio::igual("%"), "tudo", false},
        {Criterio::padrao("A_B"), "axb", true},
        {Criterio::padrao("a%b%c"), "abbcbc", true},
        {Criterio::padrao("a%b"), "abc", false},
        {Criterio::contem("ANA"), "Mariana", true},
        {Criterio::contem(""), "", true},
        {Criterio::contem(""), QString(), false},
    };
    for (const auto& [criterio, texto, aceita] : casos)
        EXPECT_EQ(criterio.aceita(texto), aceita) << texto.toStdString();
}

} // namespace
} // namespace orvalis
