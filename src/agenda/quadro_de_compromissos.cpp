#include "agenda/quadro_de_compromissos.h"

#include "widgets/controles.h"
#include "widgets/fundo.h"
#include "widgets/impressao.h"
#include "widgets/salvar.h"

#include <QProgressBar>

namespace orvalis {
namespace {

constexpr const char* kTituloDoArquivo = "LISTA DE COMPROMISSO";

std::vector<ColunaDe<Compromisso>> colunas(QDate hoje, double larguraDoTitulo) {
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

QuadroDeCompromissos::QuadroDeCompromissos(Contexto& ctx, const QString& titulo, Forma forma, Tipo tipo)
    : Janela(ctx, titulo, forma), lstcompromisso(new Lista("lstcompromisso")), tipo_(tipo), lbltopo_(faixa("lbltopo")) {
}

QWidget* QuadroDeCompromissos::emLaranja(QWidget* widget) {
    QPalette paleta;
    paleta.setColor(QPalette::Window, QColor(255, 224, 192));
    widget->setPalette(paleta);
    widget->setAutoFillBackground(true);
    return widget;
}

QLabel* QuadroDeCompromissos::faixa(const QString& nome) {
    QLabel* faixa = linhaDeTotais({}, nome);
    emLaranja(faixa);
    return faixa;
}

void QuadroDeCompromissos::montar(QWidget* tbrbarra, QWidget* rodape) {
    QLayout* leiaute = comMargens(pilha({lbltopo_, estica(lstcompromisso), barraDeProgresso(), rodape}));
    leiaute->setMenuBar(tbrbarra);
    setLayout(leiaute);
    aplicarFundo(*this, ctx.pastas);
}

void QuadroDeCompromissos::listar(std::vector<Compromisso> compromissos, const QString& topo) {
    compromissos_ = std::make_shared<const std::vector<Compromisso>>(std::move(compromissos));
    lstcompromisso->mostrar(Grade::sobre(compromissos_, colunas(ctx.hoje(), tipo_ == Tipo::Agenda ? 3340 : 3441)));
    lbltopo_->setText(topo);
}

std::optional<Compromisso> QuadroDeCompromissos::selecionado() const {
    const auto linha = lstcompromisso->linhaSelecionada();
    return linha ? std::optional(compromissos_->at(*linha)) : std::nullopt;
}

QString QuadroDeCompromissos::total() const {
    return "Total de compromissos: " + QString::number(lstcompromisso->numeroDeLinhas());
}

void QuadroDeCompromissos::txt() {
    salvarArquivo(ctx, this, Formato::Texto, {"Salvar lista de compromissos em txt", kFiltroTxt}, [&](Saida& saida) {
        saida.linhas({kTituloDoArquivo, "", lbltopo_->text(), ""});
        saida.tabela(lstcompromisso->grade());
        saida.linha();
        rodapeDeTexto(saida, ctx.identidade());
    });
}

void QuadroDeCompromissos::HTML() {
    salvarArquivo(ctx, this, Formato::Html, {"Salvar lista de compromissos em html", kFiltroHtml}, [&](Saida& saida) {
        abrirHtml(saida, kTituloDoArquivo);
        cabecalhoHtml(saida, kTituloDoArquivo, {html(lbltopo_->text()), "<br>"});
        saida.tabela(lstcompromisso->grade());
        escreverRodapeHtml(saida);
    });
}

void QuadroDeCompromissos::escreverRodapeHtml(Saida& saida) const {
    const Identidade identidade = ctx.identidade();
    if (tipo_ == Tipo::Agenda)
        return rodapeHtml(saida, {.nome = "ORVALIS", .slogan = chaves::Slogan.padrao, .momento = identidade.momento});
    saida.linhas({"<p><font face='Arial'><center>", identidade.gerado() + "<br>", "<br>",
                  "<b>" + html(identidade.nome) + "</b><br>", "<br>", "<br>" + html(identidade.slogan),
                  linkHtml(kSiteDoProduto) + "<br>", "</center></font></p>"});
}

void QuadroDeCompromissos::Imprimir() {
    ListaImpressa lista = rlt_ListView();
    lista.Grid = lstcompromisso->grade();
    lista.fonte = Fonte::daTela(lstcompromisso->font());
    lista.Titulo = windowTitle().toUpper();
    lista.lblfiltro = "Filtrado por: " + lbltopo_->text();
    lista.lblestatus = total();
    if (tipo_ == Tipo::Agenda) {
        lista.lblsumario1 = ctx.config.ler(chaves::Nome);
        lista.lblsumario2 = ctx.config.ler(chaves::Slogan);
    }
    Executar(ctx, this, lista);
}

} // namespace orvalis
