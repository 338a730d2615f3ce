/*
 * Manages the centres of one side, cost or profit, in a window with two tabs. The first tab adds,
 * renames and removes names, rereads its list after a write and passes new and changed names to
 * the entry forms open on that side. The second computes a summary and holds it, so that the list,
 * the printout and both file formats come from the same figures. Closing the window refreshes the
 * open forms or, if there are none, announces the table as changed.
 */
#include "store/centros.h"

#include "controls/lista.h"
#include "core/nomes.h"
#include "entries/entries.h"
#include "entries/ficha.h"
#include "entries/resumo.h"
#include "frame/impressao.h"
#include "frame/progresso.h"
#include "frame/salvar.h"

#include <QProgressBar>
#include <QTabWidget>

namespace orvalis {
namespace {

// Wording for one side. The strings are UTF-8 bytes, so every use goes through QString::fromUtf8;
// `janela` is also the name under which the window is opened.
struct TextosDosCentros {
    const char *janela, *titulo, *rotuloDoNome, *rotuloDaLista, *lista, *coluna;
    const char *nomeVazio, *repetidoAoCadastrar, *repetidoAoEditar, *tituloDoPedido, *pedido, *remover, *semCentros;
};

// Designated initialisers must follow the order of the declaration, so a new text takes the same
// place in the struct and in both constants. One left out would be a null pointer.
constexpr TextosDosCentros kCusto{
    .janela = "frmcentrocusto",
    .titulo = "Centro de custo",
    .rotuloDoNome = "Nome do centro de custo:",
    .rotuloDaLista = "Centro de custos cadastrados:",
    .lista = "lstcentrocusto",
    .coluna = "Nome do centro de custo",
    .nomeVazio = "O nome do centro de custo não pode estar vazio!",
    .repetidoAoCadastrar = "Já existe um centro de custo com o nome cadastrado, por favor selecione outro nome!",
    .repetidoAoEditar = "Já existe um centro de custo com o nome cadastrado, por favor digite outro nome!",
    .tituloDoPedido = "Editar centro de custo",
    .pedido = "Digite o novo nome para este centro de custo",
    .remover = "Tem certeza que deseja remover o centro de custo ",
    .semCentros = "Não há nenhum centro de custo, cadastrado no banco de dados! para cadastrar um centro de custo "
                  "clique no menu principal e depois em centro de custo."};

constexpr TextosDosCentros kLucro{
    .janela = "frmcentrolucro",
    .titulo = "Centro de lucro",
    .rotuloDoNome = "Nome do centro de lucro:",
    .rotuloDaLista = "Centro de lucros cadastrados:",
    .lista = "lstcentrolucro",
    .coluna = "Nome do centro de lucro",
    .nomeVazio = "O nome do centro de lucro não pode estar vazio!",
    .repetidoAoCadastrar = "Já existe um centro de lucro com o nome cadastrado, por favor digite outro nome!",
    .repetidoAoEditar = "Já existe um centro de lucro com o nome cadastrado, por favor digite outro nome!",
    .tituloDoPedido = "Editar centro de lucro",
    .pedido = "Digite o novo nome para este centro de lucro",
    .remover = "Tem certeza que deseja remover o centro de lucro ",
    .semCentros = "Não há nenhum centro de lucro, cadastrado no banco de dados! para cadastrar um centro de lucro "
                  "clique no menu principal e depois em centro de lucro."};

// Returns one of two constants that live as long as the program, which lets a tab keep the
// reference.
const TextosDosCentros& textosDe(const Lado& lado) {
    return lado.pagar() ? kCusto : kLucro;
}

/// Cost centres go by name, profit centres as they were added.
QStringList centrosDe(Banco& banco, const Lado& lado) {
    QStringList centros = nomesDosCentros(banco, lado);
    if (lado.pagar())
        ordenarNomes(centros);
    return centros;
}

class AbaDoCadastro : public Painel {
public:
    AbaDoCadastro(Contexto& ctx, const Lado& lado) : Painel(ctx), lado_(lado), textos_(textosDe(lado)) {
        QPushButton* cmdcad = botao("cmdcad", "Cadastrar", "list-add");
        QPushButton* cmdeditar = botao("cmdeditar", "Editar selecionado", "document-edit");
        QPushButton* cmdremover = botao("cmdremover", "Remover selecionado", "edit-delete");
        setLayout(comMargens(
            pilha({rotuloEmNegrito(QString::fromUtf8(textos_.rotuloDoNome)), fileira({estica(txtnome), cmdcad}),
                   rotuloEmNegrito(QString::fromUtf8(textos_.rotuloDaLista)), estica(lista_),
                   fileira({cmdeditar, cmdremover, kMola})})));
        setFocusProxy(txtnome);
        aoClicar(cmdcad, [this] { cadastrar(); });
        aoClicar(cmdeditar, [this] { editar(); });
        aoClicar(cmdremover, [this] { remover(); });
    }

