#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include "export/TituloExportado.h"

// The "Cnab" model: for each title a batch line "Remessa0" + batch, a line
// "P" of 117 columns (the title) and a line "Q" of 169 columns (the payer),
// each ended by CR LF, in Windows-1252, built with the engine's record
// builder. Text fields are trimmed, padded with blanks on the right and cut to
// their width; the value, in centavos, is right-aligned and never cut (a
// value too wide raises boleto::EBoletoCampo).
class ArquivoCnabQuorel {
public:
    static constexpr int kTamanhoLinhaP = 117;
    static constexpr int kTamanhoLinhaQ = 169;

    // cnpjEmpresa: the company CNPJ, 14 digits.
    static QByteArray gerar(int lote, const QString& cnpjEmpresa, const QVector<TituloExportado>& titulos);

    static QString linhaLote(int lote);
    static QString linhaP(const TituloExportado& titulo);
    static QString linhaQ(const TituloExportado& titulo, const QString& cnpjEmpresa);
};
