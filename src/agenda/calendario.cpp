/*
 * Opens a window that holds nothing but a month calendar for looking up dates; picking a day
 * triggers no action here.
 */
#include "agenda/agenda.h"
#include "controls/controles.h"
#include "frame/janela.h"

#include <QCalendarWidget>

namespace orvalis {
namespace {

class Calendario : public Janela {
public:
    explicit Calendario(Contexto& ctx) : Janela(ctx, "Calendário", {{7320, 6324}}) {
        setWindowFlag(Qt::WindowMinimizeButtonHint);
        QCalendarWidget* calendario = nomeado(new QCalendarWidget, "Calendar1");
        calendario->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        calendario->setGridVisible(true);
        // Today is taken from the context instead of being left to the widget's own default.
        calendario->setSelectedDate(ctx.hoje());
        setLayout(pilha({calendario}));
    }
};

} // namespace

void abrirCalendario(Contexto& ctx) {
    ctx.janelas().abrir<Calendario>("frmcalendario");
}

} // namespace orvalis
