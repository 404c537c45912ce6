/*
 * Spells a whole number or a money amount in Portuguese words. Numero() splits the number into
 * three-digit groups from trillions down to units, spells each group with Ate999() and joins them
 * with " " or " e "; Texto() rounds the amount to centavos, spells reais and centavos separately
 * with Numero() and adds the currency words held in the object.
 */
#include "data/TExtenso.h"

#include <QStringList>
#include <array>
#include <stdexcept>
#include <vector>

namespace {

// Indexed directly by 0 to 19; index 0 is empty because a zero part is never spoken.
const std::array<const char*, 20> kUnidades = {
    "",    "Um",   "Dois", "Três",  "Quatro",   "Cinco",  "Seis",      "Sete",      "Oito",    "Nove",
    "Dez", "Onze", "Doze", "Treze", "Quatorze", "Quinze", "Dezesseis", "Dezessete", "Dezoito", "Dezenove"};
// Indexed by the tens digit; the first two are empty since 0 to 19 come from kUnidades.
const std::array<const char*, 10> kDezenas = {"",          "",         "Vinte",   "Trinta",  "Quarenta",
                                              "Cinquenta", "Sessenta", "Setenta", "Oitenta", "Noventa"};
const std::array<const char*, 10> kCentenas = {"",           "Cento",      "Duzentos",   "Trezentos",  "Quatrocentos",
                                               "Quinhentos", "Seiscentos", "Setecentos", "Oitocentos", "Novecentos"};

// The classes above the units: singular and plural ("Mil" has no plural
// and takes no "Um" before it).
struct Classe {
    const char* singular;
    const char* plural;
};
// Indexed by the group's position: 0 units, 1 thousands, up to 4 trillions.
const std::array<Classe, 5> kClasses = {
    {{"", ""}, {"Mil", "Mil"}, {"Milhão", "Milhões"}, {"Bilhão", "Bilhões"}, {"Trilhão", "Trilhões"}}};

constexpr std::int64_t kMaximo = 999'999'999'999'999;

// Parts are joined by " e ". Example: 120 gives "Cento e Vinte", 215 gives "Duzentos e Quinze";
// exactly 100 is "Cem", not "Cento". Zero gives an empty string.
QString Ate999(int n) {
    if (n == 100) return QStringLiteral("Cem");
    QStringList partes;
    if (n >= 100) partes << QString::fromUtf8(kCentenas[static_cast<std::size_t>(n / 100)]);
    const int resto = n % 100;
    if (resto >= 20) {
        partes << QString::fromUtf8(kDezenas[static_cast<std::size_t>(resto / 10)]);
        if (resto % 10) partes << QString::fromUtf8(kUnidades[static_cast<std::size_t>(resto % 10)]);
    } else if (resto > 0) {
        partes << QString::fromUtf8(kUnidades[static_cast<std::size_t>(resto)]);
    }
    return partes.join(QStringLiteral(" e "));
}

}  // namespace

TExtenso::TExtenso(QString moedaSingular, QString moedaPlural, QString centavoSingular, QString centavoPlural)
    : moedaSingular_(std::move(moedaSingular)),
      moedaPlural_(std::move(moedaPlural)),
      centavoSingular_(std::move(centavoSingular)),
      centavoPlural_(std::move(centavoPlural)) {}

QString TExtenso::Numero(std::int64_t numero) {
    if (numero < 0 || numero > kMaximo) throw std::out_of_range("número fora da faixa do extenso");
    if (numero == 0) return QStringLiteral("Zero");

    // Groups of three digits, highest class first.
    struct Grupo {
        int valor;
        std::size_t classe;
    };
    std::vector<Grupo> grupos;
    // Counts down from 4 to 0, so groups come out highest first; empty groups are skipped.
    // Example: 1 250 gives groups (1, Mil) and (250, units).
    for (std::size_t classe = kClasses.size(); classe-- > 0;) {
        std::int64_t divisor = 1;
        for (std::size_t i = 0; i < classe; ++i) divisor *= 1000;
        const int valor = static_cast<int>((numero / divisor) % 1000);
        if (valor) grupos.push_back({valor, classe});
    }

    // Classes follow one another with a blank; the last one is joined by
    // "e" when it is below a hundred or a whole hundred ("Mil e Cem", "Mil
    // e Cinquenta", but "Mil Duzentos e Cinquenta").
    QString texto;
    for (std::size_t i = 0; i < grupos.size(); ++i) {
        const Grupo& g = grupos[i];
        if (i > 0) {
            const bool ultimo = i + 1 == grupos.size();
            // Example: 1 250: "Mil", then 250 is neither below 100 nor a whole hundred, so a
            // blank, giving "Mil Duzentos e Cinquenta"; 1 100 gives "Mil e Cem".
            texto += ultimo && (g.valor < 100 || g.valor % 100 == 0) ? QStringLiteral(" e ") : QStringLiteral(" ");
        }
        const Classe& classe = kClasses[g.classe];
        // A single thousand is only "Mil", without "Um" before it.
        if (g.classe == 1 && g.valor == 1) {
            texto += QString::fromUtf8(classe.singular);
            continue;
        }
        texto += Ate999(g.valor);
        if (g.classe > 0) texto += QLatin1Char(' ') + QString::fromUtf8(g.valor == 1 ? classe.singular : classe.plural);
    }
    return texto;
}

QString TExtenso::Texto(boleto::Money valor) const {
    // Works on the absolute value; the sign returns only as "Menos" at the end.
    std::int64_t centavos = valor.centsHalfEven();
    const bool negativo = centavos < 0;
    if (negativo) centavos = -centavos;
    const std::int64_t reais = centavos / 100;
    const int fracao = static_cast<int>(centavos % 100);

    QString texto;
    if (reais > 0) {
        // "Um Milhão de Reais", "Dois Bilhões de Reais", but "Um Milhão e
        // Um Reais".
        const bool classeRedonda = reais >= 1'000'000 && reais % 1'000'000 == 0;
        texto = Numero(reais) + (classeRedonda ? QStringLiteral(" de ") : QStringLiteral(" ")) +
                (reais == 1 ? moedaSingular_ : moedaPlural_);
    }
    if (fracao > 0) {
        if (!texto.isEmpty()) texto += QStringLiteral(" e ");
        // Example: 1.05 gives reais 1 and fracao 5, so "Um Real e Cinco Centavos"; 0.50 has no
        // reais part and gives "Cinquenta Centavos".
        texto += Numero(fracao) + QLatin1Char(' ') + (fracao == 1 ? centavoSingular_ : centavoPlural_);
    }
    // Reached only when both parts are zero, which includes amounts that round to zero centavos.
    if (texto.isEmpty()) return QStringLiteral("Zero ") + moedaPlural_;
    return negativo ? QStringLiteral("Menos ") + texto : texto;
}
