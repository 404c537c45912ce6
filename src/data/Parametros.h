#pragma once

#include <QString>

// The single row of company settings (table parametros), as one value. The
// members carry the column names; the two passwords are in clear here and
// protected in the table.
struct Parametros {
    int codigo = 0;  // 0 while the table has no row
    QString nome_empresa;
    QString cnpj_empresa;
    QString nome_factoring;
    QString cnpj_factoring;
    QString email;
    QString endereco;
    QString numero;
    QString bairro;
    QString cidade;
    QString estado;
    QString cep;
    QString servidor_email;
    QString senha_email;
    QString servidor_ftp;
    QString login_ftp;
    QString senha_ftp;   // column "senha _ftp"
    int sequencial = 0;  // last factoring export batch

    // A stored password that could not be read back (the key of another
    // machine): it is kept as stored unless the password is typed again.
    QString senhaEmailIlegivel;
    QString senhaFtpIlegivel;

    bool exists() const { return codigo > 0; }
};
