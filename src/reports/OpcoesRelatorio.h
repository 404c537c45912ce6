#pragma once

#include <QString>

#include "print/base/SaidaInterativa.h"

// How every report of the application opens its preview: at the paper's
// real size, with "Salvar PDF" offering `nomeArquivo`.pdf in the user's
// documents folder.
cobrantex::relatorios::OpcoesVisualizacao OpcoesDaVisualizacao(const QString& titulo, const QString& nomeArquivo);

// `nome` in the user's documents folder, or in the home folder when there is
// no documents folder.
QString ArquivoSugerido(const QString& nome);
