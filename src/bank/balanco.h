#pragma once

#include "core/andamento.h"
#include "core/datas.h"
#include "output/grade.h"
#include "output/identidade.h"
#include "output/pagina.h"
#include "output/saida.h"
#include "store/banco.h"

namespace orvalis {

/// The balances of all accounts, as they are shown, saved and printed.
struct Balanco {
    static constexpr char kTitulo[] = "Estatisticas de Caixa/Banco por périodo";

    Grade lstcaixabanco;
    QString txtresucaixa;
    QString txtresumohtml;
    QString txtest;
    QString txtesthtml;
};

/// Counts the rows entered in the period.
Balanco geral(Banco& banco, Periodo periodo, const Andamento& andamento = {});
/// Counts every row entered up to that day.
Balanco nodia(Banco& banco, QDate dia, const Andamento& andamento = {});

/// As text or as HTML, whichever `saida` is.
void escreverBalanco(Saida& saida, const Balanco& balanco, const Identidade& identidade);
Documento documentoDoBalanco(const Balanco& balanco, const Identidade& identidade);

} // namespace orvalis
