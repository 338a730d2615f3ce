#pragma once

#include "core/registro.h"

#include <array>
#include <deque>
#include <memory>
#include <memory_resource>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orvalis {

enum class Sentido { Crescente, Decrescente };

/// Dates by time, amounts by value, texts alphabetically. Ties always go by ascending code.
struct Ordem {
    Campo campo = Campo::Codigo;
    Sentido sentido = Sentido::Crescente;
};

/// The rows of a query, compact enough to hold a whole book. Copies share the texts.
class Registros {
public:
    int size() const { return static_cast<int>(linhas_.size()); }
    bool empty() const { return linhas_.empty(); }
    const Registro& operator[](int linha) const { return linhas_[linha]; }
    auto begin() const { return linhas_.begin(); }
    auto end() const { return linhas_.end(); }

    void ordenar(Ordem ordem);
    /// Appends the rows of another result, which may be of another table.
    void anexar(const Registros& outros);

    /// That row alone, which outlives these.
    Registros daLinha(int linha) const {
        return onde([alvo = &linhas_.at(linha)](const Registro& registro) { return &registro == alvo; });
    }
    /// The rows for which `aceita(registro)` holds, in their order.
    template <class Predicado>
    Registros onde(Predicado aceita) const {
        Registros aceitos;
        aceitos.acervos_ = acervos_;
        std::ranges::copy_if(linhas_, std::back_inserter(aceitos.linhas_), aceita);
        return aceitos;
    }

private:
    friend class MontadorDeRegistros;

    struct Acervo {
        std::deque<QString> nomes;
        std::pmr::monotonic_buffer_resource textos;
    };

    std::vector<Registro> linhas_;
    std::vector<std::shared_ptr<const Acervo>> acervos_;
};

/// Builds Registros from stored texts, decoding each distinct name once.
class MontadorDeRegistros {
public:
    /// UTF-8 as stored, valid for the call only.
    struct Textos {
        std::string_view data, vencimento, valor, documento, informacoes;
    };
    using Nomes = std::array<const QString*, Registro::kNomes>;

    explicit MontadorDeRegistros(Tabela tabela) : tabela_(tabela) {}

    /// The one QString of this spelling. A view without data gives a null QString.
    const QString* nome(std::string_view utf8);
    void adicionar(qint64 codigo, const Nomes& nomes, const Textos& textos);
    Registros concluir() &&;

private:
    std::string_view guardar(std::initializer_list<std::string_view> textos);

    Tabela tabela_;
    std::shared_ptr<Registros::Acervo> acervo_ = std::make_shared<Registros::Acervo>();
    std::unordered_map<std::string_view, const QString*> conhecidos_;
    std::vector<Registro> linhas_;
};

} // namespace orvalis
