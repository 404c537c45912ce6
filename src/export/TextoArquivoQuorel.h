#pragma once

#include <QByteArray>
#include <QString>

// A value as a Quorel file can hold it. A control character (line break, tab)
// becomes a blank, so no value can split a line; a character Windows-1252
// lacks becomes '?', so one character is one byte and one column.
QString textoArquivoQuorel(const QString& valor);

// The bytes of a text in Windows-1252, the code page of the Quorel files.
QByteArray emCp1252(const QString& texto);