    /// Selects `escolhido`, or else the first centre.
    void exibir(const QStringList& centros, const QString& escolhido = {}) {
        lista_->mostrar(Grade::de(
            centros, std::vector{ColunaDe<QString>{QString::fromUtf8(textos_.coluna), 3000, std::identity()}}));
        // indexOf gives -1 for a name that is not there, and the maximum turns it into row 0. With
        // Água and Luz in the list, Luz selects row 1, while a missing name selects row 0.
        lista_->selecionar(static_cast<int>(std::max<qsizetype>(centros.indexOf(escolhido), 0)));
    }

    void carregar(const QString& escolhido = {}) { exibir(centrosDe(ctx.banco(), lado_), escolhido); }

private:
    /// Only for a list with rows.
    QString selecionado() const { return lista_->grade().celula(lista_->linhaSelecionada().value_or(0), 0); }

    void cadastrar() {
        const QString nome = aparar(txtnome->text());
        if (nome.isEmpty())
            return avisar("Erro", QString::fromUtf8(textos_.nomeVazio));
        // A name already taken leaves the typed text in the box to be corrected; the box is
        // cleared only once the insert has gone through.
        try {
            inserirCentro(ctx.banco(), lado_, nome);
        } catch (const NomeDuplicado&) {
            return avisar("Erro", QString::fromUtf8(textos_.repetidoAoCadastrar));
        }
        txtnome->clear();
        carregar(nome);
        for (FichaDeLancamento* ficha : FichaDeLancamento::abertas(ctx, lado_))
            ficha->centroAdicionado(nome);
    }

    void editar() {
        if (lista_->grade().vazia())
            return;
        // Kept from before the dialog, since the rename and the open forms both need the old name.
        const QString antigo = selecionado();
        const QString novo = aparar(ctx.dialogos->pedirTexto(this, QString::fromUtf8(textos_.tituloDoPedido),
                                                             QString::fromUtf8(textos_.pedido), antigo));
        if (novo.isEmpty())
            return;
        try {
            // gravarLido gets the write together with the means to reread the list. A duplicate
            // name returns from the catch below, before the forms are told.
            gravarLido([&] { renomearCentro(ctx.banco(), lado_, antigo, novo); }, [this] { carregar(); });
        } catch (const NomeDuplicado&) {
            return avisar("Erro", QString::fromUtf8(textos_.repetidoAoEditar));
        }
        for (FichaDeLancamento* ficha : FichaDeLancamento::abertas(ctx, lado_))
            ficha->centroRenomeado(antigo, novo);
        carregar(novo);
    }

    void remover() {
        if (lista_->grade().vazia())
            return;
        const QString nome = selecionado();
        if (!perguntar("Remover", QString::fromUtf8(textos_.remover) + nome + " do banco de dados?"))
            return;
        gravarLido([&] { removerCentro(ctx.banco(), lado_, nome); }, [this] { carregar(); });
        // No name is passed, so the selection falls back to the first centre. Open forms are not
        // told here; they reread their centres when the window closes.
        carregar();
    }

    const Lado lado_;
    // Stays above lista_, whose initialiser reads it: members are built in the order in which they
    // are declared.
    const TextosDosCentros& textos_;
    QLineEdit* const txtnome = caixaDeTexto("txtnome");
    Lista* const lista_ = new Lista(QString::fromUtf8(textos_.lista));
};

class AbaDoResumo : public Painel {
public:
    AbaDoResumo(Contexto& ctx, const Lado& lado) : Painel(ctx), lado_(lado), resumo_(lado) {
        QPushButton* cmdver = botao("cmdver", "Ver período", "edit-find");
        QPushButton* cmdimprimir = botaoImprimir("Imprimir Resumo");
        QPushButton* cmdtxt = botaoTxt();
        QPushButton* cmdhtml = botaoHtml();
        setLayout(comMargens(pilha(
            {fileira({rotuloEmNegrito("Período de"), cbodata1, rotuloEmNegrito("e"), cbodata2, cmdver, estica(kMola)}),
             estica(lstplanos), lblgeral, barraDeProgresso(),
             fileira({estica(cmdimprimir), estica(cmdtxt), estica(cmdhtml)})})));
        aoClicar(cmdver, [this] { calcular(); });
        // Printing and saving use resumo_ as it stands, not the date boxes: dates changed since
        // the last calculation do not count until calcular runs again.
        aoClicar(cmdimprimir, [this, &ctx] {
            if (imprimir(ctx, this, [&] { return resumo_.paginas(ctx.identidade()); }))
                lstplanos->selecionar(lstplanos->numeroDeLinhas() - 1);
        });
        aoClicar(cmdtxt, [this, &ctx] {
            salvarArquivo(ctx, this, Formato::Texto, {"Salvar resumo em txt", "Arquivos de texto (*.txt)|*.txt"},
                          [&](Saida& saida) { resumo_.salvarEmTexto(saida, ctx.identidade()); });
        });
        aoClicar(cmdhtml, [this, &ctx] {
            salvarArquivo(ctx, this, Formato::Html, {"Salvar resumo em html", "Arquivos HTML (*.html)|*.html"},
                          [&](Saida& saida) { resumo_.salvarEmHtml(saida, ctx.identidade()); });
        });
    }

