/*
 * Lays out the grids of the reports: which fields appear, in what order, under which headings and
 * how wide. Each function takes the records by value and moves them into the grid together with
 * its columns. Bank movements have a layout of their own, since they show a movement and two
 * accounts where bills show a description, a document, a party and a due date. The report and
 * period grids also pass through comBrancos, which can end the cells in a blank.
 */
#include "reports/grades.h"

#include "output/colunas.h"

namespace orvalis {
namespace {

Grade comBrancos(Registros registros, Colunas colunas, Brancos brancos) {
    const size_t semBranco = brancos == Brancos::Todos ? 0 : brancos == Brancos::MenosNaData ? 1 : colunas.size();
    for (size_t i = semBranco; i < colunas.size(); ++i)
        colunas[i].texto = [texto = colunas[i].texto](const Registro& r) -> QString { return texto(r) + u' '; };
    return Grade::de(std::move(registros), std::move(colunas));
}

// Reads the field through gravado() instead of celula(); gradeDoMes uses it for its two dates.
auto celulaGravada(Campo campo) {
    return [campo](const Registro& registro) { return registro.gravado(campo); };
}

// Kept in one place so that the grids of one side name the other party alike.
QString tituloDaParte(const Lado& lado) {
    return lado.escolher("Fornecedor", "Cliente");
}

} // namespace

// The value column comes from colunaDeValor, but comBrancos wraps it like the others, so an amount
// can end in a blank too.
Grade gradeDoRelatorio(Tabela tabela, Registros registros, Brancos brancos) {
    if (tabela == Tabela::Bancario) {
        return comBrancos(std::move(registros),
                          {{"Data", 1300, celula(Campo::Data)},
                           {"Tipo de movimento", 2750, celula(Campo::Movimento)},
                           {"Origem", 2100, celula(Campo::Origem)},
                           {"Destino", 2100, celula(Campo::Destino)},
                           colunaDeValor("Valor", 1700),
                           {"Estatus", 1250, celula(Campo::Estatus)}},
                          brancos);
    }
    const Lado& lado = ladoDe(tabela);
    // Of the headings here only the party and the due date depend on the side: suppliers get
    // "Venc." and clients "Vencimento".
    return comBrancos(std::move(registros),
                      {{"Data", 1300, celula(Campo::Data)},
                       {"Descrição", 2600, celula(Campo::Descricao)},
                       {"Doc.", 1300, celula(Campo::Documento)},
                       {tituloDaParte(lado), 2450, celula(Campo::Parte)},
                       {lado.escolher("Venc.", "Vencimento"), 1350, celula(Campo::Vencimento)},
                       colunaDeValor("Valor", 1650),
                       {"Estatus", 1250, celula(Campo::Estatus)},
                       {"Origem", 1750, celula(Campo::Origem)},
                       {"Informações adicionais", 2300, celula(Campo::Informacoes)}},
                      brancos);
}

// For accounts these are the fields of gradeDoRelatorio in the same order, with other headings and
// widths. For bank movements there is one column more, the information at the end. A new field
// usually concerns both functions, as they share no list.
Grade gradeDoPeriodo(Tabela tabela, Registros registros, Brancos brancos) {
    if (tabela == Tabela::Bancario) {
        return comBrancos(std::move(registros),
                          {{"Data", 1300, celula(Campo::Data)},
                           {"Tipo de movimento", 2750, celula(Campo::Movimento)},
                           {"Conta origem", 2400, celula(Campo::Origem)},
                           {"Conta destino", 2400, celula(Campo::Destino)},
                           colunaDeValor("Valor", 1650),
                           {"Estatus", 1250, celula(Campo::Estatus)},
                           {"Informações", 2300, celula(Campo::Informacoes)}},
                          brancos);
    }
    const Lado& lado = ladoDe(tabela);
    return comBrancos(std::move(registros),
                      {{"Data", 1300, celula(Campo::Data)},
                       {lado.escolher("Descrição da despesa", "Descrição da receita"), 2600, celula(Campo::Descricao)},
                       {"Documento", 1350, celula(Campo::Documento)},
                       {tituloDaParte(lado), 2450, celula(Campo::Parte)},
                       {"Vencimento", 1350, celula(Campo::Vencimento)},
                       colunaDeValor("Valor", 1650),
                       {"Estatus", 1250, celula(Campo::Estatus)},
                       {"Conta Origem", 1750, celula(Campo::Origem)},
                       {"Informações", 1800, celula(Campo::Informacoes)}},
                      brancos);
}

// Takes no side, and its party heading names both supplier and client, so one grid can hold
// accounts of either kind. The code is a visible column here, and no blanks are added.
Grade gradeDosVencimentos(Registros registros) {
    return Grade::de(std::move(registros), Colunas{{"ID", 800, celula(Campo::Codigo)},
                                                   {"Data", 1300, celula(Campo::Data)},
                                                   {"Descrição", 2400, celula(Campo::Descricao)},
                                                   {"Documento", 1350, celula(Campo::Documento)},
                                                   {"Fornecedor/cliente", 2450, celula(Campo::Parte)},
                                                   {"Vencimento", 1350, celula(Campo::Vencimento)},
                                                   colunaDeValor("Valor", 1650),
                                                   {"Estatus", 1250, celula(Campo::Estatus)},
                                                   {"Conta Origem", 1750, celula(Campo::Origem)},
                                                   {"Informações", 1800, celula(Campo::Informacoes)}});
}

// The code has width 0 here, against 800 in gradeDosVencimentos, but it is still the first column,
// so the date is at index 1. Only the party's heading depends on the side.
Grade gradeDoMes(const Lado& lado, Registros registros) {
    return Grade::de(std::move(registros), Colunas{{"ID", 0, celula(Campo::Codigo)},
                                                   {"Data", 1440, celulaGravada(Campo::Data)},
                                                   {"Plano de conta / Descrição", 3990, celula(Campo::Descricao)},
                                                   {"Documento", 1840, celula(Campo::Documento)},
                                                   {tituloDaParte(lado), 2340, celula(Campo::Parte)},
                                                   {"Venc.", 1440, celulaGravada(Campo::Vencimento)},
                                                   colunaDeValor("Valor", 1140),
                                                   {"Estatus", 1440, celula(Campo::Estatus)},
                                                   {"Conta Origem", 2140, celula(Campo::Origem)},
                                                   {"Informações", 2540, celula(Campo::Informacoes)}});
}

} // namespace orvalis
