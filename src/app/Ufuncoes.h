#pragma once

#include <QString>
#include <optional>

#include "WebServiceCep.h"

class QImage;
class QLabel;
class QWidget;

// Routines shared by several screens. None keeps state between calls; each
// call that touches "Cobrantex.ini" (in the data folder) opens, reads or
// writes, and closes it.

// Value of a key of "Cobrantex.ini"; empty when the file, section or key is
// missing.
QString LerIni(const QString& secao, const QString& chave);
// Writes a key of "Cobrantex.ini", creating the file and section. False
// (with the reason in *erro) when the file cannot be written.
bool GravaIni(const QString& secao, const QString& chave, const QString& valor, QString* erro = nullptr);

// The postal-code service chosen in "Hambiente"/"cbWebServicesCep": "0" to
// "3" in the order of WebServiceCep; anything else is wsCorreios.
WebServiceCep ServicoCEP();

// The company logo ("Hambiente"/"LOGO") into a report image; the image is
// emptied when the setting names no readable picture.
void CarregaLogoRelatorio(QImage& imagem);
// The picture named by the "Hambiente" key `chave` into a window image,
// stretched to it; emptied first, repainted in both cases.
void CarregaImagem(QLabel* imagem, const QString& chave);

// CPF and CNPJ check digits (the rule shared with the boleto engine). The
// separators ".", "/" and "-" are skipped; any other character that is not
// a digit (a letter, a blank) makes the number invalid.
bool ValidaCPF(const QString& texto);
bool ValidaCNPJ(const QString& texto);

// Whether `tabela` holds a row whose `coluna` equals `valor` (bound as a
// parameter). Table and column must be names of the system's schema; any
// other name is refused without touching the database. On a database error
// the user sees "Error: <texto>Unidade: Ufuncoes rotina: GetExists" and the
// answer is nullopt, so the caller can stop without taking "not found" for
// an answer.
std::optional<bool> GetExists(const QString& tabela, const QString& coluna, const QString& valor,
                              QWidget* parent = nullptr);

// Trimmed text followed (Direita) or preceded (Esquerda) by blanks up to
// `largura`; a text already as long or longer is returned whole.
QString CompletaDireita(const QString& texto, int largura);
QString CompletaEsquerda(const QString& texto, int largura);
// Trimmed text preceded by zeros up to `largura` (at most 50 zeros); a text
// already as long or longer is returned whole.
QString ZerosEsquerda(const QString& texto, int largura);
// `texto` repeated `vezes` times; empty for 0 or less.
QString Replicar(const QString& texto, int vezes);
// The text without ".", ",", "-", "/" and ":".
QString TiraPontuacao(const QString& texto);
// A CPF (up to 11 characters once trimmed) as nnn.nnn.nnn-nn, otherwise a
// CNPJ as nn.nnn.nnn/nnnn-nn. Empty text stays empty.
QString FormataDocumento(const QString& digitos);
