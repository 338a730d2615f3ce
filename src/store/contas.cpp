/*
 * Keeps the accounts of the table `banco` and works out their balances from the entries. A change
 * or removal reads the account again inside its transaction and compares it with what the caller
 * had read, so that a change made meanwhile is not overwritten. `calcularSaldos` starts from the
 * same list of accounts and posts the entries to it table by table.
 */
#include "store/contas.h"

#include "store/nome_repetido.h"
#include "store/registros.h"

namespace orvalis {

std::vector<Conta> lerContas(Banco& banco) {
    std::vector<Conta> contas;
    // A balance that cannot be read as money becomes Dinheiro(), so the account still appears in
    // the list.
    for (Consulta linha = banco.consultar("SELECT banco, informacoes, saldo FROM banco ORDER BY rowid");
         linha.proxima();)
        contas.push_back({linha.texto(0), linha.texto(1), Dinheiro::ler(linha.utf8(2)).value_or(Dinheiro())});
    return contas;
}

namespace {

/// The first of that very spelling, which is the one that the lists show and the writes match.
std::optional<Conta> contaChamada(Banco& banco, const QString& nome) {
    for (const Conta& conta : lerContas(banco)) {
        if (conta.nome == nome)
            return conta;
    }
    return std::nullopt;
}

} // namespace

QStringList nomesDasContas(Banco& banco) {
    return banco.textos("SELECT banco FROM banco ORDER BY rowid");
}

void inserirConta(Banco& banco, const Conta& conta) {
    Transacao transacao(banco);
    recusarRepetido(nomesDasContas(banco), conta.nome, "Já existe um banco/caixa com este nome.");
    banco.inserir("INSERT INTO banco (banco, informacoes, saldo) VALUES (?, ?, ?)",
                  {conta.nome, conta.informacoes, conta.saldo.texto()});
    transacao.confirmar();
}

void alterarConta(Banco& banco, const Conta& lida, const Conta& conta) {
    Transacao transacao(banco);
    conferirLido(contaChamada(banco, lida.nome), lida);
    // The name serves only as the key: a different `conta.nome` is not written.
    banco.alterar("UPDATE banco SET informacoes = ?, saldo = ? WHERE banco = ?",
                  {conta.informacoes, conta.saldo.texto(), lida.nome});
    transacao.confirmar();
}

void removerConta(Banco& banco, const Conta& lida) {
    Transacao transacao(banco);
    conferirLido(contaChamada(banco, lida.nome), lida);
    // NULL equals nothing in SQL, so ifnull turns a missing name into empty text that can be
    // compared.
    banco.executar("DELETE FROM banco WHERE ifnull(banco, '') = ?", {lida.nome});
    transacao.confirmar();
}

std::vector<Saldo> calcularSaldos(Banco& banco, std::optional<Periodo> periodo, const Andamento& andamento) {
    std::vector<Saldo> saldos;
    for (const Conta& conta : lerContas(banco))
        saldos.push_back({conta});
    // With no account to post to, the three tables are not read at all.
    if (saldos.empty())
        return saldos;
    // The same `saldos` goes through all three rounds, and only entries of status kConcluido reach
    // it.
    for (const Tabela tabela : {Tabela::Pagar, Tabela::Receber, Tabela::Bancario}) {
        const Filtro concluidos = Filtro(tabela).entre(periodo).onde(Campo::Estatus, Criterio::igual(kConcluido));
        lancarNosSaldos(saldos, consultar(banco, concluidos, andamento));
    }
    return saldos;
}

} // namespace orvalis
