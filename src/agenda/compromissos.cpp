/*
 * Runs the agenda window: a list of appointments whose buttons and popup menu reach the same
 * actions, with a date filter beside them. Rows are read from the database by lerCompromissos and
 * shown by exibir. Adding and editing happen in a separate editor window, which reloads the open
 * agenda after it saves. Editing and removing act on the selected row and do nothing without one.
 * A save, a removal or a change of database leads back to the full list, so a date filter does not
 * outlast them.
 */
#include "store/compromissos.h"
#include "agenda/agenda.h"
#include "agenda/editor_de_compromisso.h"
#include "agenda/quadro_de_compromissos.h"
#include "controls/faixas.h"

#include <QMouseEvent>
#include <algorithm>
#include <iterator>

namespace orvalis {
namespace {

/// The agenda window.
class Compromissos : public QuadroDeCompromissos {
public:
    explicit Compromissos(Contexto& ctx)
        : QuadroDeCompromissos(ctx, Tipo::Agenda, {{13200, 7560}, Moldura::Livre}),
          cbodata1(new CaixaDeData("cbodata1", ctx.relogio)), cbodata2_(new CaixaDeData("cbodata2", ctx.relogio)) {
        // montarFiltro lays out both date boxes, so they have to exist by now; the initialiser
        // list creates them.
        montar(botoes(), nullptr, montarFiltro());
        // Unlike the report window's, this heading is not bold.
        QLabel* lbltopo = findChild<QLabel*>("lbltopo");
        QFont fonte = lbltopo->font();
        fonte.setBold(false);
        lbltopo->setFont(fonte);
        montarMenu();
        ao(lista, &Lista::linhaAtivada, [this] { editar(); });
        ao(&ctx.avisos, &Avisos::bancoTrocado, [this] {
            // Emptied first, so the rows of the previous database are gone even if the reading
            // that follows fails.
            lista->esvaziar();
            Carregartudo();
        });
        Carregartudo();
    }

    void Carregartudo() {
        exibir(lerCompromissos(ctx.banco(), {}, OrdemDaAgenda::PorData), "Exibindo todos os compromissos");
    }

    // Public because abrirCompromissos puts the focus here once the window is open.
    CaixaDeData* const cbodata1;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        // Mouse presses on a scrolling list arrive at its viewport, not at the list itself. The
        // event type is tested before the button because the cast to QMouseEvent holds only for
        // mouse events.
        if (alvo != lista->viewport() || evento->type() != QEvent::MouseButtonPress ||
            static_cast<QMouseEvent*>(evento)->button() != Qt::MiddleButton)
            return QuadroDeCompromissos::eventFilter(alvo, evento);
        mnupopup_->popup(static_cast<QMouseEvent*>(evento)->globalPosition().toPoint());
        // The press is not consumed, so the list handles it too. popup returns at once, unlike
        // exec, and does not hold the event up.
        return false;
    }

private:
    std::vector<Comando> botoes() {
        std::vector<Comando> botoes{
            {"&Novo compromisso", [this] { adicionar(); }, "Alt+N", "list-add", "novo", "Cadastrar novo compromisso"},
            {"&Editar compromisso",
             [this] { editar(); },
             {},
             "document-edit",
             "editar",
             "Editar o compromisso selecionado"},
            {"&Remover", [this] { remover(); }, {}, "edit-delete", "remover", "Remove o compromisso selecionado"}};
        // The output buttons follow the window's own three. They come in a temporary vector, so
        // they can be moved instead of copied.
        std::ranges::move(botoesDeSaida("&Imprimir lista", "&Salvar em HTML", "Salvar em &TXT"),
                          std::back_inserter(botoes));
        return botoes;
    }

