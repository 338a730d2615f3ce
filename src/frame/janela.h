#pragma once

#include "controls/controles.h"
#include "frame/contexto.h"

#include <QAbstractButton>
#include <QWidget>

class QProgressBar;

namespace orvalis {

/// A part of a window, or a whole one, that acts on the book.
class Painel : public QWidget {
public:
    explicit Painel(Contexto& ctx, QWidget* pai = nullptr) : QWidget(pai), ctx(ctx) {}

    /// Qt's layouts take a widget's height for a width as the least that it may have, so it is the least that the
    /// contents need: the lists in them stretch into whatever more there is.
    int heightForWidth(int largura) const override { return menorAlturaPara(*this, largura); }

    /// Null unless the layout holds it.
    QProgressBar* barra() const { return barra_; }

protected:
    /// Connects a signal to an action that runs inside Contexto::tentar. The action takes all of the signal's
    /// arguments, or none.
    template <class Emissor, class Sinal, class Acao>
    void ao(const Emissor* emissor, Sinal sinal, Acao acao, AoFalhar aoFalhar = kErro) {
        connect(emissor, sinal, this, [this, acao, aoFalhar](auto&&... argumentos) {
            tentar(
                [&] {
                    try {
                        if constexpr (std::is_invocable_v<Acao>)
                            acao();
                        else
                            acao(argumentos...);
                    } catch (const BancoSubstituido& falha) {
                        // News follows a step that is over, such as a save, and never speaks for it: finding the
                        // book replaced has shown every window the new one, which is all that news asks for.
                        if constexpr (std::is_base_of_v<Avisos, Emissor>)
                            throw FalhaRelatada(falha.motivo());
                        else
                            throw;
                    }
                },
                aoFalhar);
        });
    }
    void aoClicar(const QAbstractButton* botao, std::function<void()> acao, AoFalhar aoFalhar = kErro) {
        ao(botao, &QAbstractButton::clicked, std::move(acao), aoFalhar);
    }
    bool tentar(const std::function<void()>& acao, AoFalhar aoFalhar = kErro) {
        return ctx.tentar(this, acao, aoFalhar);
    }
    /// Runs `gravar`, a write of rows that this panel read earlier. When another user has changed or removed them
    /// since, nothing was written: `mostrarAtual` shows them as they are now, and the failure goes on to its report.
    static void gravarLido(const std::function<void()>& gravar, const std::function<void()>& mostrarAtual);

    void informar(const QString& titulo, const QString& texto) { ctx.dialogos->informar(this, titulo, texto); }
    void avisar(const QString& titulo, const QString& texto) { ctx.dialogos->avisar(this, titulo, texto); }
    void erro(const QString& titulo, const QString& texto) { ctx.dialogos->erro(this, titulo, texto); }
    bool perguntar(const QString& titulo, const QString& texto) { return ctx.dialogos->perguntar(this, titulo, texto); }
    /// The hidden `barraprogresso`, in which this part's saves show how far they are. Put it in the layout once.
    QProgressBar* barraDeProgresso();

    Contexto& ctx;

private:
    /// A child of this part, once in its layout.
    QProgressBar* barra_ = nullptr;
};

/// A window of the registry. None is modal; closing one unloads it.
class Janela : public Painel {
public:
    enum class Moldura { Fixa, Livre, Maximizada };
    struct Forma {
        /// The first size in twips. It grows where the contents need more, and shrinks to the screen.
        QSize twips;
        Moldura moldura = Moldura::Fixa;
        /// Stays above other windows.
        bool SempreVisivel = false;
    };

    Janela(Contexto& ctx, const QString& titulo, Forma forma);

    /// Shows the window, the first time centred on the main one, and brings it to the front.
    void mostrar();

protected:
    /// For a window that holds a key of the book.
    void fecharAoTrocarBanco();
    /// The window's unload step. It runs once, inside Contexto::tentar, when the window has left the registry.
    virtual void aoFechar() {}
    void closeEvent(QCloseEvent* evento) final;
    bool event(QEvent* evento) override;

private:
    /// Qt keeps a window as tall as its layout needs at the narrowest, where wrapped lines may need more; and so
    /// narrow that they may need more than the screen.
    void acompanharAltura();
    int larguraQueCabe() const;

    Forma forma_;
    bool posicionada_ = false;
    bool fechada_ = false;
    int menorLargura_ = 0;
};

} // namespace orvalis
