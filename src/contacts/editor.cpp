/*
 * Edits one client or supplier in a window that serves both new and existing contacts. The openers
 * obtain the window by a name that depends on the side, fill it where needed and show it through
 * `exibir`. Most boxes are registered beside the `Contato` field they edit, so `preencher` and
 * `digitado` copy values by walking the same two lists. `contato_` is the base of the next save,
 * while `lido_` keeps the record as it was read. A save inserts or updates, announces the contact
 * and closes the window.
 */
#include "contacts/editor.h"

#include "contacts/contacts.h"
#include "controls/controles.h"
#include "core/nomes.h"

#include <QTabWidget>

namespace orvalis {
namespace {

// The wording for one side, payables or receivables. `janela` is the name under which the window
// is obtained, and it differs between the two.
struct Textos {
    const char* janela;
    const char* titulo;
    const char* nome;
    const char* tipo;
    const char* semNome;
    const char* novo;
    const char* adicionar;
    const char* editar;
};

constexpr Textos kDoCliente{.janela = "frmcadcli",
                            .titulo = "Cadastrar Cliente",
                            .nome = "Nome do cliente:",
                            .tipo = "Tipo de cliente:",
                            .semNome = "O nome do cliente é de preenchimento obrigatório!",
                            .novo = "Cadastrar novo cliente",
                            .adicionar = "Adicionar cliente",
                            .editar = "Editar cliente"};
constexpr Textos kDoFornecedor{.janela = "frmcadforn",
                               .titulo = "Cadastrar fornecedor",
                               .nome = "Nome do fornecedor:",
                               .tipo = "Tipo de fornecedor:",
                               .semNome = "O nome do fornecedor é de preenchimento obrigatório!",
                               .novo = "Cadastrar novo fornecedor",
                               .adicionar = "Adicionar fornecedor",
                               .editar = "Editar fornecedor"};

const Textos& textos(const Lado& lado) {
    return lado.pagar() ? kDoFornecedor : kDoCliente;
}

// Extensions are listed in lower and upper case for file dialogs that tell them apart; there, a
// mixed form such as ".Jpg" is not matched.
constexpr char kFiltroDeImagens[] = "Arquivos de imagens|*.bmp;*.jpg;*.gif;*.BMP;*.JPG;*.GIF";

} // namespace

// `txtnome_` is made by `caixa`, which appends to `caixas_`, so `caixas_` must be declared before
// it in the class. The remaining boxes are made while the two tabs are built.
EditorDeContato::EditorDeContato(Contexto& ctx, const Lado& lado)
    : Janela(ctx, QString::fromUtf8(textos(lado).titulo), {{10488, 6168}}), lado_(lado), img1_(new Retrato),
      abas_(nomeado(new QTabWidget, "XTab1")), txtnome_(caixa("txtnome", &Contato::nome, 200)),
      cbonascimento_(new CaixaDeData("cbonascimento", ctx.relogio)),
      optcpf_(opcao("optcpf", "Pessoal Física - CPF", true)), optcnpj_(opcao("optcnpj", "Pessoal Juridica - CNPJ")),
      txtadicionais_(caixaDeNotas("txtadicionais")), cmdok_(botao("cmdok", "Salvar/editar dados", "dialog-ok-apply")) {
    abas_->addTab(montarDadosPessoais(), "DADOS PESSOAIS");
    abas_->addTab(montarDadosDeContato(), "DADOS DE CONTATO");
    img1_->setCursor(Qt::PointingHandCursor);
    QLabel* dica = paragrafo("Clique na imagem acima para altera-la");
    dica->setAlignment(Qt::AlignHCenter);
    dica->setFixedWidth(img1_->width());
    setLayout(comMargens(pilha({estica(fileira({pilha({img1_, divisoria(), dica, kMola}), estica(abas_)})),
                                fileira({kMola, cmdok_, botaoSair("Cancelar")})})));
    txtnome_->setFocus();

    aoClicar(img1_, [this] { escolherImagem(); });
    aoClicar(
        cmdok_, [this] { gravar(); }, kErroAoCadastrar);
    // An existing contact belongs to the database it was read from, so its window closes on a
    // switch. A new contact stays open with what was typed.
    ao(&ctx.avisos, &Avisos::bancoTrocado, [this] {
        if (editando())
            close();
    });
}

// Registering the box with its field is what makes it take part in loading and saving; a text box
// made directly would be ignored by both loops.
QLineEdit* EditorDeContato::caixa(const QString& nome, CampoDoContato campo, int limite) {
    QLineEdit* caixa = caixas_.emplace_back(caixaDeTexto(nome, limite), campo).first;
    realcarNoFoco({caixa});
    return caixa;
}

// The same registration for boxes that offer suggestions, which `carregar` fills.
CaixaDeSugestao* EditorDeContato::escolha(const QString& nome, CampoDoContato campo) {
    CaixaDeSugestao* caixa =
        escolhas_.emplace_back(new CaixaDeSugestao(nome, CaixaDeSugestao::Completar::Nao), campo).first;
    realcarNoFoco({caixa});
    return caixa;
}

// The birth date, the type and the notes are not in the registered lists, so `preencher` and
// `digitado` handle each of them by hand. A new control of that sort needs a line in both.
QWidget* EditorDeContato::montarDadosPessoais() {
    realcarNoFoco({cbonascimento_, txtadicionais_});
    txtadicionais_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return painel(
        comMargens(pilha({rotulado(QString::fromUtf8(textos(lado_).nome), txtnome_),
                          fileira({rotulado("Data de nascimento:", cbonascimento_), kMola}),
                          rotulado(QString::fromUtf8(textos(lado_).tipo), fileira({optcpf_, optcnpj_, kMola})),
                          fileira({rotulado("CPF/CNPJ:", caixa("txtcpf", &Contato::cpf, 20)),
                                   rotulado("Inscrição Estadual:", caixa("txtinsc", &Contato::insc, 20))}),
                          estica(rotulado("Informações adicionais:", txtadicionais_))})));
}

// Go by the labels and not by the field names: `Contato::tel` holds the postal code here, and
// `tel2` the telephone.
QWidget* EditorDeContato::montarDadosDeContato() {
    return painel(comMargens(pilha({fileira({estica(rotulado("País:", escolha("txtpais", &Contato::pais))),
                                             estica(rotulado("Estado:", escolha("txtestado", &Contato::estado)))}),
                                    fileira({estica(rotulado("Cidade:", escolha("txtcidade", &Contato::cidade))),
                                             estica(rotulado("Bairro:", escolha("txtbairro", &Contato::bairro)))}),
                                    rotulado("Endereço:", caixa("txtendereco", &Contato::endereco, 255)),
                                    fileira({rotulado("CEP:", caixa("txttel", &Contato::tel, 20)),
                                             rotulado("Telefone:", caixa("txttel2", &Contato::tel2, 20)),
                                             rotulado("Celular/Nextel:", caixa("txtcel", &Contato::cel, 20))}),
                                    rotulado("E-mail:", caixa("txtemail", &Contato::email, 200)),
                                    rotulado("Site:", caixa("txtsite", &Contato::site, 200)), kMola})));
}

void EditorDeContato::abrirNovo(Contexto& ctx, const Lado& lado, Origem origem) {
    const Textos& doLado = textos(lado);
    auto& editor = ctx.janelas().obter<EditorDeContato>(QString::fromUtf8(doLado.janela), lado);
    // A window left on an existing contact is emptied, with "f" so that CPF starts checked. One
    // that already holds a new contact keeps what was typed.
    if (editor.editando())
        editor.preencher({.tipo = "f"});
    // The origin changes only the window title; the button reads the same either way.
    editor.exibir(QString::fromUtf8(origem == Origem::Lista ? doLado.novo : doLado.adicionar),
                  QString::fromUtf8(doLado.adicionar));
}

void EditorDeContato::abrirExistente(Contexto& ctx, const Lado& lado, const Contato& contato) {
    const Textos& doLado = textos(lado);
    auto& editor = ctx.janelas().obter<EditorDeContato>(QString::fromUtf8(doLado.janela), lado);
    // Unlike `abrirNovo`, this fills the window in every case, replacing whatever it held.
    editor.preencher(contato);
    editor.exibir(QString::fromUtf8(doLado.editar), QString::fromUtf8(doLado.editar));
}

void EditorDeContato::exibir(const QString& titulo, const QString& acao) {
    setWindowTitle(titulo);
    cmdok_->setText(acao);
    // An entry window stays on top, and would cover the editor that its own button opens. A new flag hides the
    // window, so it is set just before showing.
    if (ctx.janelas().algumaSempreVisivel())
        setWindowFlag(Qt::WindowStaysOnTopHint);
    mostrar();
    // Read again at each showing, so values saved since the last one are offered too.
    carregar();
}

void EditorDeContato::carregar() {
    for (const auto& [caixa, campo] : escolhas_)
        caixa->definirItens(valoresEmUso(ctx.banco(), lado_, campo));
}

void EditorDeContato::preencher(const Contato& contato) {
    // Both copies start out equal. Later only `contato_` changes, when a picture is chosen, so
    // `lido_` still tells what was read.
    contato_ = lido_ = contato;
    for (const auto& [caixa, campo] : caixas_) {
        caixa->setText(contato.*campo);
        // Back to the start, so a text longer than its box shows its beginning.
        caixa->setCursorPosition(0);
    }
    for (const auto& [caixa, campo] : escolhas_)
        caixa->definirTexto(contato.*campo);
    // `digitado` compares the box with this same displayed form to find out whether the date was
    // changed.
    cbonascimento_->setText(exibirDataGravada(contato.nascimento));
    txtadicionais_->setPlainText(contato.adicionais);
    (nomesIguais(contato.tipo, "f") ? optcpf_ : optcnpj_)->setChecked(true);
    img1_->definirImagem(lerRetrato(contato.local));
    abas_->setCurrentIndex(0);
    txtnome_->setFocus();
}

// Starts from `contato_`, so the code and the picture path, which have no box, carry over. A date
// that still reads as it was shown keeps its stored text, a blanked one is cleared, and a changed
// one is converted to the stored form.
Contato EditorDeContato::digitado() const {
    Contato contato = contato_;
    for (const auto& [caixa, campo] : caixas_)
        contato.*campo = aparar(caixa->text());
    for (const auto& [caixa, campo] : escolhas_)
        contato.*campo = aparar(caixa->texto());
    // An unreadable stored date that the user left alone must not block the other changes.
    if (const QString data = cbonascimento_->text(); data != exibirDataGravada(contato_.nascimento))
        contato.nascimento = aparar(data).isEmpty() ? QString() : dataGravada(cbonascimento_->dataExigida());
    // The notes keep their blanks and line breaks; the registered boxes are trimmed.
    contato.adicionais = txtadicionais_->toPlainText();
    // `preencher` checks CNPJ for any type that doesn't match "f", so such a contact is saved as
    // "j" unless the user picks CPF.
    contato.tipo = optcpf_->isChecked() ? "f" : "j";
    return contato;
}

void EditorDeContato::escolherImagem() {
    const QString caminho = ctx.dialogos->arquivoParaAbrir(this, {"Carregar imagem do contato", kFiltroDeImagens});
    if (caminho.isEmpty())
        return;
    // Loaded and tested before anything is replaced, so a file that is no image leaves both the
    // shown picture and the path as they were.
    QImage imagem = lerRetrato(caminho);
    if (imagem.isNull())
        throw Falha("O arquivo escolhido não é uma imagem válida.");
    img1_->definirImagem(std::move(imagem));
    // Only the path is kept, and it reaches the database with the next save. Cancelling the window
    // drops it.
    contato_.local = caminho;
}

void EditorDeContato::gravar() {
    // The name is the only field that must be filled, and one made of blanks counts as empty.
    if (aparar(txtnome_->text()).isEmpty())
        return erro("Erro", QString::fromUtf8(textos(lado_).semNome));
    // Read once before touching the database, so a value that can't be converted stops the save
    // with nothing written.
    const Contato contato = digitado();
    // An update receives the contact as read beside the new values, and `mostrarAtual` to load the
    // stored one again; a new contact is simply inserted.
    if (editando())
        gravarLido([&] { alterarContato(ctx.banco(), lado_, lido_, contato); }, [this] { mostrarAtual(); });
    else
        inserirContato(ctx.banco(), lado_, contato);
    // The last argument is true for a newly added contact and false for an edited one.
    emit ctx.avisos.contatoGravado(lado_, contato.nome, !editando());
    close();
}

void EditorDeContato::mostrarAtual() {
    // A contact that is gone leaves the window as typed. One that is found replaces the typed
    // values and becomes the new `lido_`.
    if (const auto atual = lerContato(ctx.banco(), lado_, lido_.codigo))
        preencher(*atual);
}

void abrirNovoContato(Contexto& ctx, const Lado& lado) {
    // This origin gives the window the shorter "Adicionar" title in place of the one used from the
    // list.
    EditorDeContato::abrirNovo(ctx, lado, EditorDeContato::Origem::Lancamento);
}

} // namespace orvalis
