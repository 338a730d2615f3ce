#pragma once

#include "core/contato.h"
#include "output/pagina.h"

#include <vector>

namespace orvalis {

/// A Letter sheet of labels, in millimetres. Height and width are the steps from one label to the next.
struct FolhaDeEtiquetas {
    double Altura;
    double Largura;
    double MargemEsquerda;
    double MargemSuperior;
    double MargemInferior;
    int Colunas;
};

struct ModeloDeEtiqueta {
    const char* nome;
    FolhaDeEtiquetas folha;
};

inline constexpr ModeloDeEtiqueta etiqueta6080{"Pimaco 6080/6180", {25.4, 69.8, 4.8, 12.7, 12.7, 3}};
inline constexpr ModeloDeEtiqueta etiqueta6081{"Pimaco 6081/6181/6281/62581", {25.4, 106.3, 4.8, 12.7, 12.7, 2}};
inline constexpr ModeloDeEtiqueta etiqueta6082{"Pimaco 6082/6182/6282/62582", {33.9, 106.3, 4.0, 21.2, 21.2, 2}};
inline constexpr ModeloDeEtiqueta etiqueta6083{"Pimaco 6083/6183/6283", {50.8, 106.3, 4.0, 12.7, 12.7, 2}};
inline constexpr ModeloDeEtiqueta etiqueta6084{"Pimaco 6084/6184/6284", {84.7, 106.3, 4.0, 12.7, 12.7, 2}};
inline constexpr ModeloDeEtiqueta kModelosDeEtiqueta[] = {etiqueta6080, etiqueta6081, etiqueta6082, etiqueta6083,
                                                          etiqueta6084};

/// One label for each contact, in reading order from the start slot (counted from 1) of a partly used sheet. Columns
/// that the paper has no room for are not used. Throws FalhaDeImpressao without contacts or when no label fits.
Documento rlt_Etiquetas(std::vector<Contato> contatos, const FolhaDeEtiquetas& folha, int LinhaInicio,
                        int ColunaInicio);

} // namespace orvalis
