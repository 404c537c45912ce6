#pragma once

#include <QString>
#include <optional>

// One row of `sacado`. The key is absent until the row is stored.
struct SacadoRecord {
    std::optional<qint64> codSacado;
    QString nomeSacado;
    QString cpfCnpj;
    QString endereco;
    QString numero;
    QString bairro;
    QString cidade;
    QString estado;
    QString complemento;
    QString inscest;
    QString cep;
    QString fone;
    QString email;
    QString status = QStringLiteral("A");
    QString obs;
    QString fone2;
    // The row's version when it was read (the database raises it on every
    // UPDATE); absent for a row not stored yet.
    std::optional<qint64> versao;
};
