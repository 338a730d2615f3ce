#pragma once

#include "frame/trabalhos.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

namespace orvalis {

class Contexto;
class Janela;

/// The one window registry. A window exists once under its name, and is made afresh after it was closed.
class Janelas : public QObject {
public:
    explicit Janelas(Contexto& ctx);
    ~Janelas() override;

    /// The window of that name, made as `J(ctx, argumentos...)` if it is not loaded; not shown yet. When the
    /// constructor throws, there is no window.
    template <class J, class... Argumentos>
    J& obter(const QString& nome, Argumentos&&... argumentos) {
        if (J* existente = achar<J>(nome))
            return *existente;
        return static_cast<J&>(adotar(nome, std::make_unique<J>(ctx_, std::forward<Argumentos>(argumentos)...)));
    }
    /// The same, shown and brought to the front.
    template <class J, class... Argumentos>
    J& abrir(const QString& nome, Argumentos&&... argumentos) {
        J& janela = obter<J>(nome, std::forward<Argumentos>(argumentos)...);
        janela.mostrar();
        return janela;
    }
    /// Null when it is not loaded.
    template <class J = Janela>
    J* achar(const QString& nome) const {
        return dynamic_cast<J*>(buscar(nome));
    }

    /// The loaded windows, visible or not, oldest first.
    QList<Janela*> todas() const;
    /// Newest first.
    void fecharTodas();
    /// The main window while it is visible.
    QWidget* principal() const;
    /// Makes that window the main one, until it is destroyed.
    void definirPrincipal(Janela& janela);
    bool algumaSempreVisivel() const;
    /// A progress window never stays up over a preview, which is no dialog and stays after the job.
    void esconderProgresso() { trabalhos_.esconder(); }
    /// The jobs and waits under way, and the progress window that shows them.
    Trabalhos& trabalhos() { return trabalhos_; }

    /// While one exists, closed windows are kept alive, so that code which waits on a dialog never returns into a
    /// destroyed window.
    class Ocupado {
    public:
        explicit Ocupado(Janelas& janelas) : janelas_(janelas) { ++janelas_.ocupacao_; }
        ~Ocupado();
        Q_DISABLE_COPY_MOVE(Ocupado)

    private:
        Janelas& janelas_;
    };

private:
    friend class Janela;

    Janela& adotar(const QString& nome, std::unique_ptr<Janela> janela);
    Janela* buscar(const QString& nome) const;
    void descartar(Janela& janela);
    void agendarLimpeza();

    Contexto& ctx_;
    std::vector<std::unique_ptr<Janela>> abertas_;
    std::vector<std::unique_ptr<Janela>> fechadas_;
    QPointer<Janela> principal_;
    Trabalhos trabalhos_{[this] { return principal(); }};
    int ocupacao_ = 0;
};

} // namespace orvalis
