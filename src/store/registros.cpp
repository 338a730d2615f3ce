/*
 * Reads and writes the rows of the register tables. A query goes from selecionar, which picks the
 * statement, through the Peneira of each condition, which drops rows by name, into a
 * MontadorDeRegistros, and is sorted at the end. The statements of selecionar give their columns
 * in the order of Campo, so a Campo cast to int is the index of its column. Changes and removals
 * take the Registro that the caller read before and compare it with the stored row, inside the
 * transaction that writes.
 */
#include "store/registros.h"

#include "core/nomes.h"

namespace orvalis {
namespace {

QString nomeDaTabela(Tabela tabela) {
    return QString::fromUtf8(tabela == Tabela::Bancario ? "bancario" : ladoDe(tabela).nome);
}

/// The expression that gives each Campo, in the order of the enum.
QStringList colunas(Tabela tabela) {
    // This table has no column for some fields, and constants hold their places so that the later
    // indexes stay right: movimento is read as Campo::Descricao and destino as Campo::Parte. A
    // column added to one list needs its counterpart in the other.
    if (tabela == Tabela::Bancario)
        return {"código",    "data",    "''",     "Valor",   "''",  "informacoes",
                "movimento", "destino", "origem", "estatus", "'R$'"};
    return {"código",    "data",        "vencimento", "Valor",
            "documento", "informacoes", "descricao",  QString::fromUtf8(ladoDe(tabela).parte),
            "origem",    "estatus",     "moeda"};
}

/// Walking a date's index visits the table's pages out of order, which costs several times a plain read of the table
/// once the table outgrows the page cache. So a period that spans a third of the stored dates or more reads the whole
/// table. The share is guessed from the first and the last stored date, each one look-up in that index.
bool abrangeUmTerco(Banco& banco, Tabela tabela, const QString& coluna, const Periodo& periodo) {
    // The two ends are asked in separate statements because SQLite answers a lone min or max from
    // one end of an index, but scans when both are asked together.
    const auto extremo = [&](const QString& funcao) {
        const QStringList lido =
            banco.textos(QString("SELECT %1(%2) FROM %3").arg(funcao, coluna, nomeDaTabela(tabela)));
        return lido.isEmpty() ? QDate() : Dia::ler(lido.front().toStdString()).data();
    };
    const QDate primeiro = extremo("min");
    const QDate ultimo = extremo("max");
    if (!primeiro.isValid() || !ultimo.isValid() || !periodo.inicio.isValid() || !periodo.fim.isValid())
        return false;
    // The period is cut to the stored dates first, so that one reaching far beyond them counts for
    // no more than it can find. With stored dates 900 days apart, a period that covers 300 of them
    // gives 3 * 300 >= 900 and reads the table, while 299 gives 897 and does not. A period wholly
    // outside them leaves inicio after fim, and the index finds quickly that there is nothing.
    const QDate inicio = std::max(periodo.inicio, primeiro);
    const QDate fim = std::min(periodo.fim, ultimo);
    return inicio <= fim && 3 * inicio.daysTo(fim) >= primeiro.daysTo(ultimo);
}

/// The order of the rows is the caller's to set, so the statement asks for the cheapest one.
Consulta selecionar(Banco& banco, const Filtro& filtro) {
    const QStringList nomes = colunas(filtro.tabela);
    QString sql = "SELECT " + nomes.join(", ") + " FROM " + nomeDaTabela(filtro.tabela);
    // A code takes precedence: a period set beside it is ignored.
    if (filtro.codigo)
        return banco.consultar(sql + " WHERE código = ?", {*filtro.codigo});
    if (!filtro.periodo)
        return banco.consultar(sql + " ORDER BY código");
    const QString& data = nomes[int(filtro.campoDoPeriodo)];
    const QVariantList limites{dataGravada(filtro.periodo->inicio), dataGravada(filtro.periodo->fim)};
    // A constant in place of a column has no index to ask.
    if (!data.startsWith('\'') && abrangeUmTerco(banco, filtro.tabela, data, *filtro.periodo))
        return banco.consultar(sql + " WHERE +" + data + " BETWEEN ? AND ? ORDER BY código", limites);
    // Here SQLite may walk the date's index, which already has the order asked for. The unary plus
    // in the statement above changes no value, but keeps SQLite from using an index on that
    // column.
    return banco.consultar(sql + " WHERE " + data + " BETWEEN ? AND ? ORDER BY " + data + ", código", limites);
}

/// Names are tested here and not in SQL, whose comparisons ignore the case of unaccented letters only.
class Peneira {
public:
    explicit Peneira(const Filtro::Condicao& condicao) : condicao_(condicao) {}

