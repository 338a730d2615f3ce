#pragma once

#include <QValidator>
#include <functional>

class QLineEdit;

namespace orvalis {

/// One edit of a box by the user: the text before it, the text after it, and the part it brought in.
struct Edicao {
    QString antes;
    /// The rule may change the letters brought in, and only those.
    QString depois;
    qsizetype inicio = 0;
    qsizetype tamanho = 0;

    QStringView trazido() const { return QStringView(depois).sliced(inicio, tamanho); }
};

/// What a box takes from the user. Every way in, a key, a paste, a drop or an input method's text, ends in the
/// same edit of the box, and is judged here by what it brings in: a box that refuses a letter by key refuses it
/// however it comes. A text that the program puts in is not judged.
class Crivo : public QValidator {
public:
    using Regra = std::function<bool(Edicao&)>;

    /// Gives the box its rule.
    static void aplicar(QLineEdit* caixa, Regra regra);

    State validate(QString& texto, int& cursor) const override;

private:
    Crivo(QLineEdit* caixa, Regra regra);

    QLineEdit* caixa_;
    Regra regra_;
    /// The box's text before the edit being judged: Qt asks once the edit is made.
    QString anterior_;
};

} // namespace orvalis
