#pragma once

#include "core/datas.h"
#include "core/dinheiro.h"
#include "core/lado.h"

#include <QString>
#include <string_view>

namespace orvalis {

inline const QString kPendente = QStringLiteral("Pendente");
inline const QString kConcluido = QStringLiteral("Concluído");
inline const QString kDeposito = QStringLiteral("Depósito");
inline const QString kRetirada = QStringLiteral("Retirada");
inline const QString kTransferencia = QStringLiteral("Transferência entre contas");

/// The columns of entries and movements. A movement keeps its kind and its target account in the places where an
/// entry keeps its description and its party; it has no document, due date or currency.
enum class Campo : quint8 {
    Codigo,
    Data,
    Vencimento,
    Valor,
    Documento,
    Informacoes,
    Descricao,
    Parte,
    Origem,
    Estatus,
    Moeda,
    Movimento = Descricao,
    Destino = Parte,
};

/// A payable, a receivable or a bank movement as it was read. It points into the Registros that it came from and is
/// valid while they, or a copy of them, exist. A NULL column reads as a null QString.
class Registro {
public:
    Tabela tabela() const { return tabela_; }
    qint64 codigo() const { return codigo_; }
    Dia data() const { return data_; }
    Dia vencimento() const { return vencimento_; }
    /// Rounded to cents; zero when the stored text is no amount.
    Dinheiro valor() const { return valor_; }
    bool valorLegivel() const { return valorLegivel_; }

    const QString& descricao() const { return nome(Campo::Descricao); }
    /// The supplier or the client.
    const QString& parte() const { return nome(Campo::Parte); }
    const QString& origem() const { return nome(Campo::Origem); }
    const QString& estatus() const { return nome(Campo::Estatus); }
    /// "R$" for a movement.
    const QString& moeda() const { return nome(Campo::Moeda); }
    const QString& movimento() const { return nome(Campo::Movimento); }
    const QString& destino() const { return nome(Campo::Destino); }
    QString documento() const { return texto(Campo::Documento); }
    QString informacoes() const { return texto(Campo::Informacoes); }

    /// One of the columns from Campo::Descricao on. Equal spellings of one result share one address.
    const QString& nome(Campo campo) const { return *nomes_[indiceDoNome(campo)]; }
    /// Any column for showing: dates as "dd/mm/yyyy", the amount as "1.234,50", whatever is unreadable as stored.
    QString texto(Campo campo) const;
    /// The document or the notes as stored, in UTF-8.
    std::string_view livreEmUtf8(Campo campo) const { return textoLivreEmUtf8(campo == Campo::Documento ? 0 : 1); }
    /// Any column in its stored form.
    QString gravado(Campo campo) const;
    /// "R$ 1.234,50", with the entry's own currency.
    QString valorComMoeda() const;

    /// The same row of the same table, each column read alike.
    friend bool operator==(const Registro& a, const Registro& b);

    static constexpr int kNomes = 5;
    static constexpr bool eNome(Campo campo) { return campo >= Campo::Descricao; }
    static constexpr int indiceDoNome(Campo campo) { return int(campo) - int(Campo::Descricao); }

private:
    friend class MontadorDeRegistros;

    std::string_view textoLivreEmUtf8(int indice) const;
    QString textoLivre(int indice) const;

    qint64 codigo_ = 0;
    Dinheiro valor_;
    Dia data_;
    Dia vencimento_;
    const QString* nomes_[kNomes] = {};
    /// Five UTF-8 texts, each ended by a zero: document, notes, then date, due date and amount where unreadable.
    const char* textos_ = nullptr;
    Tabela tabela_ = Tabela::Pagar;
    bool valorLegivel_ = false;
};

} // namespace orvalis
