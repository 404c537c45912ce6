#pragma once

#include <QString>
#include <optional>

// A postal code as the clerk types it ("01001-000", "01.001-000") reduced to
// the eight digits that are stored and sent to the services. Blanks and
// punctuation are dropped; any other character, or a count other than eight,
// makes it no postal code at all (nothing is guessed).
std::optional<QString> cepDigitos(const QString& digitado);

// "01001000" shown as "01001-000".
QString cepFormatado(const QString& digitos);
