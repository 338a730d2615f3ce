#pragma once

#include "core/andamento.h"
#include "output/grade.h"

#include <QIODevice>

namespace orvalis {

enum class Formato { Texto, Html };

/// A value made safe for HTML text and for quoted attributes. Every value that is not fixed markup goes through it.
QString html(const QString& valor);

/// A text or HTML file being written: Windows-1252, every line break as CR LF, streamed in blocks.
class Saida {
public:
    Saida(QIODevice& destino, Formato formato, Andamento andamento = {});

    Formato formato() const { return formato_; }
    const Andamento& andamento() const { return andamento_; }

    void escrever(QStringView texto);
    void linha(const QString& texto = {});
    void linhas(const QStringList& textos);
    /// The list as this format's table, with its headings; nothing for an empty list.
    void tabela(const Grade& grade);
    /// Writes what is still held back. Throws Falha, as may any of the calls above.
    void concluir();

private:
    QIODevice& destino_;
    Formato formato_;
    Andamento andamento_;
    QByteArray bloco_;
};

} // namespace orvalis
