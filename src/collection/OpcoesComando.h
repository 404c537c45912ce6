#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include "data/Resultado.h"

// The options of a subcommand run without a window ("cobrantex remessa",
// "cobrantex email"), each with its value: "--opcao valor" or
// "--opcao=valor". An option without a value is refused with its name.
struct OpcaoComando {
    QString nome;
    QString valor;
};
Resultado<QVector<OpcaoComando>> LerOpcoesComando(const QStringList& argumentos);
