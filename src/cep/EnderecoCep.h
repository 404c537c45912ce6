#pragma once

#include <QList>
#include <QString>
#include <optional>

// One address of a postal-code answer. The texts are already cleaned (blanks
// collapsed, control characters gone) and cut to the payer columns they go
// into, so the screen can store them as they are.
struct EnderecoCep {
    // Widths of the payer columns (table sacado) filled from a lookup.
    static constexpr int larguraEndereco = 60;
    static constexpr int larguraBairro = 50;
    static constexpr int larguraMunicipio = 50;
    static constexpr int larguraUF = 2;
    static constexpr int larguraComplemento = 40;

    QString Tipo_Logradouro;  // "Rua", "Praça"...; empty when the service sends it inside the street name
    QString Logradouro;
    QString Bairro;
    QString Municipio;
    QString UF;
    QString Complemento;  // side of the street or range of numbers, when the service gives one

    // Builds an entry from the service's raw texts; nothing when the city is
    // missing or the state is not a two-letter code, since the payer register
    // could not use such an address.
    static std::optional<EnderecoCep> deTextos(const QString& tipoLogradouro, const QString& logradouro,
                                               const QString& bairro, const QString& municipio, const QString& uf,
                                               const QString& complemento = {});

    // The text for the payer's "endereco": street type, a blank and street
    // name, without a leading blank when there is no type, cut to its width.
    QString endereco() const;

    bool operator==(const EnderecoCep&) const = default;
};

using EnderecosCep = QList<EnderecoCep>;
