/*
 * Reads and changes the centres of a `Lado`, which carries the names of the tables to use. Each
 * write opens its transaction before it reads the names, so that no other connection changes them
 * between the check and the write. A failed check throws before `confirmar` is reached.
 */
#include "store/centros.h"

#include "store/nome_repetido.h"

namespace orvalis {
namespace {

const QString kCentroRepetido = "Já existe um centro com este nome.";

/// A centre is nothing but its name, so another spelling of it is another centre.
void conferirCentro(const QStringList& centros, const QString& nome) {
    // An absent name is passed as nullopt, the same as a row that is gone.
    conferirLido(centros.contains(nome) ? std::optional(nome) : std::nullopt, nome);
}

} // namespace

QStringList nomesDosCentros(Banco& banco, const Lado& lado) {
    return banco.textos(QString("SELECT descricao FROM %1 ORDER BY rowid").arg(QString::fromUtf8(lado.centros)));
}

void inserirCentro(Banco& banco, const Lado& lado, const QString& nome) {
    Transacao transacao(banco);
    recusarRepetido(nomesDosCentros(banco, lado), nome, kCentroRepetido);
    banco.inserir(QString("INSERT INTO %1 (descricao) VALUES (?)").arg(QString::fromUtf8(lado.centros)), {nome});
    transacao.confirmar();
}

void renomearCentro(Banco& banco, const Lado& lado, const QString& antigo, const QString& novo) {
    Transacao transacao(banco);
    QStringList outros = nomesDosCentros(banco, lado);
    conferirCentro(outros, antigo);
    // The new name is checked against the others alone, so a centre does not clash with its own
    // old name.
    outros.removeOne(antigo);
    recusarRepetido(outros, novo, kCentroRepetido);

    const QString troca = "UPDATE %1 SET descricao = ? WHERE descricao = ?";
    banco.alterar(troca.arg(QString::fromUtf8(lado.centros)), {novo, antigo});
    for (const QString& grafia :
         banco.textos(QString("SELECT DISTINCT descricao FROM %1 ORDER BY 1").arg(QString::fromUtf8(lado.nome)))) {
        // Equality in SQL would miss entries that spell the name another way, so each spelling
        // that nomesIguais accepts gets its own update.
        if (nomesIguais(grafia, antigo))
            banco.executar(troca.arg(QString::fromUtf8(lado.nome)), {novo, grafia});
    }
    transacao.confirmar();
}

void removerCentro(Banco& banco, const Lado& lado, const QString& nome) {
    Transacao transacao(banco);
    conferirCentro(nomesDosCentros(banco, lado), nome);
    // Every row of this exact spelling goes, not just the first.
    banco.executar(QString("DELETE FROM %1 WHERE descricao = ?").arg(QString::fromUtf8(lado.centros)), {nome});
    transacao.confirmar();
}

} // namespace orvalis
