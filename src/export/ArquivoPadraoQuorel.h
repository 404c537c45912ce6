#pragma once

#include <QByteArray>
#include <QVector>

#include "export/TituloExportado.h"

// The "Padrão" model: one line per title, 18 values in double quotes
// separated by commas, no header, CR LF after every line, Windows-1252.
// Dates are dd/mm/yyyy and the value has a decimal comma and no trailing
// zeros, whatever the machine's locale, as Quorel reads them. A double quote
// inside a value becomes a single quote and a control character a blank, so
// every line stays one record of 18 fields.
class ArquivoPadraoQuorel {
public:
    static QByteArray gerar(const QVector<TituloExportado>& titulos);
    static QString linha(const TituloExportado& titulo);
};
