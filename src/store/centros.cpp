#include "store/centros.h"

#include "core/nomes.h"

namespace orvalis {
namespace {

/// The unique key alone would let JOÃO in beside João.
void recusarRepetido(const QStringList& existentes, const QString& nome) {
    if (existentes.contains(nome, Qt::CaseInsensitive))
        throw NomeDuplicado("Já existe um centro com este nome.");
}

/// A centre is nothing but its name, so another spelling of it is another centre.
void conferirCentro(const QStringList& centros, const QString& nome) {
    conferirLido(centros.contains(nome) ? std::optional(nome) : std::nullopt, nome);
}

} // namespace

QStringList nomesDosCentros(Banco& banco, const Lado& lado) {
    return banco.textos(QString("SELECT descricao FROM %1 ORDER BY rowid").arg(lado.centros));
}

void inserirCentro(Banco& banco, const Lado& lado, const QString& nome) {
    Transacao transacao(banco);
    recusarRepetido(nomesDosCentros(banco, lado), nome);
    banco.executar(QString("INSERT INTO %1 (descricao) VALUES (?)").arg(lado.centros), {nome});
    transacao.confirmar();
}

void renomearCentro(Banco& banco, const Lado& lado, const QString& antigo, const QString& novo) {
    Transacao transacao(banco);
    QStringList outros = nomesDosCentros(banco, lado);
    conferirCentro(outros, antigo);
    outros.removeOne(antigo);
    recusarRepetido(outros, novo);

    const QString troca = "UPDATE %1 SET descricao = ? WHERE descricao = ?";
    banco.alterar(troca.arg(lado.centros), {novo, antigo});
    for (const QString& grafia : banco.textos(QString("SELECT DISTINCT descricao FROM %1 ORDER BY 1").arg(lado.nome))) {
        if (nomesIguais(grafia, antigo))
            banco.executar(troca.arg(lado.nome), {novo, grafia});
    }
    transacao.confirmar();
}

void removerCentro(Banco& banco, const Lado& lado, const QString& nome) {
    Transacao transacao(banco);
    conferirCentro(nomesDosCentros(banco, lado), nome);
    banco.executar(QString("DELETE FROM %1 WHERE descricao = ?").arg(lado.centros), {nome});
    transacao.confirmar();
}

} // namespace orvalis
