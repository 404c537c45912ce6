#pragma once

#include <QByteArray>
#include <QDate>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include "boleto/Money.h"
#include "data/Resultado.h"

// A CSV file that a spreadsheet of a Brazilian office opens as it is, with
// accents intact: UTF-8 with a byte-order mark, ";" between fields, CR LF
// after each line, amounts with a decimal comma, dates as dd/mm/yyyy.
//
//   ArquivoCsv csv(caminho);
//   csv.Linha({ArquivoCsv::Texto("Nome"), ArquivoCsv::Texto("Valor")});
//   csv.Linha({ArquivoCsv::Texto(nome), ArquivoCsv::Valor(valor)});
//   if (Resultado<> r = csv.Concluir(); !r) ...
//
// The file is written whole or not at all: nothing replaces the file of
// that name until Concluir succeeds.
class ArquivoCsv {
public:
    explicit ArquivoCsv(const QString& caminho);
    ArquivoCsv(const ArquivoCsv&) = delete;
    ArquivoCsv& operator=(const ArquivoCsv&) = delete;

    // One line of fields already made by the functions below.
    void Linha(const QStringList& campos);
    Resultado<> Concluir();

    // A text field: between double quotes when it holds ";", a quote or a
    // line break. A text that a spreadsheet would run as a formula (starting
    // with "=", "+", "-" or "@") gets an apostrophe in front.
    static QString Texto(const QString& texto);
    // "1234,56": two decimals (half-even), decimal comma, no thousands
    // separator, "-" for a negative amount.
    static QString Valor(boleto::Money valor);
    // "dd/mm/yyyy"; empty for no date.
    static QString Data(const QDate& data);

private:
    void Descarregar();

    QString caminho_;
    QSaveFile arquivo_;
    QByteArray pendente_;
    bool falhou_ = false;
};
