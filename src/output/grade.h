#pragma once

#include <QStringList>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace orvalis {

struct Coluna {
    QString titulo;
    /// In twips, on screen and on paper. Zero hides the column.
    double largura = 1440;
    Qt::Alignment alinhamento = Qt::AlignLeft;
};

/// A column together with the way in which a row of type Linha fills it.
template <class Linha>
struct ColunaDe {
    QString titulo;
    double largura;
    std::function<QString(const Linha&)> texto;
    Qt::Alignment alinhamento = Qt::AlignLeft;
};

/// The one table model: a cheap, unchanging value whose cells are formatted on demand. Views, exporters and
/// printers all read it.
class Grade {
public:
    using Celula = std::function<QString(int linha, int coluna)>;

    Grade() = default;
    Grade(std::vector<Coluna> colunas, int linhas, Celula celula)
        : colunas(std::move(colunas)), linhas_(linhas), celula_(std::move(celula)) {}

    /// Over any indexed container, such as Registros. Share it this way when the window also needs the rows.
    template <class Linhas, class Linha>
    static Grade sobre(std::shared_ptr<Linhas> linhas, std::vector<ColunaDe<Linha>> descricoes) {
        std::vector<Coluna> colunas;
        for (const auto& descricao : descricoes)
            colunas.push_back({descricao.titulo, descricao.largura, descricao.alinhamento});
        const int quantas = static_cast<int>(linhas->size());
        return {std::move(colunas), quantas,
                [linhas, descricoes](int linha, int coluna) { return descricoes[coluna].texto((*linhas)[linha]); }};
    }
    template <class Linhas, class Linha>
    static Grade de(Linhas linhas, std::vector<ColunaDe<Linha>> descricoes) {
        return sobre(std::make_shared<const Linhas>(std::move(linhas)), std::move(descricoes));
    }
    /// For a few rows that are already text.
    static Grade deTextos(std::vector<Coluna> colunas, const QList<QStringList>& linhas = {}) {
        return {std::move(colunas), static_cast<int>(linhas.size()),
                [linhas](int linha, int coluna) { return linhas[linha].value(coluna); }};
    }

    int numeroDeLinhas() const { return linhas_; }
    int numeroDeColunas() const { return static_cast<int>(colunas.size()); }
    bool vazia() const { return linhas_ == 0; }
    QString celula(int linha, int coluna) const { return celula_(linha, coluna); }

    std::vector<Coluna> colunas;

private:
    int linhas_ = 0;
    Celula celula_;
};

} // namespace orvalis
