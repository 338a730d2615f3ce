#include "mail/logotipo.h"

#include "statusbar/tarvikxpsb.h"

#include <QPainter>

namespace orvalis {

Logotipo::Logotipo(int altura) {
    setFixedSize(altura * 128 / 88, altura);
}

void Logotipo::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    xp::TarvikXpSB::pintarLogotipo(pintor, rect());
}

} // namespace orvalis
