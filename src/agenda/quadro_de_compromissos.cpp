/*
 * Shows a list of appointments as a grid and supplies the titles, signatures and buttons that the
 * agenda and its report have in common. The Tipo given at construction picks the wording and the
 * HTML signature, and later the width of the title column. The list is kept behind a shared
 * pointer on which the grid is built, and a selected row is looked up in that same list, so rows
 * and appointments must stay in the same order.
 */
#include "agenda/quadro_de_compromissos.h"

#include "controls/fundo.h"
#include "output/molduras.h"

namespace orvalis {
namespace {

// The identity comes by value, so putting the default slogan in it changes this copy alone and not
// the caller's.
void assinarAgenda(Saida& saida, Identidade identidade) {
    identidade.slogan = QString::fromUtf8(chaves::Slogan.padrao);
    assinarComOProduto(saida, identidade);
}

void assinarRelatorio(Saida& saida, Identidade identidade) {
    saida.linhas({"<p><font face='Arial'><center>", identidade.gerado() + "<br>", "<br>",
                  "<b>" + html(identidade.nome) + "</b><br>", "<br>", "<br>" + html(identidade.slogan),
                  linkHtml(kSiteDoProduto) + "<br>", "</center></font></p>"});
}

JanelaDeRelacao::Descricao descrever(bool agenda) {
    return {.relacao = {.titulo = agenda ? "Lista de compromissos" : "Relatórios de compromissos",
                        .tituloDoArquivo = "LISTA DE COMPROMISSO",
                        .assinarHtml = agenda ? assinarAgenda : assinarRelatorio,
                        .filtrado = "Filtrado por: ",
                        .total = "Total de compromissos: ",
                        .sumarioDoUsuario = agenda},
            .lista = "lstcompromisso",
            .salvarTxt = "Salvar lista de compromissos em txt",
            .salvarHtml = "Salvar lista de compromissos em html"};
}

std::vector<ColunaDe<Compromisso>> colunas(QDate hoje, double larguraDoTitulo) {
    // Today is captured by value because the column outlives this call. With today the 10th, an
    // appointment on the 13th reads "3 dias" and one on the 8th "-2 dias"; a date that cannot be
    // read leaves the cell empty.
    const auto diasQueFaltam = [hoje](const Compromisso& compromisso) {
        const Dia dia = Dia::ler(compromisso.data.toStdString());
        return dia.valido() ? QString::number(hoje.daysTo(dia.data())) + " dias" : QString();
    };
    return {{"Data", 1440, [](const Compromisso& compromisso) { return exibirDataGravada(compromisso.data); }},
            {"Hora", 1440, &Compromisso::hora},
            {"Título do compromisso", larguraDoTitulo, &Compromisso::Titulo},
            {"Local do compromisso", 3340, &Compromisso::local},
            {"Estatus", 1440, diasQueFaltam}};
}

} // namespace

QuadroDeCompromissos::QuadroDeCompromissos(Contexto& ctx, Tipo tipo, Forma forma)
    : JanelaDeRelacao(ctx, descrever(tipo == Tipo::Agenda), forma), tipo_(tipo) {
    aplicarFundo(*this, ctx.pastas);
}

void QuadroDeCompromissos::exibir(std::vector<Compromisso> compromissos, const QString& situacao) {
    // The pointer must be replaced before the grid is made, since the grid is built on it.
    compromissos_ = std::make_shared<const std::vector<Compromisso>>(std::move(compromissos));
    listar(Grade::sobre(compromissos_, colunas(ctx.hoje(), tipo_ == Tipo::Agenda ? 3340 : 3441)), situacao);
}

std::optional<Compromisso> QuadroDeCompromissos::selecionado() const {
    const auto linha = lista->linhaSelecionada();
    // The pointer is empty until the first exibir and is followed only when a row is selected. The
    // caller gets a copy of the appointment.
    return linha ? std::optional(compromissos_->at(*linha)) : std::nullopt;
}

// The actions hold this window's pointer, so the commands must not be used after it is gone.
std::vector<Comando> QuadroDeCompromissos::botoesDeSaida(const QString& imprimir, const QString& html,
                                                         const QString& texto) {
    return {{imprimir, [this] { Imprimir(); }, {}, "document-print", "imprimir", "Imprimir a lista de compromisso"},
            {html, [this] { HTML(); }, {}, "globe", "html", "Salva a lista de compromisso em html"},
            {texto, [this] { txt(); }, {}, "document-save", "txt", "Salva a lista de compromisso em txt"}};
}

} // namespace orvalis
