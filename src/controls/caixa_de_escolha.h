#pragma once

#include <QComboBox>

namespace orvalis {

/// What the two choice boxes share. QComboBox::activated tells of a choice by the user; no call here raises it.
class CaixaDeLista : public QComboBox {
    Q_OBJECT

public:
    virtual QString texto() const = 0;
    /// Any text, among the items or not.
    virtual void definirTexto(const QString& texto) = 0;

    /// Keeps the text.
    void definirItens(const QStringList& itens);
    /// Shows the first item, or nothing.
    void recomecarCom(const QStringList& itens);
    QStringList itens() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    explicit CaixaDeLista(const QString& nome);
    void wheelEvent(QWheelEvent* evento) override;

    /// Items that are fixed choices, not names from the book, are never cut.
    bool itensFixos_ = false;
};

/// The pick-only box: typed characters are discarded.
class CaixaDeEscolha : public CaixaDeLista {
    Q_OBJECT

public:
    /// Shows the first item.
    explicit CaixaDeEscolha(const QString& nome, const QStringList& itens = {});

    QString texto() const override { return currentIndex() < 0 ? avulso_ : currentText(); }
    void definirTexto(const QString& texto) override;

protected:
    void keyPressEvent(QKeyEvent* tecla) override;
    void initStyleOption(QStyleOptionComboBox* opcao) const override;

private:
    /// The text while it is none of the items.
    QString avulso_;
};

/// The box that also takes typed text.
class CaixaDeSugestao : public CaixaDeLista {
    Q_OBJECT

public:
    enum class Completar { Sim, Nao };

    explicit CaixaDeSugestao(const QString& nome, Completar completar = Completar::Sim);

    QString texto() const override { return currentText(); }
    void definirTexto(const QString& texto) override;

protected:
    void keyPressEvent(QKeyEvent* tecla) override;
    void inputMethodEvent(QInputMethodEvent* evento) override;

private:
    /// Takes the first item that begins with the text, leaving the rest of it selected.
    void AutoCompletar();

    Completar completar_;
};

} // namespace orvalis
