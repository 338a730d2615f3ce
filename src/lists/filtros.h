#pragma once

#include "controls/caixa_de_escolha.h"
#include "platform/configuracoes.h"

#include <optional>

/// The filter boxes above the lists, and the band that holds them.
namespace orvalis {

inline constexpr const char* kDicaDoPeriodo =
    "Selecione para filtrar os dados da forma desejada (baseado em data de cadastro)";
inline constexpr const char* kDicaDoTipo = "Selecione o tipo de dados que deseja visualizar";

/// A filter box whose choice is kept in a setting.
class CaixaDeFiltro : public CaixaDeEscolha {
public:
    struct Descricao {
        const char* nome;
        const char* legenda;
        Chave chave;
        const char* dica = "";
    };

    /// Without items it offers names of the book, after the setting's default, which stands for all of them.
    explicit CaixaDeFiltro(const Descricao& descricao, const QStringList& itens = {});

    QString legenda() const { return QString::fromUtf8(descricao_.legenda); }
    /// Nothing while it is on the item for all names.
    std::optional<QString> nome() const;
    /// Keeps the text.
    void oferecerNomes(const QStringList& nomes);

    /// Among fixed items, a stored text that is none of them counts as the default.
    void restaurar(const Configuracoes& config);
    void salvar(Configuracoes& config) const { config.salvar(descricao_.chave, texto()); }

private:
    Descricao descricao_;
};

struct FileiraDeFiltros {
    QString nome;
    QList<CaixaDeFiltro*> caixas;
    /// After the boxes.
    QList<QWidget*> outros = {};
};

/// The rows on a grey band, their boxes lined up in columns.
QWidget* faixaDeFiltros(const std::vector<FileiraDeFiltros>& fileiras);

} // namespace orvalis
