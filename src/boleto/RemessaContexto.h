#pragma once

#include <string>
#include <vector>

#include "Enumeracoes.h"
#include "Money.h"
#include "Registro.h"

namespace boleto {

// Everything one remittance run accumulates: its lines (Windows-1252 bytes,
// without line ends) and the CNAB-240 batch counters. The writer creates one
// per run and passes it to every record writer of the bank class, so a bank
// class keeps no state between runs and a failed run leaves nothing behind.
class RemessaContexto {
public:
    RemessaContexto(TLayoutRemessa layout, int numeroRemessa);

    TLayoutRemessa Layout() const { return layout_; }
    // 240 or 400.
    int TamanhoRegistro() const { return layout_ == c240 ? 240 : 400; }
    int NumeroRemessa() const { return numeroRemessa_; }

    // Appends a record; its length must be the layout's, else EBoleto.
    void Adicionar(Registro registro);
    void Adicionar(std::string linha);
    // Number of lines so far (the CNAB-400 sequence of the next record is
    // Count() + 1).
    int Count() const { return static_cast<int>(linhas_.size()); }
    const std::vector<std::string>& Linhas() const { return linhas_; }
    std::vector<std::string>& Linhas() { return linhas_; }

    // CNAB-240 batch: detail records written, titles, and their total.
    int QtdRegsLote = 0;
    int QtdRegsCobranca = 0;
    Money VlrRegsCobranca;

private:
    TLayoutRemessa layout_;
    int numeroRemessa_;
    std::vector<std::string> linhas_;
};

}  // namespace boleto
