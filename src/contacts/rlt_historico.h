#pragma once

#include "output/lista_impressa.h"

#include <QImage>

namespace orvalis {

/// The contact block of a printed history.
struct FichaDoHistorico {
    QImage img;
    QString lblnome = "-";
    QString lbltipo = "Pessoa física";
    QString lblcpf = "-";
    QString lblinsc = "-";
    QString lbltel = "-";
    QString lblcel = "-";
    QString lblnascimento = "-";
};

/// The portrait list template whose page header carries a contact's data and picture.
ListaImpressa rlt_historico(const FichaDoHistorico& ficha);

} // namespace orvalis
