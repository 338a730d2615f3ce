/*
 * Lists the users of the database and lets one be added, changed or removed, and sets whether a
 * login is required at start. Picking a row runs `escolher` and `exibir`, which fill the boxes and
 * keep the record in `lido_`, the one that an update is written against. Adding and updating share
 * the checks in `gravar`; after a write the list is read again from the database. A row number is
 * an index into `usuarios_`, so the list and that vector must always be filled together, as
 * `listar` does.
 */
#include "shell/gerenciador_de_login.h"

#include "controls/campos.h"
#include "controls/controles.h"
#include "controls/lista.h"
#include "platform/senhas.h"
#include "shell/autenticacao.h"
#include "shell/faixa.h"
#include "store/usuarios.h"

#include <QHeaderView>

namespace orvalis {
namespace {

class GerenciadorDeLogin : public Janela {
public:
    explicit GerenciadorDeLogin(Contexto& ctx) : Janela(ctx, "Gerenciador de Login", {{7392, 4656}}) {
        QPushButton* cmdadicionar = botao("cmdadicionar", "Adicionar usuário", "list-add");
        QPushButton* cdmremover = botao("cdmremover", "Remover usuário", "edit-delete");
        QPushButton* cmdcancelar = botaoSair("Fechar", "cmdcancelar");
        lstusuarios_->horizontalHeader()->hide();
        txtcodigo_->setReadOnly(true);
        // The code is only shown; no text typed here could reach the database.
        txtcodigo_->setEnabled(false);
        // Off until a user is shown, since an update needs `lido_`.
        cdmatualizar_->setEnabled(false);
        QLayout* dados =
            pilha({faixa(" ..:: Dados do usuário"), fileira({rotulo("Código do usuário:"), txtcodigo_}), divisoria(),
                   rotulado("Nome do Usuário", txtusuario_), rotulado("Senha do usuário", txtsenha_), kMola,
                   cdmatualizar_, cmdadicionar, cdmremover});
        setLayout(comMargens(
            pilha({fileira({estica(pilha({faixa(" ..:: Usuários do sistema"), lstusuarios_})), estica(dados)}),
                   divisoria(), fileira({chkusuario_, kMola, cmdcancelar})})));
        formulario({txtusuario_, txtsenha_, cdmatualizar_, cmdadicionar, cdmremover, chkusuario_, cmdcancelar});

        // Tied to the selection model that the list has now. A `setModel` on the list would put
        // another in its place, and picking a row would then no longer fill the boxes.
        ao(lstusuarios_->selectionModel(), &QItemSelectionModel::selectionChanged, [this] { escolher(); });
        aoClicar(
            cmdadicionar, [this] { adicionar(); }, kErroAoCadastrar);
        aoClicar(
            cdmatualizar_, [this] { atualizar(); }, kErroAoCadastrar);
        aoClicar(cdmremover, [this] { remover(); });
        aoClicar(
            chkusuario_, [this] { exigirLogin(); }, kErroAoCadastrar);

        // Without a connection nothing is read and the list stays empty.
        if (ctx.ConectarBanco())
            tentar([this] { carregar(); });
        fecharAoTrocarBanco();
    }

private:
    void carregar() {
        // The setting is text, and anything but "1" leaves the box clear.
        chkusuario_->setChecked(lerExigirLogin(ctx.banco()) == "1");
        listar();
    }

    /// Picks the user of that code again when it is still there, which shows it as it is now.
    void listar(std::optional<qint64> reescolher = std::nullopt) {
        // Replaced before the list is filled, so that a change of selection during the filling
        // finds its row in the new vector.
        usuarios_ = lerUsuarios(ctx.banco());
        lstusuarios_->mostrar(Grade::de(usuarios_, std::vector<ColunaDe<Usuario>>{{"Usuário", 1440, &Usuario::nome}}));
        // An empty `reescolher` equals no code. With codes 3, 7 and 9, asking for 7 gives row 1.
        const auto mesmo = std::ranges::find(usuarios_, reescolher, &Usuario::codigo);
        if (reescolher && mesmo != usuarios_.end())
            lstusuarios_->selecionar(int(mesmo - usuarios_.begin()));
    }

    /// The user of the picked row, as listed.
    std::optional<Usuario> escolhido() const {
        const std::optional<int> linha = lstusuarios_->linhaSelecionada();
        return linha ? std::optional(usuarios_.at(size_t(*linha))) : std::nullopt;
    }

    // With no row picked the boxes and `lido_` stay as they are, so `lido_` may hold a user who is
    // not the picked one.
    void escolher() {
        if (const std::optional<Usuario> usuario = escolhido())
            exibir(usuario);
    }

    // Fills the boxes from a user, or empties them when given none. The password box is cleared in
    // both cases, so an update needs a password typed anew: `gravar` refuses an empty one.
    void exibir(const std::optional<Usuario>& usuario) {
        lido_ = usuario;
        txtcodigo_->setText(usuario ? QString::number(usuario->codigo) : QString());
        txtusuario_->setText(usuario ? usuario->nome : QString());
        txtsenha_->clear();
        cdmatualizar_->setEnabled(usuario.has_value());
    }

