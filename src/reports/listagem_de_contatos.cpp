/*
 * Lists all the contacts of one side, customers or suppliers, in the report window. retcliente and
 * retfornecedor read them through listagem, which sorts them by name, sets the column widths and
 * counts them for the totals line. The two differ in how they treat an empty list.
 */
#include "core/ordenacao.h"
#include "frame/contexto.h"
#include "reports/colunas_de_contatos.h"
#include "reports/janela_de_relatorio.h"
#include "reports/reports.h"
#include "store/contatos.h"

namespace orvalis {
namespace {

// Takes the contacts by value because it sorts them in place and then moves them into the grid;
// the sorting must come first.
Grade gradeDaListagem(const Lado& lado, std::vector<Contato> contatos) {
    ordenarPorTexto(contatos, &Contato::nome, Sentido::Crescente);
    Grade grade = Grade::de(std::move(contatos), colunasDeContatos(lado, false));
    // The code is shown here, and a whole CNPJ and telephone numbers stay on one line. The printed page ends with
    // the address.
    constexpr double larguras[] = {600,  2850, 1850, 2000, 1300, 850,  1150, 1500,
                                   1400, 2350, 1200, 1700, 1700, 2800, 2400};
    // The widths go by position to the first fifteen columns. A column added, removed or reordered
    // in colunasDeContatos needs the same change in the table above.
    for (size_t i = 0; i < std::size(larguras); ++i)
        grade.colunas.at(i).largura = larguras[i];
    return grade;
}

Relatorio listagem(Banco& banco, const Lado& lado) {
    const Grade grade = gradeDaListagem(lado, lerContatos(banco, lado));
    // The count stands between two texts: 12 suppliers give "Total de fornecedores cadastrados: 12
    // fornecedores cadastrados no banco de dados".
    return {.legenda = lado.escolher("Relatório de fornecedores", "Relatório de clientes"),
            .tipo = lado.escolher("FORNECEDORES", "CLIENTES"),
            .subtitulo = ".........................",
            .totais =
                lado.escolher("Total de fornecedores cadastrados: ", "Total de clientes cadastrados: ") +
                QString::number(grade.numeroDeLinhas()) +
                lado.escolher(" fornecedores cadastrados no banco de dados", " clientes cadastrados no banco de dados"),
            .lista = lado.escolher(TipoDeLista::Fornecedores, TipoDeLista::Clientes),
            .grade = grade};
}

} // namespace

// Without customers the report window is not touched, so the notice has no parent.
void retcliente(Contexto& ctx) {
    const Relatorio clientes = listagem(ctx.banco(), kReceber);
    if (clientes.grade.vazia())
        ctx.dialogos->avisar(nullptr, "Info", "Nenhum cliente cadastrado!");
    else
        exibirRelatorio(ctx, clientes);
}

// The window is shown even without suppliers, and before the notice, which needs it as its parent.
void retfornecedor(Contexto& ctx) {
    const Relatorio fornecedores = listagem(ctx.banco(), kPagar);
    QWidget* janela = exibirRelatorio(ctx, fornecedores);
    if (fornecedores.grade.vazia()) {
        ctx.dialogos->avisar(janela, "Fornecedor",
                             "Não há nenhum fornecedor cadastrado no banco de dados! para cadastrar um fornecedor "
                             "clique no menu principal e depois em cadastro de fornecedor.");
    }
}

} // namespace orvalis
