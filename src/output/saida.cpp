/*
 * Gathers encoded text in `bloco_` and hands it to the device in blocks. Lines pass through
 * `escrever`, which calls `concluir` once the block is large enough. The caller must call
 * `concluir` at the end, or the last lines stay in memory.
 */
#include "output/saida.h"

#include "core/falha.h"
#include "output/c_relatorios.h"
#include "platform/cp1252.h"
#include "platform/motivos.h"

#include <QFileDevice>
#include <cerrno>

namespace orvalis {

QString html(const QString& valor) {
    const auto especial = [](QChar c) { return c == u'<' || c == u'>' || c == u'&' || c == u'"' || c == u'\''; };
    // toHtmlEscaped leaves apostrophes alone. They are replaced after it, so that the ampersand of
    // their own reference is not escaped again.
    return std::ranges::any_of(valor, especial) ? valor.toHtmlEscaped().replace('\'', "&#39;") : valor;
}

Saida::Saida(QIODevice& destino, Formato formato, Andamento andamento)
    : destino_(destino), formato_(formato), andamento_(std::move(andamento)) {}

void Saida::escrever(QStringView texto) {
    const auto substituto = formato_ == Formato::Html ? Substituto::ReferenciaHtml : Substituto::Interrogacao;
    for (qsizetype quebra; (quebra = texto.indexOf(u'\n')) >= 0; texto = texto.sliced(quebra + 1)) {
        const QStringView trecho = texto.first(quebra);
        // A CR before the line feed is dropped, since the pair added below brings its own.
        anexarEmCp1252(bloco_, trecho.endsWith(u'\r') ? trecho.chopped(1) : trecho, substituto);
        bloco_.append("\r\n", 2);
    }
    anexarEmCp1252(bloco_, texto, substituto);
    if (bloco_.size() >= 64 * 1024)
        concluir();
}

void Saida::linha(const QString& texto) {
    escrever(texto);
    bloco_.append("\r\n", 2);
}

void Saida::linhas(const QStringList& textos) {
    for (const QString& texto : textos)
        linha(texto);
}

void Saida::tabela(const Grade& grade) {
    if (formato_ == Formato::Html)
        c_relatorios::Exportar_listaparaHTML(*this, grade);
    else
        c_relatorios::Exportar_listaparaTXT(*this, grade);
}

void Saida::concluir() {
    errno = 0;
    // A short write counts as a failure too.
    if (destino_.write(bloco_) != bloco_.size()) {
        // Kept at once, since the calls that build the message may change errno.
        const int erro = errno;
        const auto* arquivo = qobject_cast<const QFileDevice*>(&destino_);
        throw Falha("Não foi possível gravar o arquivo" + (arquivo ? ' ' + arquivo->fileName() : QString()) + ": " +
                    (arquivo ? motivoDoArquivo(*arquivo, erro) : motivoDoArquivo(destino_.errorString())));
    }
    // The size goes to 0 but the memory is kept for the next block.
    bloco_.resize(0);
}

} // namespace orvalis
