#pragma once

#include "platform/configuracoes.h"

class QLayout;

namespace orvalis {

/// A row of twelve colour buttons, named "nome(0)" to "nome(11)". Pressing one saves its position and its colour.
QLayout* paletaDeCores(const QString& nome, Configuracoes& config, const Chave& posicao, const Chave& cor);

} // namespace orvalis
