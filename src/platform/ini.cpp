/*
 * Edits INI text as a list of lines, so that whatever is not changed keeps its place. Reading and
 * writing a key share one search, which tells where the key is or where its section ends. The file
 * class decodes the bytes once, changes the lines in memory and touches the disk again only in
 * salvar().
 */
#include "platform/ini.h"

#include "core/falha.h"
#include "core/nomes.h"
#include "platform/arquivo.h"
#include "platform/cp1252.h"

namespace orvalis {

Ini::Ini(const QString& texto) : linhas_(QString(texto).remove('\r').split('\n')) {
    // A final line break leaves an empty last piece, which texto() would turn into an extra line.
    // Empty text also splits into one piece, so last() has something to return.
    if (linhas_.last().isEmpty())
        linhas_.removeLast();
}

Ini::Busca Ini::buscar(const QString& secao, const QString& chave) const {
    Busca busca;
    bool naSecao = false;
    for (qsizetype i = 0; i < linhas_.size() && busca.linhaDaChave < 0; ++i) {
        const QStringView linha = QStringView(linhas_[i]).trimmed();
        if (linha.startsWith('[') && linha.endsWith(']'))
            naSecao = linha.sliced(1).chopped(1).trimmed().compare(secao, Qt::CaseInsensitive) == 0;
        if (!naSecao || linha.isEmpty())
            continue;
        // The header counts too, so a new key can follow it in an empty section. Blank lines do
        // not: in "[A]", "x=1", "", "[B]" a new key of A goes to index 2, before the blank.
        busca.ultimaDaSecao = i;
        const qsizetype igual = linha.indexOf('=');
        if (igual >= 0 && linha.first(igual).trimmed().compare(chave, Qt::CaseInsensitive) == 0)
            busca.linhaDaChave = i;
    }
    return busca;
}

std::optional<QString> Ini::ler(const QString& secao, const QString& chave) const {
    const qsizetype linha = buscar(secao, chave).linhaDaChave;
    if (linha < 0)
        return std::nullopt;
    // The first "=" ends the key, so "a=b=c" reads as "b=c".
    return linhas_[linha].sliced(linhas_[linha].indexOf('=') + 1);
}

void Ini::gravar(const QString& secao, const QString& chave, const QString& valor) {
    const Busca busca = buscar(secao, chave);
    const QString linha = chave + '=' + valor;
    if (busca.linhaDaChave >= 0)
        linhas_[busca.linhaDaChave] = linha;
    else if (busca.ultimaDaSecao >= 0)
        linhas_.insert(busca.ultimaDaSecao + 1, linha);
    else
        linhas_ << '[' + secao + ']' << linha;
}

QString Ini::texto(const QString& fimDeLinha) const {
    return linhas_.isEmpty() ? QString() : linhas_.join(fimDeLinha) + fimDeLinha;
}

// The members are initialized in the order of their declaration, each from the one before;
// `caminho` is already moved from when the file is read.
ArquivoIni::ArquivoIni(QString caminho)
    : caminho_(std::move(caminho)), noDisco_(lerArquivo(caminho_)), ini_(deCp1252(noDisco_)) {}

QString ArquivoIni::LerIni(const QString& secao, const QString& chave, const QString& padrao) const {
    const auto valor = ini_.ler(secao, chave);
    return valor ? valor->trimmed().left(254) : padrao;
}

void ArquivoIni::GravarIni(const QString& secao, const QString& chave, const QString& valor) {
    ini_.gravar(secao, chave, emUmaLinha(valor));
}

void ArquivoIni::salvar() {
    const QByteArray conteudo = paraCp1252(ini_.texto("\r\n"));
    // The comparison is of encoded bytes, so a file with bare "\n" line ends is rewritten even
    // when no key changed.
    if (conteudo != noDisco_)
        gravarArquivo(caminho_, conteudo);
    noDisco_ = conteudo;
}

} // namespace orvalis
