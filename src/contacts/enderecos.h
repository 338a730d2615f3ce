#pragma once

#include <QUrl>
#include <optional>

/// A contact's stored addresses are free text; these make them safe to hand to the desktop.
namespace orvalis {

/// A new message to that address and nothing more: it cannot carry a subject, a copy or an attachment.
QUrl enderecoDeEmail(const QString& email);
/// An http or https address, with "http://" put before a bare host. Nothing for a path or any other scheme.
std::optional<QUrl> enderecoDoSite(const QString& site);

} // namespace orvalis
