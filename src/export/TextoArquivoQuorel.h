#pragma once

#include <QByteArray>
#include <QString>

// A value as a Quorel file can hold it, by the engine's one rule for text in
// files (boleto/TextoArquivo.h): accents typed as a letter and a combining
// mark are composed first ("VITÓRIA", never "VITO?RIA"), a character
// Windows-1252 lacks becomes its plain letter, and a control character
// (line break, tab) a blank, so no value can split a line and one character
// is one byte and one column. A character with no equivalent at all (an
// emoji, a Chinese letter) raises boleto::EBoletoCampo naming it: a Quorel
// file never carries a "?" in place of a letter.
QString textoArquivoQuorel(const QString& valor);
// The same, naming the field in the error ("Nome do Sacado: o texto ...").
QString campoArquivoQuorel(const QString& valor, const char* campo);

struct TituloExportado;
// Runs `escreve` for one title; an error it raises comes out naming the
// title ("Título Nº 1001 (Seu Número 12): ...").
template <typename Escrita>
void noTituloQuorel(const TituloExportado& titulo, Escrita&& escreve);

// The bytes of a text in Windows-1252, the code page of the Quorel files
// (a text already passed through textoArquivoQuorel).
QByteArray emCp1252(const QString& texto);

#include "boleto/EBoleto.h"
#include "export/TituloExportado.h"

template <typename Escrita>
void noTituloQuorel(const TituloExportado& titulo, Escrita&& escreve) {
    try {
        escreve();
    } catch (const boleto::EBoleto& e) {
        throw boleto::EBoleto("Título Nº " + titulo.numTitulo.toStdString() + " (Seu Número " +
                              std::to_string(titulo.codTitulo) + "): " + e.what());
    }
}
