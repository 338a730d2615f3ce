#pragma once

namespace orvalis {

class Contexto;

/// The window that keeps the SMTP user name and password.
void abrirLoginDoEmail(Contexto& ctx);

} // namespace orvalis
