#include "store/compromissos.h"
#include "agenda/agenda.h"
#include "agenda/editor_de_compromisso.h"
#include "agenda/quadro_de_compromissos.h"
#include "widgets/controles.h"
#include "widgets/menus.h"

#include <QMouseEvent>

namespace orvalis {
namespace {

/// The agenda window.
class Compromissos : public QuadroDeCompromissos {
public:
    explicit Compromissos(Contexto& ctx)
        : QuadroDeCompromissos(ctx, "Lista de compromissos", {{13200, 7560}, Moldura::Livre}, Tipo::Agenda),
          cbodata1(new CaixaDeData("cbodata1", ctx.relogio)), cbodata2_(new CaixaDeData("cbodata2", ctx.relogio)) {
        montar(montarBarra(), montarFiltro());
        montarMenu();
        ao(lstcompromisso, &Lista::linhaAtivada, [this] { editar(); });
        ao(&ctx.avisos, &Avisos::bancoTrocado, [this] {
            lstcompromisso->esvaziar();
            Carregartudo();
        });
        Carregartudo();
    }

    void Carregartudo() {
        listar(lerCompromissos(ctx.banco(), {}, OrdemDaAgenda::PorData), "Exibindo todos os compromissos");
    }

    CaixaDeData* const cbodata1;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        if (evento->type() != QEvent::MouseButtonPress ||
            static_cast<QMouseEvent*>(evento)->button() != Qt::MiddleButton)
            return QuadroDeCompromissos::eventFilter(alvo, evento);
        mnupopup_->popup(static_cast<QMouseEvent*>(evento)->globalPosition().toPoint());
        return false;
    }

private:
    QWidget* montarBarra() {
        const auto item = [this](const char* texto, auto acao, const char* figura, const char* nome, const char* dica) {
            return Comando{texto, [this, acao] { (this->*acao)(); }, {}, figura, nome, dica};
        };
        QToolBar* barra = barraDe(
            ctx, this, "tbrbarra",
            {item("&Novo compromisso", &Compromissos::adicionar, "list-add", "novo", "Cadastrar novo compromisso"),
             item("&Editar compromisso", &Compromissos::editar, "document-edit", "editar",
                  "Editar o compromisso selecionado"),
             item("&Remover", &Compromissos::remover, "edit-delete", "remover", "Remove o compromisso selecionado"),
             item("&Imprimir lista", &Compromissos::Imprimir, "document-print", "imprimir",
                  "Imprimir a lista de compromisso"),
             item("&Salvar em HTML", &Compromissos::HTML, "globe", "html", "Salva a lista de compromisso em html"),
             item("Salvar em &TXT", &Compromissos::txt, "document-save", "txt",
                  "Salva a lista de compromisso em txt")});
        // A tool button does not answer to the letter that its caption marks.
        for (QAction* acao : barra->actions())
            acao->setShortcut(QKeySequence::mnemonic(acao->text()));
        QAction* novo = barra->actions().first();
        novo->setShortcuts({novo->shortcut(), QKeySequence("Alt+A")});
        return barra;
    }

    void montarMenu() {
        const auto item = [this](const char* texto, auto acao, const char* atalho, const char* nome) {
            return Comando{texto, [this, acao] { (this->*acao)(); }, atalho, {}, nome};
        };
        mnupopup_ = menuDe(ctx, this, "mnupopup",
                           {item("Adicionar compromisso", &Compromissos::adicionar, "Ctrl+N", "mnuadicionar"),
                            item("Editar compromisso", &Compromissos::editar, "Ctrl+E", "mnueditar"),
                            item("Remover compromisso", &Compromissos::remover, "Ctrl+R", "mnuremover"), kSeparador,
                            item("Imprimir lista", &Compromissos::Imprimir, "Ctrl+I", "mnuimprimir"),
                            item("Salvar em HTML", &Compromissos::HTML, "Ctrl+S", "mnuhtml"),
                            item("Salvar em TXT", &Compromissos::txt, "Ctrl+T", "mnutxt")});
        addActions(mnupopup_->actions());
        lstcompromisso->viewport()->installEventFilter(this);
    }

    QWidget* montarFiltro() {
        QPushButton* cmdfiltrar = botao("cmdfiltrar", "Verificar", "edit-find");
        QPushButton* cmdtudo = botao("cmdtudo", "Mostrar tudo");
        aoClicar(cmdfiltrar, [this] { Carregarfiltro(); });
        aoClicar(cmdtudo, [this] { Carregartudo(); });
        QLayout* filtro = fileira({rotulo("Mostrar compromissos entre a data de:"), cbodata1, rotulo("e"), cbodata2_,
                                   cmdfiltrar, kMola, cmdtudo});
        for (QWidget* data : {cbodata1, cbodata2_})
            data->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        filtro->setContentsMargins(10, 7, 10, 7);
        return emLaranja(painel(filtro));
    }

    void Carregarfiltro() {
        const auto periodo = periodoDe(cbodata1, cbodata2_);
        if (!periodo)
            return avisar("Erro", "As datas devem ser preenchidas!");
        listar(lerCompromissos(ctx.banco(), periodo, OrdemDaAgenda::PorData),
               "Filtrando dados entre as datas de " + textoDaData(periodo->inicio) + " e " + textoDaData(periodo->fim) +
                   " - " + QString::number(periodo->dias()) + " dias");
    }

    EditorDeCompromisso& editor() {
        // The editor may outlive this window, so it looks for whichever agenda is open when it saves.
        return ctx.janelas().obter<EditorDeCompromisso>("frmcadcompromisso", [&janelas = ctx.janelas()] {
            if (auto* agenda = janelas.achar<Compromissos>("frmcompromisso"))
                agenda->Carregartudo();
        });
    }

    void adicionar() {
        editor().prepararAdicao();
        editor().mostrar();
    }

    void editar() {
        const auto escolhido = selecionado();
        if (!escolhido)
            return;
        const auto atual = relerCompromisso(ctx.banco(), *escolhido);
        if (!atual)
            return Carregartudo();
        editor().prepararEdicao(*atual);
        editor().mostrar();
    }

    void remover() {
        const auto escolhido = selecionado();
        if (!escolhido || !perguntar("Remover", "Tem certeza que deseja remover o item selecionado do banco de dados?"))
            return;
        removerCompromisso(ctx.banco(), *escolhido);
        Carregartudo();
    }

    CaixaDeData* cbodata2_;
    QMenu* mnupopup_ = nullptr;
};

} // namespace

void abrirCompromissos(Contexto& ctx) {
    ctx.janelas().abrir<Compromissos>("frmcompromisso").cbodata1->setFocus();
}

} // namespace orvalis
