#pragma once

#include "controls/controles.h"
#include "controls/lista.h"
#include "frame/janela.h"

namespace orvalis {

/// The picker, which all the lists share.
inline constexpr char kSeletorDeNomes[] = "frmgeradorad";

/// A filter of the report generator: a tick box over the names picked from a register.
class ListaDeNomes : public Painel {
public:
    struct Forma {
        Campo campo;
        const char* texto;
        /// The names of the controls.
        const char *marcador, *lista, *adicionar, *limpar;
        /// The picker's caption and heading.
        const char *legenda, *titulo;
    };

    /// The register is the one behind that column of that table.
    ListaDeNomes(Contexto& ctx, Tabela tabela, const Forma& forma);

    Campo campo() const { return forma_.campo; }
    /// None while the box is unticked.
    QStringList nomes() const { return marcador_->isChecked() ? nomes_ : QStringList(); }

private:
    void escolherNome();
    void exibir(const QStringList& nomes);

    Tabela tabela_;
    Forma forma_;
    QCheckBox* marcador_;
    Lista* lista_;
    QStringList nomes_;
};

} // namespace orvalis
