/*
 * Gathers the chosen rows of payables, receivables and bank movements into one grid, with a
 * summary of the filters for each table and a last one for the totals. `gerar` queries each
 * selection, describes it, adds its total and appends its rows. The finished report needs no
 * further access to the database: the text, HTML and printed forms are all made from the grid and
 * the four summaries. One table of wordings also lists which columns can be filtered by name, and
 * both the query and the description follow it.
 */
#include "analysis/relatorio_integrado.h"

#include "core/totais.h"
#include "output/colunas.h"
#include "output/listagem.h"
#include "output/molduras.h"
#include "reports/saidas.h"
#include "store/registros.h"

namespace orvalis {
namespace {

/// How the summary tells of a filter on names: before the names, and when it is off.
struct FraseDoFiltro {
    Campo campo;
    const char* comNomes;
    const char* semNomes;
};

// The wordings of one table: the notice when it is left out, its line in the totals, the name of
// its kind in the grid, and its name filters in the order the summary lists them.
struct TextosDaTabela {
    const char* excluida;
    const char* total;
    const char* tipoDeConta;
    std::vector<FraseDoFiltro> filtros;
};

const TextosDaTabela& textosDe(Tabela tabela) {
    constexpr FraseDoFiltro origem{Campo::Origem,
                                   "Conta origem incluídas: ", "Conta origem incluídas: Todas, não filtrada."};
    // Built once, on the first call, so the returned reference stays valid. The entries are looked
    // up by the number of the Tabela value and must keep its order.
    static const TextosDaTabela textos[] = {
        {"Contas a pagar - débitos, não incluído no relatório!",
         "Total de despesa: R$ %1\n",
         "DÉBITO",
         {{Campo::Parte, "Fornecedores Incluídos: ", "Fornecedores Incluídos: Todos, não filtrado."},
          origem,
          {Campo::Descricao, "Centro de custos incluídos: ", "Centro de custos incluídos: Todos, não filtrado."}}},
        {"Contas a receber - créditos, não incluído no relatório!",
         "Total de receitas: R$ %1\n",
         "CRÉDITO",
         {{Campo::Parte, "Clientes Incluídos: ", "clientes Incluídos: Todos, não filtrado."},
          origem,
          {Campo::Descricao, "Centro de lucros incluídos: ", "Centro de lucros incluídos: Todos, não filtrado."}}},
        {"Movimento bancário, não incluído no relatório!",
         "Total bancário: R$ %1",
         "Movimento Bancário",
         {origem, {Campo::Destino, "Contas destino incluídas: ", "Conta destino incluídas: Todas, não filtrado."}}}};
    return textos[int(tabela)];
}

Registros selecionar(Banco& banco, const SelecaoIntegrada& selecao) {
    Filtro filtro(selecao.tabela);
    filtro.entre(selecao.periodo, selecao.campoDoPeriodo);
    // Without a chosen status a row must still have one.
    filtro.onde(Campo::Estatus, selecao.estatus ? Criterio::igual(*selecao.estatus) : Criterio::naoNulo());
    // Walks the same list as descrever, so the summary tells of the filters that were applied.
    // Names given for a column that this list lacks are ignored.
    for (const FraseDoFiltro& frase : textosDe(selecao.tabela).filtros) {
        const QStringList nomes = selecao.nomes.value(frase.campo);
        // A column absent from the map yields an empty list, which counts as no filter. Rows with
        // a null in that column are still left out.
        filtro.onde(frase.campo, nomes.isEmpty() ? Criterio::naoNulo() : Criterio::umDe(nomes));
    }
    // Like a missing name, a missing date keeps a row out even when that filter is off.
    return consultar(banco, filtro).onde([campo = selecao.campoDoPeriodo](const Registro& registro) {
        // A row stays if its date is valid or if the field holds some text, so a date that is
        // written but unreadable does not drop it.
        return (campo == Campo::Data ? registro.data() : registro.vencimento()).valido() ||
               !registro.texto(campo).isEmpty();
    });
}

// One line for the period, one per name filter and one for the status. Suppliers "A" and "B" give
// "Fornecedores Incluídos: A, B".
QString descrever(const SelecaoIntegrada& selecao) {
    QStringList linhas{selecao.periodo ? "Datas incluídas: " + textoDaData(selecao.periodo->inicio) + " à " +
                                             textoDaData(selecao.periodo->fim)
                                       : "Datas incluídas: Todas, não filtrada."};
    for (const FraseDoFiltro& frase : textosDe(selecao.tabela).filtros) {
        const QStringList nomes = selecao.nomes.value(frase.campo);
        linhas << (nomes.isEmpty() ? QString::fromUtf8(frase.semNomes)
                                   : QString::fromUtf8(frase.comNomes) + nomes.join(", "));
    }
    // A chosen status other than kPendente is described as settled.
    if (!selecao.estatus)
        linhas << "Estatus: Pendentes e Conluídos";
    else
        linhas << QString::fromUtf8(*selecao.estatus == kPendente ? "Estatus: Apenas pendentes"
                                                                  : "Estatus: Apenas conluídos");
    return linhas.join('\n');
}

// Marks a column that bank movements do not have. imprimirLinha compares against it, so both must
// use this same constant.
const QString kSemValor = QStringLiteral("-");

bool bancario(const Registro& registro) {
    return registro.tabela() == Tabela::Bancario;
}

Colunas colunasIntegradas() {
    const auto soDeLancamentos = [](Campo campo) {
        // `campo` is captured by value because the returned function is called long after this
        // helper has ended.
        return [campo](const Registro& r) { return bancario(r) ? kSemValor : r.texto(campo); };
    };
    const auto valor = [](const Registro& r) { return bancario(r) ? r.texto(Campo::Valor) : r.valorComMoeda(); };
    const auto contas = [](const Registro& r) -> QString {
        // A transfer involves two accounts and shows both, as in "A / B"; other rows show the
        // origin alone.
        return bancario(r) && nomesIguais(r.movimento(), kTransferencia) ? r.origem() + " / " + r.destino()
                                                                         : r.origem();
    };
    const auto tipo = [](const Registro& r) -> QString { return QString::fromUtf8(textosDe(r.tabela()).tipoDeConta); };
    // The order must follow ColunaIntegrada: printing reads the cells by those numbers, and the
    // window widens kValor by the same numbering.
    return {{"Data", 1240, celula(Campo::Data)},
            {"Descrição", 4990, celula(Campo::Descricao)},
            {"Documento", 1540, soDeLancamentos(Campo::Documento)},
            {"Fornecedor/Cliente", 2040, soDeLancamentos(Campo::Parte)},
            {"Valor", 1240, valor},
            {"Venc.", 1440, soDeLancamentos(Campo::Vencimento)},
            {"Estatus", 1340, celula(Campo::Estatus)},
            {"Conta Origem/Destino", 3840, contas},
            {"Tipo de conta", 2940, tipo}};
}

// Prints one row of the grid as three lines and a blank one, since nine columns are too many for a
// single printed line.
void imprimirLinha(Impressora& folha, const Grade& grade, int linha) {
    using enum RelatorioIntegrado::ColunaIntegrada;
    const auto texto = [&](int coluna) { return aparar(grade.celula(linha, coluna)); };
    const QString vencimento = texto(kVencimento);
    // The first position holds the due date, or the entry date for bank movements, whose due date
    // is the marker.
    folha.colunas({{1, vencimento == kSemValor ? texto(kData) : vencimento},
                   {13, texto(kDescricao)},
                   {68, texto(kDocumento)},
                   {83, texto(kParte)}});
    folha.colunas({{1, "Valor: " + texto(kValor)}, {30, "Estatus: " + texto(kEstatus)}});
    folha.colunas({{1, "Conta: " + texto(kConta)}, {80, "Tipo: " + texto(kTipo)}});
    folha.linha();
}

} // namespace

RelatorioIntegrado RelatorioIntegrado::gerar(Banco& banco, const std::vector<SelecaoIntegrada>& selecoes) {
    RelatorioIntegrado relatorio;
    // Each table starts out as not included, and a selection then overwrites its own entry. With
    // receivables alone selected, entries 0 and 2 keep the notice, entry 1 lists the filters and
    // the last holds one total.
    for (const Tabela tabela : {Tabela::Pagar, Tabela::Receber, Tabela::Bancario})
        relatorio.resumos[int(tabela)] = QString::fromUtf8(textosDe(tabela).excluida);
    Registros todos;
    for (const SelecaoIntegrada& selecao : selecoes) {
        const Registros registros = selecionar(banco, selecao);
        relatorio.resumos[int(selecao.tabela)] = descrever(selecao);
        // Totals pile up in the order of the selections. The wording for bank movements has no
        // line break at its end because it is expected last.
        relatorio.resumos.back() +=
            QString::fromUtf8(textosDe(selecao.tabela).total).arg(totalizar(registros).todos.valor.texto());
        todos.anexar(registros);
    }
    relatorio.grade = Grade::de(std::move(todos), colunasIntegradas());
    return relatorio;
}

void RelatorioIntegrado::salvarEmTexto(Saida& saida, const Identidade& identidade) const {
    // Binds by position, so these names depend on the order in which gerar fills the array. The
    // other two outputs do the same.
    const auto& [pagar, receber, movimentos, financeiro] = resumos;
    saida.linhas(
        {QString(kLegenda).toUpper() + "  - Despesas, Receitas e Movimento Bancário", "", kLinhaDoProduto, ""});
    saida.tabela(grade);
    saida.linhas({"", "Contas a pagar:", pagar, "", "Contas a receber:", receber, "", "Movimento bancário:", movimentos,
                  "", "Dados financeiros:", financeiro, ""});
    rodapeDeTexto(saida, identidade);
}

void RelatorioIntegrado::salvarEmHtml(Saida& saida, const Identidade& identidade) const {
    const auto& [pagar, receber, movimentos, financeiro] = resumos;
    const QString titulo = QString(kLegenda).toUpper() + " - Despesas, Receitas e Movimento Bancário";
    abrirHtml(saida, titulo);
    cabecalhoHtml(saida, titulo, {QString(kLinhaDoProduto) + "<br><br>"});
    saida.tabela(grade);
    const QStringList blocos{
        "<b>CONTAS A PAGAR - DESPESAS</b><BR>" + html(pagar), "<b>CONTAS A RECEBER - RECEITAS</b><BR>" + html(receber),
        "<b>MOVIMENTO BANCÁRIO</b><BR>" + html(movimentos), "<b>DADOS FINANCEIROS</b><BR>" + html(financeiro)};
    // The summaries follow the grid as part of the footer, after html() has prepared their text
    // for the page.
    rodapeHtml(saida, identidade, {"<br><b>Estatísticas</b><hr>" + blocos.join("<br><br>") + "<hr><br>"});
}

Documento RelatorioIntegrado::paginas(const Identidade& identidade, const Andamento& andamento) const {
    Listagem folha(identidade, kTitulo, "Contas a pagar, receber e movimento bancário");
    folha.cabecalho(cabecalhorelatorio());
    folha.fonte.pontos = 11;
    for (int linha = 0; linha < grade.numeroDeLinhas(); ++linha) {
        // Counts from 1, so the last row reports the full number: with 3 rows the reports are 1, 2
        // and 3 of 3.
        relatar(andamento, linha + 1, grade.numeroDeLinhas());
        folha.item([&] { imprimirLinha(folha, grade, linha); });
    }
    const auto& [pagar, receber, movimentos, financeiro] = resumos;
    const QStringList fecho{"CONTAS A PAGAR - DESPESA", pagar,      "CONTAS A RECEBER - RECEITAS", receber,
                            "MOVIMENTO BANCÁRIO",       movimentos, "DADOS FINANCEIROS",           financeiro};
    imprimirEstatisticas(folha, fecho.join('\n'), 87);
    // Concluding consumes the sheet, so everything must have been written to it by now.
    return std::move(folha).concluir(kLegenda);
}

} // namespace orvalis