    void montarMenu() {
        // The second table ties single keys to menu entries by name, so a name changed in the
        // first table must change there too.
        mnupopup_ =
            montarPopup({{"Adicionar compromisso", [this] { adicionar(); }, "Ctrl+N", "list-add", "mnuadicionar"},
                         {"Editar compromisso", [this] { editar(); }, "Ctrl+E", "document-edit", "mnueditar"},
                         {"Remover compromisso", [this] { remover(); }, "Ctrl+R", "edit-delete", "mnuremover"},
                         kSeparador,
                         {"Imprimir lista", [this] { Imprimir(); }, "Ctrl+I", "document-print", "mnuimprimir"},
                         {"Salvar em HTML", [this] { HTML(); }, "Ctrl+S", "globe", "mnuhtml"},
                         {"Salvar em TXT", [this] { txt(); }, "Ctrl+T", "document-save", "mnutxt"}},
                        {{Qt::Key_A, "mnuadicionar"},
                         {Qt::Key_E, "mnueditar"},
                         {Qt::Key_R, "mnuremover"},
                         {Qt::Key_I, "mnuimprimir"},
                         {Qt::Key_S, "mnuhtml"},
                         {Qt::Key_T, "mnutxt"}});
        // Installed after the menu is built, since eventFilter uses mnupopup_ without a null
        // check.
        lista->viewport()->installEventFilter(this);
    }

    QWidget* montarFiltro() {
        QPushButton* cmdfiltrar = botao("cmdfiltrar", "Verificar", "edit-find");
        QPushButton* cmdtudo = botao("cmdtudo", "Mostrar tudo", "view-refresh");
        emNegrito(cmdfiltrar);
        emNegrito(cmdtudo);
        aoClicar(cmdfiltrar, [this] { Carregarfiltro(); });
        aoClicar(cmdtudo, [this] { Carregartudo(); });
        QLayout* filtro = fileira({rotulo("Mostrar compromissos entre a data de:"), cbodata1, rotulo("e"), cbodata2_,
                                   cmdfiltrar, kMola, cmdtudo});
        for (QWidget* data : {cbodata1, cbodata2_})
            data->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        return faixaDeControles(filtro);
    }

    void Carregarfiltro() {
        // Without a period the list keeps the rows and the heading it had.
        const auto periodo = periodoDe(cbodata1, cbodata2_);
        if (!periodo)
            return avisar("Erro", "As datas devem ser preenchidas!");
        exibir(lerCompromissos(ctx.banco(), periodo, OrdemDaAgenda::PorData),
               "Filtrando dados entre as datas de " + textoDaData(periodo->inicio) + " e " + textoDaData(periodo->fim) +
                   " - " + QString::number(periodo->dias()) + " dias");
    }

    EditorDeCompromisso& editor() {
        // The editor may outlive this window, so it looks for whichever agenda is open when it saves.
        return ctx.janelas().obter<EditorDeCompromisso>("frmcadcompromisso", [&janelas = ctx.janelas()] {
            // Null when no agenda is open, and then there is nothing to refresh.
            if (auto* agenda = janelas.achar<Compromissos>("frmcompromisso"))
                agenda->Carregartudo();
        });
    }

    void adicionar() {
        // The editor may still hold an earlier edit, so its mode is set before it is shown.
        editor().prepararAdicao();
        editor().mostrar();
    }

    void editar() {
        const auto escolhido = selecionado();
        if (!escolhido)
            return;
        // The row on screen may be older than the database, so the appointment is read again
        // before editing. If it is gone, the list is reloaded and no editor opens.
        const auto atual = relerCompromisso(ctx.banco(), *escolhido);
        if (!atual)
            return Carregartudo();
        editor().prepararEdicao(*atual);
        editor().mostrar();
    }

    void remover() {
        const auto escolhido = selecionado();
        // The selection is tested first, so no confirmation is asked for when there is nothing to
        // remove.
        if (!escolhido || !confirmarRemocao())
            return;
        gravarLido([&] { removerCompromisso(ctx.banco(), *escolhido); }, [this] { Carregartudo(); });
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
