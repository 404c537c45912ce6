#pragma once

#include <QImage>
#include <QString>

class TDTM;

// The company as every report and the printed duplicata show it: the
// settings row and the logo named in "Cobrantex.ini", read when a report
// starts.
struct EmpresaRelatorio {
    QString nome;
    QString cnpj;  // digits, as stored
    QString endereco;
    QString numero;
    QString bairro;
    QString cep;
    QString cidade;
    QString estado;
    QImage logo;  // null when no readable picture is configured

    // The street with its number, when there is one.
    QString EnderecoCompleto() const { return Endereco(endereco, numero); }
    static QString Endereco(const QString& rua, const QString& numero);

    static EmpresaRelatorio DoSistema(const TDTM& dm);
};
