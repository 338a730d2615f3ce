#pragma once

#include "core/andamento.h"
#include "core/registros.h"
#include "output/grade.h"
#include "output/identidade.h"
#include "output/pagina.h"
#include "output/saida.h"
#include "store/banco.h"

#include <array>

namespace orvalis {

/// The settled rows of one account in one period. It has no balance: each total adds its amounts unsigned.
struct Extrato {
    struct Secao {
        Registros registros;
        Grade lista;
        QString total;
    };

    QString titulo;
    QString lblfiltro;
    /// Payables, receivables and movements.
    std::array<Secao, 3> secoes;
};

/// With `comDestino`, the movements into the account are listed too.
Extrato montarExtrato(Banco& banco, const QString& conta, Periodo periodo, bool comDestino);

void escreverExtrato(Saida& saida, const Extrato& extrato, const Identidade& identidade);
Documento documentoDoExtrato(const Extrato& extrato, const Identidade& identidade, const Andamento& andamento = {});

} // namespace orvalis
