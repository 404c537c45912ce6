#pragma once

#include <string>

#include "Enumeracoes.h"

namespace boleto {

// Check-digit calculator: modulo 11, modulo 10 and modulo 10 "PIS" over a
// text of digits with cycling weights. Each bank class owns one and sets it up
// before every use.
class TCalcDigito {
public:
    const std::string& Documento() const { return documento_; }
    void setDocumento(std::string valor) { documento_ = std::move(valor); }
    int MultiplicadorInicial() const { return inicial_; }
    void setMultiplicadorInicial(int v) { inicial_ = v; }
    int MultiplicadorFinal() const { return final_; }
    void setMultiplicadorFinal(int v) { final_ = v; }
    int MultiplicadorAtual() const { return atual_; }
    void setMultiplicadorAtual(int v) { atual_ = v; }
    TCalcDigFormula FormulaDigito() const { return formula_; }
    void setFormulaDigito(TCalcDigFormula v) { formula_ = v; }

    int DigitoFinal() const { return digitoFinal_; }
    int ModuloFinal() const { return moduloFinal_; }
    int SomaDigitos() const { return somaDigitos_; }

    // Weights 2 to 9, current weight 0, modulo 11.
    void CalculoPadrao();
    // Walks Documento from its last character to its first; a non-digit counts
    // 0 but still takes a weight.
    void Calcular();

private:
    std::string documento_;
    int inicial_ = 2;
    int final_ = 9;
    int atual_ = 0;
    TCalcDigFormula formula_ = frModulo11;
    int digitoFinal_ = 0;
    int moduloFinal_ = 0;
    int somaDigitos_ = 0;
};

}  // namespace boleto
