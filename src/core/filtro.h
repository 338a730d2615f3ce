#pragma once

#include "core/registros.h"

#include <QStringList>
#include <functional>

namespace orvalis {

/// A test on a text. All ignore letter case, accented letters included, and none accepts a NULL.
class Criterio {
public:
    /// The whole name, literally: for names picked or read from a register.
    static Criterio igual(const QString& nome) { return umDe({nome}); }
    static Criterio umDe(const QStringList& nomes);
    /// A typed pattern, in which "%" stands for any run of characters and "_" for one character.
    static Criterio padrao(const QString& padrao);
    /// The pattern anywhere in the text.
    static Criterio contem(const QString& trecho) { return padrao('%' + trecho + '%'); }
    static Criterio naoNulo();

    bool aceita(const QString& texto) const { return !texto.isNull() && teste_(texto); }

private:
    explicit Criterio(std::function<bool(const QString&)> teste) : teste_(std::move(teste)) {}

    std::function<bool(const QString&)> teste_;
};

/// Which rows of a table, and in what order:
/// `Filtro(Tabela::Pagar).entre(periodo).onde(Campo::Estatus, Criterio::igual(kPendente)).ordenadoPor(Campo::Data)`.
struct Filtro {
    struct Condicao {
        Campo campo;
        Criterio criterio;
    };

    explicit Filtro(Tabela tabela) : tabela(tabela) {}

    /// `campo` is Campo::Data or Campo::Vencimento. No period selects every date.
    Filtro& entre(std::optional<Periodo> novo, Campo campo = Campo::Data) {
        periodo = novo;
        campoDoPeriodo = campo;
        return *this;
    }
    /// `campo` is a column of names (see Registro::nome). All conditions must hold.
    Filtro& onde(Campo campo, Criterio criterio) {
        Q_ASSERT(Registro::eNome(campo));
        condicoes.push_back({campo, std::move(criterio)});
        return *this;
    }
    Filtro& ordenadoPor(Campo campo, Sentido sentido = Sentido::Crescente) {
        ordem = {campo, sentido};
        return *this;
    }

    Tabela tabela;
    std::optional<qint64> codigo;
    std::optional<Periodo> periodo;
    Campo campoDoPeriodo = Campo::Data;
    std::vector<Condicao> condicoes;
    Ordem ordem;
};

} // namespace orvalis