    /// Checks the boxes and writes them. False after a message.
    bool gravar(Icone seRepetido, const std::function<void(const QString& nome, const QString& senha)>& escrever) {
        const QString nome = txtusuario_->text();
        const QString senha = txtsenha_->text();
        if (nome.isEmpty() || senha.isEmpty()) {
            avisar("Login", "O campo nome de usuário e senha não podem estar vazios!");
            return false;
        }
        // Joined so that one call covers both texts, which share the same refused characters.
        if (temCaractereRecusado(nome + senha)) {
            erro("Login", "Os seguintes caractes não são permitidos: '=%-#;");
            return false;
        }
        try {
            escrever(nome, senha);
            return true;
        } catch (const NomeDuplicado&) {
            // Only a repeated name is handled here; any other exception goes on to the caller.
            // `seRepetido` changes just the icon: a warning when adding, an error when updating.
            ctx.dialogos->mostrar(
                this, {"Erro", "O nome de usuário digitado já existe, por favor selecione outro nome de usuário!",
                       seRepetido});
            return false;
        }
    }

    void adicionar() {
        if (!gravar(Icone::Aviso, [this](auto& nome, auto& senha) { inserirUsuario(ctx.banco(), nome, senha); }))
            return;
        // The boxes are emptied before the list is read. Should that read throw, the user just
        // added is not left in them to be added twice. After a refusal they keep what was typed.
        exibir(std::nullopt);
        listar();
    }

    /// Writes the user as this window read it, never one that the boxes name.
    void atualizar() {
        if (!lido_)
            return;
        // A copy, because `mostrarAtual` lists again and may change or reset `lido_` while the
        // write still refers to this user.
        const Usuario lido = *lido_;
        const auto escrever = [&](auto& nome, auto& senha) {
            gravarLido([&] { alterarUsuario(ctx.banco(), lido, nome, senha); }, [&] { mostrarAtual(lido); });
        };
        if (!gravar(Icone::Erro, escrever))
            return;
        informar("Login", "Dados atualizados com sucesso!");
        listar();
    }

    void remover() {
        const std::optional<Usuario> usuario = escolhido();
        // Counted in the database and not in `usuarios_`, which may be out of date. This comes
        // before the check for a picked row, so with a single user the refusal is shown even when
        // nothing is picked.
        if (lerUsuarios(ctx.banco()).size() <= 1)
            return recusarRemocao();
        if (!usuario)
            return avisar("Login", "Selecione na lista o usuário que deseja remover!");
        if (perguntar(kProduto, "tem certeza que deseja remover " + usuario->nome +
                                    " e todos os seus produtos do banco de dados?")) {
            bool removido = false;
            gravarLido([&] { removido = removerUsuario(ctx.banco(), *usuario); }, [&] { mostrarAtual(*usuario); });
            // Another instance may have removed the others while the question was up.
            if (!removido)
                recusarRemocao();
            else if (lido_ && lido_->codigo == usuario->codigo)
                esquecer();
        }
        // Reached after a "no" as well, so the list is brought up to date either way.
        listar();
    }

    /// After another user changed or removed `lido`: the list as it is now, and that user's boxes as they are, or,
    /// when it is gone, what was typed, with nothing left to update.
    void mostrarAtual(const Usuario& lido) {
        // Must come first: the search below looks in the `usuarios_` that it has just read again.
        listar(lido.codigo);
        const bool removido = std::ranges::find(usuarios_, lido.codigo, &Usuario::codigo) == usuarios_.end();
        if (removido && lido_ && lido_->codigo == lido.codigo)
            esquecer();
    }

    // Leaves the name and password boxes alone, so what was typed can still be added as a new
    // user.
    void esquecer() {
        lido_.reset();
        txtcodigo_->clear();
        cdmatualizar_->setEnabled(false);
    }

    void recusarRemocao() {
        erro("Erro", "Não é possível remover este usuário, o sistema não pode ficar sem usuários!");
    }

    /// The tick moves only once the book has it.
    void exigirLogin() {
        const bool exigir = chkusuario_->isChecked();
        // The click has already turned the box, so `exigir` is the wanted state and this puts the
        // old one back. If the write throws, the old state is what stays on screen.
        chkusuario_->setChecked(!exigir);
        gravarExigirLogin(ctx.banco(), exigir);
        chkusuario_->setChecked(exigir);
    }

    // In the order of the rows shown.
    std::vector<Usuario> usuarios_;
    /// The user in the boxes, as read when picked.
    std::optional<Usuario> lido_;
    Lista* lstusuarios_ = new Lista("lstusuarios");
    QLineEdit* txtcodigo_ = caixaDeTexto("txtcodigo");
    QLineEdit* txtusuario_ = caixaDeTexto("txtusuario");
    QLineEdit* txtsenha_ = caixaDeSenhaDoUsuario();
    QPushButton* cdmatualizar_ = botao("cdmatualizar", "Atualizar dados", "document-edit");
    QCheckBox* chkusuario_ = marcador("chkusuario", "Exigir login ao iniciar o software(recomendado)");
};

} // namespace

void abrirGerenciadorDeLogin(Contexto& ctx) {
    ctx.janelas().abrir<GerenciadorDeLogin>("frmgerenciarlogin");
}

} // namespace orvalis
