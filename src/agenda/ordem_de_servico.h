#pragma once

#include "core/dinheiro.h"
#include "output/impressora.h"

#include <QStringList>

namespace orvalis {

/// A product or a service of an order.
struct LinhaDaOrdem {
    /// One for each of its list's columns, as typed.
    QStringList textos;
    Dinheiro valor;
    qint64 quantidade = 1;
};

/// A service order. It is only ever printed, never stored.
struct OrdemDeServico {
    QString empresa;
    QString endereco;
    QString telefone;
    QString cliente;
    std::vector<LinhaDaOrdem> produtos;
    std::vector<LinhaDaOrdem> servicos;
};

inline const QStringList kColunasDoProduto{"Nome do produto", "Marca", "Modelo",    "Nº de serie",
                                           "Descrição",       "Valor", "Quantidade"};
inline const QStringList kColunasDoServico{"Tipo de serviço", "Descrição", "Valor"};

/// The largest whole number not above the typed one; 1 for an empty text, nothing for one that is no number.
std::optional<qint64> lerQuantidade(const QString& texto);

/// Throws FalhaDeImpressao when a total is too large.
Documento documentoDaOrdem(const OrdemDeServico& ordem, const Identidade& identidade);

} // namespace orvalis
