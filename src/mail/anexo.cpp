#include "core/totais.h"
#include "mail/conteudo.h"
#include "output/colunas_completas.h"
#include "output/saida.h"
#include "platform/arquivo.h"
#include "store/registros.h"

namespace orvalis {
namespace {

/// In the order of Tabela.
constexpr const char* kTitulos[] = {"CONTAS A PAGAR", "CONTAS A RECEBER", "MOVIMENTO BANCÁRIO"};

/// Unlike totalizarMovimentos, this line takes only the exact spellings as deposits and withdrawals.
QString totaisPorTipo(const Registros& movimentos) {
    Montante depositos, retiradas, transferencias;
    for (const Registro& movimento : movimentos) {
        const QString& tipo = movimento.movimento();
        (tipo == kDeposito ? depositos : tipo == kRetirada ? retiradas : transferencias) += movimento.valor();
    }
    return "Total depósito: " + depositos.emReais() + " - Total retirada: " + retiradas.emReais() +
           " - Total transferência: " + transferencias.emReais();
}

QString totaisPorEstatus(const Registros& registros) {
    const Totais totais = totalizar(registros);
    return "Valor total: " + totais.todos.valor.emReais() + " - Total concluído: " + totais.concluidos.valor.emReais() +
           " - Total pendente: " + totais.pendentes.valor.emReais();
}

void escreverSecao(Saida& saida, Tabela tabela, const Registros& registros) {
    const bool movimentos = tabela == Tabela::Bancario;
    saida.linhas({"", QString::fromUtf8(kTitulos[int(tabela)]), QString(48, '-')});
    saida.tabela(Grade::de(registros, movimentos ? colunasDeMovimentos() : colunasDeLancamentos(ladoDe(tabela))));
    saida.linha();
    if (movimentos)
        saida.linha(totaisPorTipo(registros));
    saida.linha(totaisPorEstatus(registros));
}

} // namespace

void CarregarDadosRelatorio(Banco& banco, const Pedido& pedido, const Identidade& identidade, const QString& arquivo,
                            const Andamento& andamento) {
    const auto escrever = [&](QIODevice& destino) {
        Saida saida(destino, Formato::Texto, andamento);
        saida.linhas({"RELATÓRIO ENVIADO POR E-MAIL", ""});
        for (const Tabela tabela : pedido.tabelas())
            escreverSecao(saida, tabela, consultar(banco, pedido.filtro(tabela), andamento));
        saida.linhas({"", "Gerado dia: " + dataLonga(identidade.momento.date()), "", identidade.nome, kSiteDoProduto});
        saida.concluir();
    };
    gravarArquivo(arquivo, escrever, Acesso::SoDoUsuario);
}

} // namespace orvalis