    Campo campo() const { return condicao_.campo; }
    // The verdict is kept by the address of the name, not by its text, so the criterion runs once
    // for each address however many rows share it. An address must therefore keep its text for as
    // long as the Peneira lives.
    bool aceita(const QString* nome) {
        const auto [veredito, novo] = vereditos_.try_emplace(nome);
        if (novo)
            veredito->second = condicao_.criterio.aceita(*nome);
        return veredito->second;
    }

private:
    // Held by reference: the Filtro must outlive the Peneira, as it does within consultar.
    const Filtro::Condicao& condicao_;
    std::unordered_map<const QString*, bool> vereditos_;
};

// An empty text from dataGravada stands for a date that cannot be stored. It is refused here,
// before it could reach a row.
QString dataAGravar(QDate data) {
    const QString texto = dataGravada(data);
    if (texto.isEmpty())
        throw Falha("A data está fora do intervalo permitido.");
    return texto;
}

// The order is that of valores(const Lancamento&), and the two must change together, with the ten
// placeholders of the insert and the update. The third column is the one whose name differs
// between the sides.
QString colunasAGravar(const Lado& lado) {
    return QString("(estatus, origem, %1, data, descricao, documento, informacoes, Valor, vencimento, moeda)")
        .arg(QString::fromUtf8(lado.parte));
}

QString insercao(const Lado& lado) {
    return QString("INSERT INTO %1 %2 VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .arg(QString::fromUtf8(lado.nome), colunasAGravar(lado));
}

QVariantList valores(const Lancamento& l) {
    return {l.estatus,   l.origem,      l.parte,         dataAGravar(l.data),       l.descricao,
            l.documento, l.informacoes, l.valor.texto(), dataAGravar(l.vencimento), l.moeda};
}

// Seven columns, in the order of valores(const Movimento&).
const QString kColunasDoMovimento = QStringLiteral("(estatus, origem, destino, data, movimento, informacoes, Valor)");

QVariantList valores(const Movimento& m) {
    return {m.estatus, m.origem, m.destino, dataAGravar(m.data), m.movimento, m.informacoes, m.valor.texto()};
}

/// Inside the write's Transacao.
void conferirRegistro(Banco& banco, const Registro& lido) {
    // Read in the same transaction as the write, so that no other connection can change the row
    // between the comparison and the statement. A row that is gone is passed on as nullopt.
    const Registros atual = consultarPorCodigo(banco, lido.tabela(), lido.codigo());
    conferirLido(atual.empty() ? std::nullopt : std::optional(atual[0]), lido);
}

} // namespace

Registros consultar(Banco& banco, const Filtro& filtro, const Andamento& andamento) {
    // The highest code costs nothing to find, and is near enough to the number of rows for a progress bar.
    const qint64 estimativa = andamento ? banco.inteiro("SELECT max(código) FROM " + nomeDaTabela(filtro.tabela)) : 0;
    std::vector<Peneira> peneiras(filtro.condicoes.begin(), filtro.condicoes.end());
    MontadorDeRegistros montador(filtro.tabela);

    Consulta consulta = selecionar(banco, filtro);
    const auto texto = [&](Campo campo) { return consulta.utf8(int(campo)); };
    // A name goes through the montador before it is tested, since Peneira tells names apart by the
    // pointer that it returns.
    const auto nome = [&](Campo campo) { return montador.nome(texto(campo)); };
    for (qint64 lidas = 1; consulta.proxima(); ++lidas) {
        relatar(andamento, lidas, estimativa);
        // A row must pass each condition, and with no conditions every row passes. Dropped rows
        // still count in lidas, because the estimate is of rows read and not of rows kept.
        if (!std::ranges::all_of(peneiras, [&](Peneira& peneira) { return peneira.aceita(nome(peneira.campo())); }))
            continue;
        montador.adicionar(
            consulta.inteiro(int(Campo::Codigo)),
            {nome(Campo::Descricao), nome(Campo::Parte), nome(Campo::Origem), nome(Campo::Estatus), nome(Campo::Moeda)},
            {texto(Campo::Data), texto(Campo::Vencimento), texto(Campo::Valor), texto(Campo::Documento),
             texto(Campo::Informacoes)});
    }
    relatarConclusao(andamento);
    Registros registros = std::move(montador).concluir();
    registros.ordenar(filtro.ordem);
    relatarConclusao(andamento);
    return registros;
}

// Gives empty Registros when no row has the code, which conferirRegistro relies on.
Registros consultarPorCodigo(Banco& banco, Tabela tabela, qint64 codigo) {
    Filtro filtro(tabela);
    filtro.codigo = codigo;
    return consultar(banco, filtro);
}

qint64 contarRegistros(Banco& banco, Tabela tabela) {
    return banco.inteiro("SELECT count(*) FROM " + nomeDaTabela(tabela));
}

// The list at position i of the result belongs to campos[i], with its names gathered in the order
// of the codes.
QList<QStringList> nomesEmUso(Banco& banco, Tabela tabela, const QList<Campo>& campos, const Andamento& andamento) {
    QStringList lidas;
    for (const Campo campo : campos)
        lidas << colunas(tabela).at(int(campo));
    std::vector<QSet<QByteArray>> vistos(campos.size());
    QList<QStringList> nomes(campos.size());
    const qint64 estimativa = andamento ? banco.inteiro("SELECT max(código) FROM " + nomeDaTabela(tabela)) : 0;
    Consulta consulta =
        banco.consultar("SELECT " + lidas.join(", ") + " FROM " + nomeDaTabela(tabela) + " ORDER BY código");
    for (qint64 linha = 1; consulta.proxima(); ++linha) {
        relatar(andamento, linha, estimativa);
        for (int i = 0; i < campos.size(); ++i) {
            const std::string_view nome = consulta.utf8(i);
            // The look-up wraps the statement's own bytes without copying them, and a copy is made
            // just for a name not seen before: 10,000 rows with 20 names make 20 copies. The set
            // needs that copy, as the bytes last only until the next row. NULL is skipped.
            if (nome.data() && !vistos[i].contains(QByteArray::fromRawData(nome.data(), std::ssize(nome)))) {
                vistos[i].insert(QByteArray(nome.data(), std::ssize(nome)));
                nomes[i] << consulta.texto(i);
            }
        }
    }
    for (QStringList& coluna : nomes)
        coluna = semRepetidos(coluna);
    return nomes;
}

qint64 inserirLancamento(Banco& banco, const Lado& lado, const Lancamento& lancamento) {
    return banco.inserir(insercao(lado), valores(lancamento));
}

void inserirLancamentos(Banco& banco, const Lado& lado, std::span<const Lancamento> lancamentos,
                        const Andamento& andamento) {
    Transacao transacao(banco);
    Consulta comando = banco.consultar(insercao(lado));
    qint64 gravados = 0;
    for (const Lancamento& lancamento : lancamentos) {
        // One prepared statement serves all the entries, bound anew for each. A date out of range
        // throws here, before confirmar is reached, so the entries ahead of it are not confirmed
        // either.
        comando.reiniciar(valores(lancamento));
        comando.proxima();
        relatar(andamento, ++gravados, std::ssize(lancamentos));
    }
    transacao.confirmar();
}

void alterarLancamento(Banco& banco, const Registro& lido, const Lancamento& lancamento) {
    const Lado& lado = ladoDe(lido.tabela());
    Transacao transacao(banco);
    conferirRegistro(banco, lido);
    // Assigning to a list of columns lets the update share colunasAGravar with the insert. The
    // code is appended as the eleventh value, for the WHERE.
    banco.alterar(QString("UPDATE %1 SET %2 = (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) WHERE código = ?")
                      .arg(QString::fromUtf8(lado.nome), colunasAGravar(lado)),
                  valores(lancamento) << lido.codigo());
    transacao.confirmar();
}

// Settling overwrites vencimento with the day given, so the due date stored before is not kept.
// The other columns stay as they are.
void baixarLancamento(Banco& banco, const Registro& lido, QDate dia) {
    Transacao transacao(banco);
    conferirRegistro(banco, lido);
    banco.alterar(QString("UPDATE %1 SET estatus = ?, vencimento = ? WHERE código = ?")
                      .arg(QString::fromUtf8(ladoDe(lido.tabela()).nome)),
                  {kConcluido, dataAGravar(dia), lido.codigo()});
    transacao.confirmar();
}

qint64 inserirMovimento(Banco& banco, const Movimento& movimento) {
    return banco.inserir("INSERT INTO bancario " + kColunasDoMovimento + " VALUES (?, ?, ?, ?, ?, ?, ?)",
                         valores(movimento));
}

void alterarMovimento(Banco& banco, const Registro& lido, const Movimento& movimento) {
    Transacao transacao(banco);
    conferirRegistro(banco, lido);
    // The code follows the seven values of the movement as the eighth, for the WHERE.
    banco.alterar("UPDATE bancario SET " + kColunasDoMovimento + " = (?, ?, ?, ?, ?, ?, ?) WHERE código = ?",
                  valores(movimento) << lido.codigo());
    transacao.confirmar();
}

void removerRegistro(Banco& banco, const Registro& lido) {
    Transacao transacao(banco);
    // The comparison comes before the DELETE, which looks at the code alone and would take the row
    // whatever it now holds.
    conferirRegistro(banco, lido);
    banco.executar("DELETE FROM " + nomeDaTabela(lido.tabela()) + " WHERE código = ?", {lido.codigo()});
    transacao.confirmar();
}

} // namespace orvalis
