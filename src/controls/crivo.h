#pragma once

#include <QValidator>
#include <functional>
#include <optional>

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

    /// The edit that turns `antes` into `depois`: what lies between what they begin and end with alike.
    static Edicao entre(const QString& antes, const QString& depois);
};

/// What a box takes from the user. Every way in, a key, a paste, a drop or an input method's text, ends in the
/// same edit of the box, and is judged here by what it brings in: a box that refuses a letter by key refuses it
/// however it comes. A text that the program puts in is not judged.
///
/// A drag whose text the box would refuse where it would land is refused while it hovers, and so is its drop, so
/// that the box it was dragged out of keeps its text: a drag from another program ends as it was answered while it
/// hovered, not as its drop was. Text that the box takes may be moved in.
///
/// An edit whose letters the rule changes is refused as it came and made again as the rule has it, once its way in
/// has ended: Qt would put a changed text in as the program's, which forgets the box's history, while this stays one
/// edit of the user's, which Ctrl+Z takes back.
class Crivo : public QValidator {
public:
    using Regra = std::function<bool(Edicao&)>;

    /// Gives the box its rule.
    static void aplicar(QLineEdit* caixa, Regra regra);

    State validate(QString& texto, int& cursor) const override;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    Crivo(QLineEdit* caixa, Regra regra);

    /// What an edit that the rule changed is made again as.
    struct Refeita {
        QString antes;
        qsizetype inicio;
        qsizetype substituido;
        QString trazido;
    };

    /// Whether the box takes `trazido` brought in at `posicao`, as a drop there brings it in.
    bool tomaria(int posicao, const QString& trazido) const;
    /// Runs a way in, then makes again the edit that the rule changed on the way.
    void trazer(const std::function<void()>& via);

    QLineEdit* caixa_;
    Regra regra_;
    /// The box's text before the edit being judged: Qt asks once the edit is made.
    QString anterior_;
    /// Qt's signature makes validate const; what follows is what it notes of the way in under way.
    mutable int vias_ = 0;
    mutable bool recusou_ = false;
    mutable std::optional<Refeita> refazer_;
};

} // namespace orvalis
