#pragma once

#include "frame/contexto.h"
#include "output/impressora.h"
#include "output/lista_impressa.h"

namespace orvalis {

/// The box that a failed direct print shows.
Mensagem erroDeImpressao();

/// A direct print: `montar` makes the document, which goes to the default printer without a dialog. A failure shows
/// `aoFalhar`, once. Returns whether it was printed.
bool imprimir(Contexto& ctx, QWidget* dono, const std::function<Documento()>& montar,
              const Mensagem& aoFalhar = erroDeImpressao());
/// The same with a message that is worded from the failure.
bool imprimirComMensagem(Contexto& ctx, QWidget* dono, const std::function<Documento()>& montar,
                         const std::function<Mensagem(const FalhaDeImpressao&)>& aoFalhar);

/// A report: the preview window, or else the printer dialog and the print. Failures are reported here, once.
/// Returns false after one. A failure of the printer, also later from the preview, shows `aoFalhar`; without it, the
/// usual box with the failure's number or, where the system failed, as on a full disk, with the system's number and
/// reason.
bool emitir(Contexto& ctx, QWidget* dono, bool visualizar, const std::function<Documento()>& montar,
            const std::optional<Mensagem>& aoFalhar = {});
/// The same for a list.
bool Executar(Contexto& ctx, QWidget* dono, const ListaImpressa& lista, const std::optional<Mensagem>& aoFalhar = {});

} // namespace orvalis
