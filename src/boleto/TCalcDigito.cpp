/*
 * Computes a check digit by weighting each character of Documento, summing the products and
 * reducing the sum by the chosen formula. The results are left in SomaDigitos, ModuloFinal and
 * DigitoFinal.
 */
#include "TCalcDigito.h"

namespace boleto {

void TCalcDigito::CalculoPadrao() {
    inicial_ = 2;
    final_ = 9;
    atual_ = 0;
    formula_ = frModulo11;
}

void TCalcDigito::Calcular() {
    somaDigitos_ = 0;
    digitoFinal_ = 0;
    moduloFinal_ = 0;
    const bool crescente = final_ >= inicial_;
    const bool atualNoIntervalo = crescente ? (atual_ >= inicial_ && atual_ <= final_) : false;
    // The first weight is atual_ only when weights rise and atual_ lies in the range; otherwise it
    // is inicial_.
    int peso = atualNoIntervalo ? atual_ : inicial_;
    for (auto it = documento_.rbegin(); it != documento_.rend(); ++it) {
        const char c = *it;
        int produto = (c >= '0' && c <= '9' ? c - '0' : 0) * peso;
        // Modulo 10 adds the digits of a two-digit product: 7*2=14 counts as 5.
        if (formula_ == frModulo10 && produto > 9) produto = produto / 10 + produto % 10;
        somaDigitos_ += produto;
        if (crescente) {
            peso = peso + 1 > final_ ? inicial_ : peso + 1;
        } else {
            peso = peso - 1 < final_ ? inicial_ : peso - 1;
        }
    }
    switch (formula_) {
        case frModulo11:
            moduloFinal_ = somaDigitos_ % 11;
            // For "123" with weights 2 to 9: 3*2+2*3+1*4=16, 16%11=5, digit 6. Remainders 0 and 1
            // give 0.
            digitoFinal_ = moduloFinal_ > 1 ? 11 - moduloFinal_ : 0;
            break;
        case frModulo10PIS:
            moduloFinal_ = somaDigitos_ % 11;
            digitoFinal_ = 11 - moduloFinal_;
            if (digitoFinal_ > 9) digitoFinal_ = 0;
            break;
        case frModulo10:
            moduloFinal_ = somaDigitos_ % 10;
            digitoFinal_ = 10 - moduloFinal_;
            if (digitoFinal_ > 9) digitoFinal_ = 0;
            break;
    }
}

}  // namespace boleto
