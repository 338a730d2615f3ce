#pragma once

#include <QString>

namespace orvalis {

/// What a character outside Windows-1252 becomes.
enum class Substituto { Interrogacao, ReferenciaHtml };

void anexarEmCp1252(QByteArray& destino, QStringView texto, Substituto substituto = Substituto::Interrogacao);
QByteArray paraCp1252(QStringView texto, Substituto substituto = Substituto::Interrogacao);
QString deCp1252(const QByteArray& bytes);

} // namespace orvalis
