#pragma once

#include "core/lancamento.h"
#include "store/registros.h"
#include "support/bancada.h"

#include <gmock/gmock.h>

QT_BEGIN_NAMESPACE
void PrintTo(const QString& texto, std::ostream* saida);
QT_END_NAMESPACE

namespace orvalis {

void PrintTo(const Dinheiro& valor, std::ostream* saida);
void PrintTo(const Mensagem& mensagem, std::ostream* saida);

MATCHER_P(Contem, trecho, "") {
    return arg.contains(trecho);
}

/// The fixture of every test that needs a book or a window. A message that the test did not take fails it.
class Teste : public testing::Test, public Bancada {
public:
    /// Stores an entry and returns its code. Dates left out are today.
    qint64 lancar(const Lado& lado, Lancamento lancamento);
    qint64 movimentar(Movimento movimento);
    /// Removes a row, as a window that read it just now would.
    void remover(Tabela tabela, qint64 codigo);
    /// The rows of a query, each with its columns joined by "|".
    QStringList sql(const QString& consulta);
    /// Makes every use of that table fail from now on.
    void estragar(const QString& tabela);

    /// Takes the oldest message off the record; an empty one when there is none.
    Mensagem mensagem();
    /// Takes the oldest message, which must be the usual report of a failure.
    void esperarErro(AoFalhar tipo = kErro);

protected:
    void TearDown() override;
};

/// A file kept beside the tests, such as "mail/servidor.py".
QString arquivoDeTeste(const QString& nome);

} // namespace orvalis
