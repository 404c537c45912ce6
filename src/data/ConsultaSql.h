#pragma once

#include <QString>

#include "data/Resultado.h"

// Small questions to the system's database that several screens ask.

// Whether `tabela` holds a row whose `coluna` equals `valor` (bound as a
// parameter), on the data module's connection. Table and column must be
// names of the system's schema; any other name is refused without touching
// the database. A failure carries "Error: <texto>Unidade: Ufuncoes rotina:
// GetExists", so the caller stops instead of taking "not found" for an
// answer.
Resultado<bool> GetExists(const QString& tabela, const QString& coluna, const QString& valor);
