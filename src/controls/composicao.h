#pragma once

class QWidget;

namespace orvalis {

/// A letter composed with a dead key or an input method is no key press, and would get past a field's key filter.
/// This hands it to the field as one.
void tratarComposicaoComoTecla(QWidget* campo);

} // namespace orvalis
