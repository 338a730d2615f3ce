/*
 * Stores the users and the login setting, and checks a typed name and password against the stored
 * rows. Names are compared in C++ with nomesIguais over the rows read, not in the SQL. Inserting,
 * changing and removing a user each check and write within one Transacao, confirmed as the last
 * step, so leaving earlier keeps the table as it was.
 */
#include "store/usuarios.h"

#include "platform/senhas.h"
#include "store/desatualizado.h"
#include "store/nome_repetido.h"

namespace orvalis {
namespace {

// Without `proprio` the empty optional equals no code, so every user counts. With it the user's
// own row is skipped, and saving under an unchanged name is not refused.
void recusarUsuarioRepetido(Banco& banco, const QString& nome, std::optional<qint64> proprio = {}) {
    QStringList outros;
    for (const Usuario& usuario : lerUsuarios(banco)) {
        if (usuario.codigo != proprio)
            outros << usuario.nome;
    }
    recusarRepetido(outros, nome, "Já existe um usuário com este nome.");
}

} // namespace

std::vector<Usuario> lerUsuarios(Banco& banco) {
    std::vector<Usuario> usuarios;
    for (Consulta linha = banco.consultar("SELECT codigo, nome, senha FROM login ORDER BY codigo"); linha.proxima();)
        usuarios.push_back({linha.inteiro(0), linha.texto(1), linha.texto(2)});
    return usuarios;
}

std::optional<Usuario> lerUsuario(Banco& banco, qint64 codigo) {
    Consulta linha = banco.consultar("SELECT codigo, nome, senha FROM login WHERE codigo = ?", {codigo});
    return linha.proxima() ? std::optional(Usuario{linha.inteiro(0), linha.texto(1), linha.texto(2)}) : std::nullopt;
}

std::optional<Usuario> acharUsuario(Banco& banco, const QString& nome) {
    for (const Usuario& usuario : lerUsuarios(banco)) {
        if (nomesIguais(usuario.nome, nome))
            return usuario;
    }
    return std::nullopt;
}

Credencial VerificarUsuario(Banco& banco, const QString& nome, const QString& senha) {
    // SemUsuarios survives only when the loop meets no row. With two users and a match on the
    // second, the first row sets Recusada and the second returns Aceita.
    Credencial resultado = Credencial::SemUsuarios;
    for (Consulta linha = banco.consultar("SELECT nome, senha FROM login ORDER BY codigo"); linha.proxima();) {
        if (nomesIguais(linha.texto(0), nome) && senhaConfere(linha.texto(1), senha))
            return Credencial::Aceita;
        resultado = Credencial::Recusada;
    }
    return resultado;
}

void inserirUsuario(Banco& banco, const QString& nome, const QString& senha) {
    const QString protegida = ProtegerSenha(senha);
    Transacao transacao(banco);
    recusarUsuarioRepetido(banco, nome);
    banco.inserir("INSERT INTO login (nome, senha) VALUES (?, ?)", {nome, protegida});
    transacao.confirmar();
}

void alterarUsuario(Banco& banco, const Usuario& lido, const QString& nome, const QString& senha) {
    const QString protegida = ProtegerSenha(senha);
    Transacao transacao(banco);
    // Compared inside the transaction, so that the check and the write go together; a row that is
    // gone arrives as nullopt.
    conferirLido(lerUsuario(banco, lido.codigo), lido);
    recusarUsuarioRepetido(banco, nome, lido.codigo);
    banco.alterar("UPDATE login SET nome = ?, senha = ? WHERE codigo = ?", {nome, protegida, lido.codigo});
    transacao.confirmar();
}

bool removerUsuario(Banco& banco, const Usuario& lido) {
    Transacao transacao(banco);
    conferirLido(lerUsuario(banco, lido.codigo), lido);
    banco.executar("DELETE FROM login WHERE codigo = ?", {lido.codigo});
    // Counted after the delete, in the same transaction: with a single user the list is now empty,
    // and returning without confirmar undoes the delete.
    if (lerUsuarios(banco).empty())
        return false;
    transacao.confirmar();
    return true;
}

QString lerExigirLogin(Banco& banco) {
    Consulta linha = banco.consultar("SELECT exigirlogin FROM login_inicia ORDER BY rowid");
    return linha.proxima() ? linha.texto(0) : QString();
}

void lerTudoDoLogin(Banco& banco) {
    banco.textos("SELECT exigirlogin FROM login_inicia");
    lerUsuarios(banco);
    // The names in their order come from the index, which the login's search by name goes through.
    banco.textos("SELECT nome FROM login ORDER BY nome");
}

void gravarExigirLogin(Banco& banco, bool exigir) {
    // The lowest rowid is the row that lerExigirLogin reads first, so both work on the same one.
    banco.alterar("UPDATE login_inicia SET exigirlogin = ? WHERE rowid = (SELECT min(rowid) FROM login_inicia)",
                  {QString(exigir ? "1" : "0")});
}

} // namespace orvalis
