#pragma once

#include <QString>

#include "data/Resultado.h"

// "Cobrantex.ini" of the data folder, key by key. Each call opens, reads or
// writes, and closes the file; nothing is kept between calls.

// Value of a key; empty when the file, section or key is missing.
QString LerIni(const QString& secao, const QString& chave);
// Writes a key, creating the file and section; a failure says why the file
// could not be written.
Resultado<> GravaIni(const QString& secao, const QString& chave, const QString& valor);
