#include "controls/crivo.h"

#include <QLineEdit>

namespace orvalis {

Crivo::Crivo(QLineEdit* caixa, Regra regra) : QValidator(caixa), caixa_(caixa), regra_(std::move(regra)) {
    anterior_ = caixa->text();
    connect(caixa, &QLineEdit::textChanged, this, [this](const QString& texto) { anterior_ = texto; });
}

void Crivo::aplicar(QLineEdit* caixa, Regra regra) {
    caixa->setValidator(new Crivo(caixa, std::move(regra)));
}

QValidator::State Crivo::validate(QString& texto, int& /*cursor*/) const {
    // A text put in by the program starts the box's history afresh: only the user's edits leave one to undo.
    if (!caixa_->isUndoAvailable())
        return Acceptable;
    Edicao edicao{anterior_, texto};
    const qsizetype menor = std::min(edicao.antes.size(), texto.size());
    while (edicao.inicio < menor && edicao.antes[edicao.inicio] == texto[edicao.inicio])
        ++edicao.inicio;
    qsizetype iguaisNoFim = 0;
    while (iguaisNoFim < menor - edicao.inicio &&
           edicao.antes[edicao.antes.size() - 1 - iguaisNoFim] == texto[texto.size() - 1 - iguaisNoFim])
        ++iguaisNoFim;
    edicao.tamanho = texto.size() - edicao.inicio - iguaisNoFim;
    if (!regra_(edicao))
        return Invalid;
    texto = edicao.depois;
    return Acceptable;
}

} // namespace orvalis
