#pragma once

#include "store/trabalho_a_parte.h"

namespace orvalis {

class Contexto;

/// Runs `trabalho` on a thread of its own while the windows repaint and take no other command; once it has lasted
/// long enough to be noticed, the progress window shows `titulo`, `texto` and how far it has come, with "Cancelar".
/// Cancelar asks the job to stop and throws Cancelado; what the job throws is rethrown. The job must own whatever it
/// touches, since one that does not stop soon after Cancelar is left to end alone.
void emSegundoPlano(Contexto& ctx, const char* titulo, const char* texto, TrabalhoAParte trabalho);

} // namespace orvalis
