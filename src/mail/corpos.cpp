#include "core/totais.h"
#include "mail/conteudo.h"
#include "output/saida.h"
#include "store/registros.h"

namespace orvalis {
namespace {

constexpr char kAbertura[] = "<p><font face='Verdana' style='font-size: 11pt'>";

/// In the order of Tabela.
constexpr struct {
    const char* naNota;
    const char* incluida;
    const char* titulo;
    const char* fim;
} kTextos[] = {
    {" Contas a pagar / ", "Contas a pagar<br>", "> Contas a pagar<br><br>", "<br><br><hr>"},
    {"Contas a receber / ", "Contas a receber<br>", "> Contas a receber<br><br>", "<br><br><hr>"},
    {"Movimento bancario", "Movimento bancario<br>", "> Movimento bancario<br><br>", "<br><br>"},
};

/// In the order of Pedido::Estatus.
constexpr const char* kLinhasDoEstatus[] = {
    "<b>Filtrados por estatus:</b> Todas as contas (concluídas e pendentes)<br>",
    "<b>Filtrados por estatus:</b> Somente contas Pendentes<br>",
    "<b>Filtrados por estatus:</b> Somente contas Concluídas<br>",
};

QString saudacao(const Pedido& pedido) {
    return "<b>Olá </b>" + html(pedido.nome) + ",<br><br>";
}

QString datas(Periodo periodo) {
    return textoDaData(periodo.inicio) + " e " + textoDaData(periodo.fim);
}

QString assinatura(QDate hoje) {
    return "<hr><br> Gerado dia: " + dataLonga(hoje) + "<br><br> Orvalis<br> " + kSiteDoProduto;
}

QString linhasDe(const Totais& totais) {
    const auto cadastros = [](const Soma& soma) -> QString { return QString::number(soma.quantidade) + " cadastros"; };
    return QStringList{"<b>Total de contas cadastradas:</b> " + cadastros(totais.todos),
                       "<b>Total de contas pendentes cadastradas:</b> " + cadastros(totais.pendentes),
                       "<b>Valor total de contas pendentes:</b> " + totais.pendentes.valor.emReais(),
                       "<b>Total de contas concluídas cadastradas:</b> " + cadastros(totais.concluidos),
                       "<b>Valor total de contas concluidas:</b> " + totais.concluidos.valor.emReais(),
                       "<b>Total geral:</b> " + totais.todos.valor.emReais()}
        .join("<br><br>");
}

} // namespace

QString notaDoRelatorio(const Pedido& pedido, QDate hoje) {
    QString nota = kAbertura + saudacao(pedido);
    nota += "Segue em anexo o relatório que foi enviado pelo senhor através do software Orvalis.<br><br> Obrigado por "
            "utilizar nossos softwares!<br><br>";
    nota += "Os dados no arquivo em anexo foram filtrados de acordo com a sua preferência, segue abaixo os dados "
            "filtrados:<br><br>";
    if (pedido.periodo)
        nota += "<b>Filtrados entre as datas:</b> " + datas(*pedido.periodo) + "<br>";
    nota += QString::fromUtf8(kLinhasDoEstatus[int(pedido.estatus)]);
    nota += "<b>Dados incluídos:</b>";
    for (const Tabela tabela : pedido.tabelas())
        nota += QString::fromUtf8(kTextos[int(tabela)].naNota);
    return nota + assinatura(hoje);
}

QString CarregarDadosEstatisticas(Banco& banco, const Pedido& pedido, QDate hoje, const Andamento& andamento) {
    QString corpo = QString(kAbertura) + "<b>Estatística enviada por e-mail</b><br><br>";
    if (pedido.periodo)
        corpo += "Filtrados entre as datas: " + datas(*pedido.periodo) + "<br><br>";
    corpo += "> Dados incluídos:<br><br>";
    for (const Tabela tabela : pedido.tabelas())
        corpo += QString::fromUtf8(kTextos[int(tabela)].incluida);
    corpo += "<br><br><hr>" + saudacao(pedido) + "Segue abaixo as estatísticas enviadas por você:<br><br>";
    for (const Tabela tabela : pedido.tabelas()) {
        const Totais totais =
            totalizar(consultar(banco, pedido.filtro(tabela), andamento), RegraDoEstatus::IgnorandoMaiusculas);
        corpo += QString::fromUtf8(kTextos[int(tabela)].titulo) + linhasDe(totais) +
                 QString::fromUtf8(kTextos[int(tabela)].fim);
    }
    return corpo + assinatura(hoje) + "</font></p>";
}

} // namespace orvalis
