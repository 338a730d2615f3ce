#pragma once

#include "core/datas.h"

#include <QLineEdit>

namespace orvalis {

/// The date field. It starts empty and is typed as dd/mm/yyyy, the slashes coming by themselves; its button, F4 or
/// Alt+Down opens a calendar.
class CaixaDeData : public QLineEdit {
    Q_OBJECT

public:
    CaixaDeData(const QString& nome, const Relogio& relogio);

    /// Nothing for an empty box or a text that is no date.
    std::optional<QDate> data() const { return lerData(text()); }
    /// For saving: throws Falha instead.
    QDate dataExigida() const { return dataDigitada(text()); }
    void definirData(QDate data) { setText(textoDaData(data)); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void keyPressEvent(QKeyEvent* tecla) override;
    void inputMethodEvent(QInputMethodEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    void abrirCalendario();

    const Relogio& relogio_;
};

/// Nothing unless both boxes hold a date.
std::optional<Periodo> periodoDe(const CaixaDeData* inicio, const CaixaDeData* fim);

} // namespace orvalis
