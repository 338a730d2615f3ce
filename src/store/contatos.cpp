/*
 * Reads and writes the contacts of the table that `lado.parte` names, with one column list and one
 * array of members behind both the SQL and the decoding. A full read turns each row into a
 * Contato, while ContatosCompactos keeps a row as one UTF-8 string and decodes it only when it is
 * asked for. Changing or removing a contact reads its row again inside the transaction and goes on
 * only if it still equals what the caller had read.
 */
#include "store/contatos.h"

#include "core/nomes.h"
#include "core/ordenacao.h"

#include <algorithm>

namespace orvalis {
namespace {

// The names stand in the order of kMembros, and kLugares has one mark for each: 17 in all three. A
// column added to one must be added to the others at the same place, or texts land in the wrong
// member. valoresEmUso splits this text at ", ", so that separator matters too.
constexpr char kColunas[] =
    "nome, cpf, nascimento, pais, estado, cidade, bairro, endereco, tel, tel2, cel, site, email, insc, local, "
    "adicionais, tipo";
constexpr char kLugares[] = "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?";
constexpr CampoDoContato kMembros[] = {&Contato::nome,   &Contato::cpf,    &Contato::nascimento, &Contato::pais,
                                       &Contato::estado, &Contato::cidade, &Contato::bairro,     &Contato::endereco,
                                       &Contato::tel,    &Contato::tel2,   &Contato::cel,        &Contato::site,
                                       &Contato::email,  &Contato::insc,   &Contato::local,      &Contato::adicionais,
                                       &Contato::tipo};

// Counted from 0, so `&Contato::cidade` gives 5. A pointer that is not in the array, such as the
// null default of ContatosCompactos, gives 17, one past the last.
int indiceDe(CampoDoContato campo) {
    return static_cast<int>(std::ranges::find(kMembros, campo) - kMembros);
}

// The code comes first, so the member at place i of kMembros is column i + 1 of the result.
// contatoDe and ContatosCompactos both count on that shift.
QString selecao(const Lado& lado) {
    return QString("SELECT código, %1 FROM %2").arg(QString::fromUtf8(kColunas), QString::fromUtf8(lado.parte));
}

Contato contatoDe(const Consulta& linha) {
    Contato contato{linha.inteiro(0)};
    int coluna = 0;
    // The increment comes before the read, which skips column 0, the code.
    for (const auto membro : kMembros)
        contato.*membro = linha.texto(++coluna);
    return contato;
}

// Leaves the code out: an insert lets the engine number the row, and alterarContato appends the
// code for its WHERE.
QVariantList valores(const Contato& contato) {
    QVariantList valores;
    for (const auto membro : kMembros)
        valores << contato.*membro;
    return valores;
}

constexpr char kFimDaColuna = '\xFF';
/// U+FFFD in UTF-8.
constexpr std::string_view kSubstituto = "\xEF\xBF\xBD";

/// Takes the next column off the texts of a compact row.
QUtf8StringView proximaColuna(std::string_view& textos) {
    // Needs the end byte to be there, as the constructor leaves it after every column, even an
    // empty one. From "a", end, "b", end it returns "a" and leaves "b", end. The result points
    // into the row's own string and lasts no longer than that.
    const std::string_view coluna = textos.substr(0, textos.find(kFimDaColuna));
    textos.remove_prefix(coluna.size() + 1);
    return coluna;
}

} // namespace

ContatosCompactos::ContatosCompactos(Banco& banco, const Lado& lado, CampoDoContato campo, const Aceita& aceita) {
    // With no field given this is 18, a column that does not exist, but it is read only when there
    // is an `aceita` to ask.
    const int testada = 1 + indiceDe(campo);
    std::string textos;
    for (Consulta linha = banco.consultar(selecao(lado) + " ORDER BY código"); linha.proxima();) {
        // Tested before the other columns are copied, so that a rejected row costs the decoding of
        // one text.
        if (aceita && !aceita(linha.texto(testada)))
            continue;
        textos.clear();
        for (int coluna = 1; coluna <= std::ssize(kMembros); ++coluna) {
            // The search for stray bytes starts at this column, since the end bytes of the columns
            // before it must stay. The substitute holds no such byte, so searching again from the
            // same place moves on.
            const auto inicio = textos.size();
            textos += linha.utf8(coluna);
            // Another program may have stored text that is no UTF-8. Such a byte reads as U+FFFD, as it does in the
            // one row that lerContato reads, so that the two readings of a row compare equal.
            for (auto byte = textos.find(kFimDaColuna, inicio); byte != std::string::npos;
                 byte = textos.find(kFimDaColuna, byte))
                textos.replace(byte, 1, kSubstituto);
            // Added after the replacement, which would otherwise take it for a stray byte.
            textos += kFimDaColuna;
        }
        linhas_.push_back({linha.inteiro(0), textos});
    }
}

const Contato& ContatosCompactos::operator[](int linha) const {
    const Linha& pedida = linhas_.at(linha);
    // The last row decoded is kept and known by its code, not by its place, so it is still right
    // after ordenar has moved the rows. A place out of range throws from at().
    if (!decodificado_ || decodificado_->codigo != pedida.codigo) {
        Contato& contato = decodificado_.emplace(Contato{pedida.codigo});
        std::string_view textos = pedida.textos;
        for (const auto membro : kMembros)
            contato.*membro = proximaColuna(textos).toString();
    }
    return *decodificado_;
}

std::vector<qint64> ContatosCompactos::codigos() const {
    std::vector<qint64> codigos(linhas_.size());
    std::ranges::transform(linhas_, codigos.begin(), &Linha::codigo);
    return codigos;
}

void ContatosCompactos::ordenar(CampoDoContato campo, Sentido sentido) {
    // Reads the sort key straight from the compact text, without building a contact: for cidade it
    // drops five columns and decodes the sixth.
    const auto textoDe = [anteriores = indiceDe(campo)](const Linha& linha) {
        std::string_view textos = linha.textos;
        for (int coluna = 0; coluna < anteriores; ++coluna)
            proximaColuna(textos);
        return proximaColuna(textos).toString();
    };
    ordenarPorTexto(linhas_, textoDe, sentido);
}

std::vector<Contato> lerContatos(Banco& banco, const Lado& lado) {
    std::vector<Contato> contatos;
    for (Consulta linha = banco.consultar(selecao(lado) + " ORDER BY código"); linha.proxima();)
        contatos.push_back(contatoDe(linha));
    return contatos;
}

std::vector<Contato> contatosChamados(Banco& banco, const Lado& lado, const QString& nome) {
    // Names are compared by nomesIguais rather than in the SQL, so every name of the table is
    // decoded, but only the matches are kept.
    const ContatosCompactos achados(banco, lado, &Contato::nome,
                                    [&](const QString& outro) { return nomesIguais(nome, outro); });
    std::vector<Contato> contatos;
    // Each contact is copied out, because the reference is good only until the next one is asked
    // for.
    for (int linha = 0; linha < achados.size(); ++linha)
        contatos.push_back(achados[linha]);
    return contatos;
}

std::optional<Contato> lerContato(Banco& banco, const Lado& lado, qint64 codigo) {
    Consulta linha = banco.consultar(selecao(lado) + " WHERE código = ?", {codigo});
    return linha.proxima() ? std::optional(contatoDe(linha)) : std::nullopt;
}

QStringList nomesDosContatos(Banco& banco, const Lado& lado) {
    return banco.textos(QString("SELECT nome FROM %1 ORDER BY código").arg(QString::fromUtf8(lado.parte)));
}

QStringList valoresEmUso(Banco& banco, const Lado& lado, CampoDoContato campo) {
    // The column's name is taken from kColunas, because a name cannot be bound as a value in SQL.
    const QString coluna = QString(kColunas).split(", ").at(indiceDe(campo));
    return semRepetidos(
        banco.textos(QString("SELECT DISTINCT %1 FROM %2 ORDER BY 1").arg(coluna, QString::fromUtf8(lado.parte))));
}

qint64 inserirContato(Banco& banco, const Lado& lado, const Contato& contato) {
    return banco.inserir(
        QString("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(QString::fromUtf8(lado.parte), QString::fromUtf8(kColunas), QString::fromUtf8(kLugares)),
        valores(contato));
}

void alterarContato(Banco& banco, const Lado& lado, const Contato& lido, const Contato& contato) {
    Transacao transacao(banco);
    // Must come after the transaction begins and before the write. If it throws, confirmar is
    // never reached and nothing is committed.
    conferirLido(lerContato(banco, lado, lido.codigo), lido);
    // The 17 values fill the marks of the list and the code fills the last one. It is the code of
    // `lido`, so the code in `contato` plays no part.
    banco.alterar(QString("UPDATE %1 SET (%2) = (%3) WHERE código = ?")
                      .arg(QString::fromUtf8(lado.parte), QString::fromUtf8(kColunas), QString::fromUtf8(kLugares)),
                  valores(contato) << lido.codigo);
    transacao.confirmar();
}

void removerContato(Banco& banco, const Lado& lado, const Contato& lido) {
    Transacao transacao(banco);
    conferirLido(lerContato(banco, lado, lido.codigo), lido);
    banco.executar(QString("DELETE FROM %1 WHERE código = ?").arg(QString::fromUtf8(lado.parte)), {lido.codigo});
    transacao.confirmar();
}

} // namespace orvalis
