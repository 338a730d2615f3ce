#include "lists/selecao.h"

#include "core/nomes.h"

namespace orvalis {
namespace {

template <class T>
using Opcoes = std::vector<std::pair<QString, T>>;

template <class T>
QStringList textosDe(const Opcoes<T>& opcoes) {
    QStringList textos;
    for (const auto& opcao : opcoes)
        textos << opcao.first;
    return textos;
}

template <class T>
T valorDe(const Opcoes<T>& opcoes, const QString& texto) {
    const auto opcao = std::ranges::find(opcoes, texto, &Opcoes<T>::value_type::first);
    return (opcao == opcoes.end() ? opcoes.front() : *opcao).second;
}

Opcoes<std::optional<Periodo>> periodos(QDate hoje) {
    return {{"Todos os dados", std::nullopt},
            {"Apenas do dia", Periodo::dia(hoje)},
            {"Apenas deste mês", Periodo::mes(hoje)},
            {"Apenas deste ano", Periodo::ano(hoje)},
            {"Mês anterior", Periodo::mes(hoje.addMonths(-1))},
            {"Próximo mês", Periodo::mes(hoje.addMonths(1))},
            {"Ultimos 7 dias", Periodo{hoje.addDays(-7), hoje}},
            {"Ultimos 15 dias", Periodo{hoje.addDays(-15), hoje}},
            {"Próximos 7 dias", Periodo{hoje, hoje.addDays(7)}},
            {"Próximos 15 dias", Periodo{hoje, hoje.addDays(15)}}};
}

Opcoes<std::optional<QString>> situacoes() {
    return {{"Pendentes e Concluídos", std::nullopt}, {"Pendentes", kPendente}, {"Concluídos", kConcluido}};
}

Opcoes<std::optional<QString>> tipos() {
    return {{"Todos os dados", std::nullopt},
            {"Retiradas", kRetirada},
            {"Depósitos", kDeposito},
            {"Transferências", kTransferencia}};
}

Opcoes<Campo> ordens() {
    return {{"Data de cadastro", Campo::Data}, {"Tipo de movimento", Campo::Movimento},
            {"Conta origem", Campo::Origem},   {"Conta destino", Campo::Destino},
            {"Valor", Campo::Valor},           {"Estatus", Campo::Estatus}};
}

void exigir(Filtro& filtro, Campo campo, const std::optional<QString>& nome) {
    if (nome)
        filtro.onde(campo, Criterio::igual(*nome));
}

} // namespace

QStringList periodosDeLancamentos() {
    return textosDe(periodos({2000, 1, 1}));
}

QStringList estatusDeLancamentos() {
    return textosDe(situacoes());
}

QStringList basesDeLancamentos() {
    return {"Data Cadastro", "Vencimento"};
}

Filtro SelecaoDeLancamentos::filtro(Tabela tabela, QDate hoje) const {
    const Campo data = nomesIguais(base, basesDeLancamentos().first()) ? Campo::Data : Campo::Vencimento;
    Filtro filtro(tabela);
    filtro.entre(valorDe(periodos(hoje), periodo), data).ordenadoPor(data);
    const std::optional<QString> situacao = valorDe(situacoes(), estatus);
    if (!situacao && !filtro.periodo)
        filtro.onde(Campo::Estatus, Criterio::naoNulo());
    exigir(filtro, Campo::Estatus, situacao);
    exigir(filtro, Campo::Descricao, centro);
    exigir(filtro, Campo::Parte, parte);
    exigir(filtro, Campo::Origem, conta);
    return filtro;
}

QStringList periodosDeMovimentos() {
    return {"Todos os dados",  "Apenas do dia",    "Ultimos 7 dias",
            "Ultimos 15 dias", "Apenas deste mês", "Apenas deste ano"};
}

QStringList tiposDeMovimentos() {
    return textosDe(tipos());
}

QStringList ordensDeMovimentos() {
    return textosDe(ordens());
}

Filtro SelecaoDeMovimentos::filtro(QDate hoje) const {
    Filtro filtro(Tabela::Bancario);
    filtro.entre(valorDe(periodos(hoje), periodo)).ordenadoPor(valorDe(ordens(), ordem), sentido);
    exigir(filtro, Campo::Movimento, valorDe(tipos(), tipo));
    return filtro;
}

} // namespace orvalis
