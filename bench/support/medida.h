#pragma once

#include "support/bancada.h"

namespace orvalis {

/// A heavy command, timed until its result is painted: on the small book, on the book, and against its floor.
struct Medida {
    using Passo = std::function<void(Bancada&)>;

    QString nome;
    /// The floor: queries that read every column of the rows which the command needs. Today is 2026/03/10.
    QStringList piso;
    /// Runs untimed before each round, after all windows were closed.
    Passo preparar;
    Passo executar;
    /// How many floors the command may take beyond its time on the small book.
    int pisos = 3;
    /// Optional: the command's peak memory in MiB, and how much more of it the book may take than the small one.
    std::function<double(Bancada&)> memoria;
    double mebibytes = 0;
};

/// Each file lists its commands once: `const Medidas medidas{{...}, {...}};`.
struct Medidas {
    Medidas(std::initializer_list<Medida> medidas) { todas().insert(todas().end(), medidas); }

    static std::vector<Medida>& todas() {
        static std::vector<Medida> todas;
        return todas;
    }
};

/// A step that clicks a save button and names a file for it.
inline Medida::Passo salvarCom(const QString& botao) {
    return [botao](Bancada& bancada) {
        bancada.dialogos.arquivos << bancada.caminho("salvo");
        bancada.clicar(botao);
    };
}

} // namespace orvalis
