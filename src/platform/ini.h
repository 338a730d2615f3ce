#pragma once

#include <QStringList>
#include <optional>

namespace orvalis {

/// The text of an INI file. Sections and keys match ignoring case; lines that it does not understand are kept.
class Ini {
public:
    explicit Ini(const QString& texto);

    /// Everything after the "=", blanks included.
    std::optional<QString> ler(const QString& secao, const QString& chave) const;
    /// `valor` holds no line break.
    void gravar(const QString& secao, const QString& chave, const QString& valor);
    QString texto(const QString& fimDeLinha) const;

private:
    struct Busca {
        qsizetype linhaDaChave = -1;
        qsizetype ultimaDaSecao = -1;
    };
    Busca buscar(const QString& secao, const QString& chave) const;

    QStringList linhas_;
};

/// An INI file in the 8-bit code page, read once and written once however many keys change.
class ArquivoIni {
public:
    explicit ArquivoIni(QString caminho);

    /// Trimmed and cut to 254 characters; `padrao` for a missing file, section or key.
    QString LerIni(const QString& secao, const QString& chave, const QString& padrao) const;
    void GravarIni(const QString& secao, const QString& chave, const QString& valor);
    /// Writes the file if anything changed. A failure is not reported: only a layout is lost.
    void salvar();

private:
    QString caminho_;
    QByteArray noDisco_;
    Ini ini_;
};

} // namespace orvalis
