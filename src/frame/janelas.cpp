/*
 * Owns the windows by name and puts off destroying the closed ones. Closing a window moves it from
 * abertas_ to fechadas_, which frees its name at once, while a timer destroys it later, and only
 * when no Ocupado exists.
 */
#include "frame/janelas.h"

#include "frame/janela.h"

#include <QTimer>

namespace orvalis {

Janelas::Janelas(Contexto& ctx) : ctx_(ctx) {}

Janelas::~Janelas() {
    // Hiding first lets the focus leave each field while its window is still whole.
    for (Janela* janela : todas())
        janela->hide();
    // Each window leaves the list before it is destroyed, newest first, so a lookup made meanwhile
    // does not find one half gone.
    while (!abertas_.empty()) {
        const auto ultima = std::move(abertas_.back());
        abertas_.pop_back();
    }
}

Janela& Janelas::adotar(const QString& nome, std::unique_ptr<Janela> janela) {
    Q_ASSERT_X(!buscar(nome), "Janelas", "two classes under one name");
    janela->setObjectName(nome);
    return *abertas_.emplace_back(std::move(janela));
}

Janela* Janelas::buscar(const QString& nome) const {
    const auto achada = std::ranges::find(abertas_, nome, &QObject::objectName);
    return achada == abertas_.end() ? nullptr : achada->get();
}

QList<Janela*> Janelas::todas() const {
    QList<Janela*> todas;
    for (const auto& janela : abertas_)
        todas << janela.get();
    return todas;
}

void Janelas::fecharTodas() {
    // A window's unload step may open a dialog, whose event loop would run the cleanup timer and
    // destroy windows that the copied list still points to.
    const Ocupado ocupado(*this);
    const QList<Janela*> janelas = todas();
    std::for_each(janelas.rbegin(), janelas.rend(), [](Janela* janela) { janela->close(); });
}

QWidget* Janelas::principal() const {
    return principal_ && principal_->isVisible() ? principal_.data() : nullptr;
}

void Janelas::definirPrincipal(Janela& janela) {
    principal_ = &janela;
}

bool Janelas::algumaSempreVisivel() const {
    return std::ranges::any_of(abertas_, [](const auto& janela) {
        return janela->isVisible() && janela->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
}

void Janelas::descartar(Janela& janela) {
    const auto achada = std::ranges::find(abertas_, &janela, &std::unique_ptr<Janela>::get);
    if (achada == abertas_.end())
        return;
    // The window is still inside its closeEvent here, so it must outlive this call.
    fechadas_.push_back(std::move(*achada));
    abertas_.erase(achada);
    agendarLimpeza();
}

void Janelas::agendarLimpeza() {
    if (fechadas_.empty())
        return;
    QTimer::singleShot(0, this, [this] {
        if (ocupacao_ == 0)
            std::exchange(fechadas_, {});
    });
}

Janelas::Ocupado::~Ocupado() {
    // With two nested holders, going from 2 to 1 does nothing; going from 1 to 0 schedules the
    // cleanup that the timer skipped meanwhile.
    if (--janelas_.ocupacao_ == 0)
        janelas_.agendarLimpeza();
}

} // namespace orvalis
