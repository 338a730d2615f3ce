#pragma once

#include "core/contato.h"
#include "core/filtro.h"
#include "core/lado.h"
#include "output/identidade.h"
#include "output/lista_impressa.h"
#include "output/saida.h"

#include <QImage>
#include <optional>

/// The entries of one client or supplier as a table, a file and a print-out.
namespace orvalis {

enum class Exibicao { Tudo, Pendentes, Concluidos };

/// Whose entries are asked for, and which.
struct PedidoDeHistorico {
    Lado lado;
    qint64 codigo = 0;
    QString nome;
    QImage retrato;
    Exibicao exibicao = Exibicao::Tudo;

    Filtro filtro() const;
};

struct Historico {
    static constexpr int kColunaDoValor = 4;

    PedidoDeHistorico pedido;
    Grade grade;
    QString totais;
};

/// Before any contact is verified.
Historico historicoVazio(const Lado& lado);
Historico montarHistorico(const PedidoDeHistorico& pedido, Registros registros);

QString tituloDoFinanceiro(const Lado& lado);
void escreverHistorico(Saida& saida, const Historico& historico, const Identidade& identidade);
/// `cadastro` is the contact's row, unless it is gone.
ListaImpressa historicoImpresso(const Historico& historico, const std::optional<Contato>& cadastro,
                                const Identidade& identidade);

} // namespace orvalis
