#pragma once

#include <QString>

#include "boleto/Money.h"

// An amount of money in Portuguese words, as written on a duplicata or a
// cheque: "Um Real", "Cinquenta Centavos", "Mil e Duzentos Reais e Cinco
// Centavos", "Um Milhão de Reais". Each word starts with a capital; the
// joining words "e" and "de" stay in lower case.
//
// The amount is taken in whole centavos (half-even, as the amount printed
// beside it). Up to 999 trillion reais; a negative amount is written with
// "Menos" before it, zero as "Zero" and the plural currency word.
class TExtenso {
public:
    TExtenso() = default;
    TExtenso(QString moedaSingular, QString moedaPlural, QString centavoSingular, QString centavoPlural);

    const QString& MoedaSingular() const { return moedaSingular_; }
    const QString& MoedaPlural() const { return moedaPlural_; }
    const QString& CentavoSingular() const { return centavoSingular_; }
    const QString& CentavoPlural() const { return centavoPlural_; }
    void setMoedaSingular(const QString& palavra) { moedaSingular_ = palavra; }
    void setMoedaPlural(const QString& palavra) { moedaPlural_ = palavra; }
    void setCentavoSingular(const QString& palavra) { centavoSingular_ = palavra; }
    void setCentavoPlural(const QString& palavra) { centavoPlural_ = palavra; }

    QString Texto(boleto::Money valor) const;

    // A whole number in words (0 to 999 trillion), without currency:
    // 1001 gives "Mil e Um".
    static QString Numero(std::int64_t numero);

private:
    QString moedaSingular_ = QStringLiteral("Real");
    QString moedaPlural_ = QStringLiteral("Reais");
    QString centavoSingular_ = QStringLiteral("Centavo");
    QString centavoPlural_ = QStringLiteral("Centavos");
};
