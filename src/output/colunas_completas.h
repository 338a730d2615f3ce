/*
 * Builds the column tables for lists of entries and of movements, pairing each heading and width
 * with the function that reads the cell from a Registro. A column's place in the list is the index
 * by which a Grade asks for its cells.
 */
#pragma once

#include "output/colunas.h"

/// The columns of the lists that show whole rows, code included.
namespace orvalis {

/// Without the notes. `descricao` heads the column of that name.
inline Colunas colunasDeLancamentos(const Lado& lado, const QString& descricao = "Descrição / Centro de custo") {
    // `lado` changes only a heading: Campo::Parte fills that column either way. The widths add up
    // to 14460 twips, about ten inches.
    return {{"ID", 800, celula(Campo::Codigo)},
            {"Data", 1280, celula(Campo::Data)},
            {descricao, 2900, celula(Campo::Descricao)},
            {"Documento", 1400, celula(Campo::Documento)},
            {lado.escolher("Fornecedor", "Cliente"), 2300, celula(Campo::Parte)},
            {"Venc.", 1280, celula(Campo::Vencimento)},
            colunaDeValor("Valor", 1600),
            {"Estatus", 1200, celula(Campo::Estatus)},
            {"Conta Origem", 1700, celula(Campo::Origem)}};
}

inline Colunas colunasDeMovimentos() {
    return {{"ID", 800, celula(Campo::Codigo)},
            {"Data", 1280, celula(Campo::Data)},
            {"Tipo de movimento", 2800, celula(Campo::Movimento)},
            {"Conta origem", 2000, celula(Campo::Origem)},
            {"Conta destino", 2000, celula(Campo::Destino)},
            colunaDeValor("Valor", 1600),
            {"Estatus", 1200, celula(Campo::Estatus)},
            {"Informações", 2700, celula(Campo::Informacoes)}};
}

} // namespace orvalis