    void calcular() {
        // The dates are read before anything on screen changes, so a mistyped one throws with the
        // previous summary still shown.
        const Filtro filtro = Filtro(lado_.tabela).entre(periodo());
        const QStringList centros = centrosDe(ctx.banco(), lado_);
        if (!centros.isEmpty())
            return exibir({lado_, centros, carregar(ctx, filtro)});
        // The empty summary replaces the old one before the message, so that earlier figures do
        // not stay behind to be printed or saved.
        exibir(ResumoDosCentros(lado_));
        avisar("Plano de conta", QString::fromUtf8(textosDe(lado_).semCentros));
    }

private:
    /// A mistyped date throws, or the whole book would pass for the period.
    std::optional<Periodo> periodo() const {
        // One date alone gives no period: a start date with nothing in the second box has the same
        // result as two blank boxes.
        if (cbodata1->text().isEmpty() || cbodata2->text().isEmpty())
            return std::nullopt;
        return Periodo{cbodata1->dataExigida(), cbodata2->dataExigida()};
    }

    // After construction resumo_ changes only here, which keeps the list and the totals line in
    // step with what is printed and saved.
    void exibir(ResumoDosCentros resumo) {
        resumo_ = std::move(resumo);
        lstplanos->mostrar(resumo_.grade);
        lblgeral->setText(resumo_.totais);
    }

    const Lado lado_;
    // Must precede lstplanos, which takes its first grid from it.
    ResumoDosCentros resumo_;
    CaixaDeData* const cbodata1 = new CaixaDeData("cbodata1", ctx.relogio);
    CaixaDeData* const cbodata2 = new CaixaDeData("cbodata2", ctx.relogio);
    Lista* const lstplanos = new Lista("lstplanos", resumo_.grade);
    QLabel* const lblgeral = linhaDeTotais({}, "lblgeral");
};

class JanelaDeCentros : public Janela {
public:
    JanelaDeCentros(Contexto& ctx, const Lado& lado, const QStringList& centros)
        : Janela(ctx, QString::fromUtf8(textosDe(lado).titulo), {{11500, 6852}}), lado_(lado) {
        setWindowFlag(Qt::WindowMinimizeButtonHint);
        auto* cadastro = new AbaDoCadastro(ctx, lado);
        auto* resumo = new AbaDoResumo(ctx, lado);
        QTabWidget* abas = nomeado(new QTabWidget, "XTab");
        abas->addTab(cadastro, "Cadastrar / Alterar");
        abas->addTab(resumo, "Resumo");
        setLayout(comMargens(pilha({abas})));
        cadastro->exibir(centros);
        cadastro->setFocus();

        // Recalculates at every entry to the tab, so centres added, renamed or removed on the
        // first one are taken into account.
        ao(abas, &QTabWidget::currentChanged, [abas, resumo] {
            if (abas->currentWidget() == resumo)
                resumo->calcular();
        });
        ao(&ctx.avisos, &Avisos::bancoTrocado, [cadastro] { cadastro->carregar(); });
    }

private:
    // With forms open on this side, they are refreshed and no change is announced from here;
    // without any, the change is announced even if nothing was edited.
    void aoFechar() override {
        const QList<FichaDeLancamento*> fichas = FichaDeLancamento::abertas(ctx, lado_);
        for (FichaDeLancamento* ficha : fichas)
            ficha->carregarcentros();
        if (fichas.isEmpty())
            emit ctx.avisos.registrosAlterados(lado_.tabela);
    }

    const Lado lado_;
};

} // namespace

void abrirCentros(Contexto& ctx, const Lado& lado) {
    // Each side has its own window name, so the cost and the profit window are separate. The
    // centres are read as an argument, before abrir runs, so a read that throws opens nothing.
    ctx.janelas().abrir<JanelaDeCentros>(QString::fromUtf8(textosDe(lado).janela), lado, centrosDe(ctx.banco(), lado));
}

} // namespace orvalis
