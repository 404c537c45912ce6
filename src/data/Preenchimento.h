#pragma once

#include <QString>

// Padding of texts for fixed-width lines and listings.

// Trimmed text followed (Direita) or preceded (Esquerda) by blanks up to
// `largura`; a text already as long or longer is returned whole.
QString CompletaDireita(const QString& texto, int largura);
QString CompletaEsquerda(const QString& texto, int largura);
// Trimmed text preceded by zeros up to `largura` (at most 50 zeros); a text
// already as long or longer is returned whole.
QString ZerosEsquerda(const QString& texto, int largura);
// `texto` repeated `vezes` times; empty for 0 or less.
QString Replicar(const QString& texto, int vezes);
