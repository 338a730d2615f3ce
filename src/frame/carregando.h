#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace orvalis {

/// The progress window `frmcarregando`: a title, a text, a bar and, for a job that the user may stop, a line that
/// counts and a "Cancelar". It stays above the others, and only the program closes it: closed from the title bar it is
/// a "Cancelar" when it offers one, and otherwise nothing. While it offers "Cancelar" it holds the keyboard, with the
/// focus on that button, which Enter, Space and Esc press; once it goes, the keyboard is back where it was.
class Carregando : public QWidget {
public:
    Carregando(const QString& titulo, const QString& texto, const QWidget* dono);
    ~Carregando() override;
    Q_DISABLE_COPY_MOVE(Carregando)

    void setVisible(bool visivel) override;

    void definirTextos(const QString& titulo, const QString& texto);
    QString titulo() const;
    QString texto() const;
    /// An empty count hides its line.
    void contar(const QString& contagem);
    QString contagem() const;
    void permitirCancelar(bool permitir);
    bool cancelavel() const;
    /// Whether the user holds "Cancelar" down, by the mouse or by a key, and has not let it go yet.
    bool cancelarApertado() const;
    /// Whether "Cancelar" was clicked since it was offered.
    bool cancelado() const { return cancelado_; }

    QProgressBar* barra() const { return progressobarra_; }

    /// Told of each "Cancelar" while it is offered.
    std::function<void()> aoCancelar;

protected:
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void ajustar();
    void tomarTeclado();
    void devolverTeclado();

    QLabel* lbltitulo_;
    QLabel* lbltexto_;
    QLabel* lblandamento_;
    QProgressBar* progressobarra_;
    QPushButton* cmdcancelar_;
    bool cancelado_ = false;
    /// As it was given, before its long words were let break.
    QString texto_;
    /// Where the keyboard was before this window took it.
    QPointer<QWidget> anterior_;
};

/// Lets the pending events run, painting the windows. User input waits, except what goes to `atendida` when it
/// offers "Cancelar": the others drop theirs, as a modal window would make them. No window can be closed by the user
/// meanwhile; true when one was asked to close while `atendida` could not take it, not being up with "Cancelar".
bool atender(const Carregando* atendida = nullptr);

} // namespace orvalis
