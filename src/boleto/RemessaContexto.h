#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Enumeracoes.h"
#include "Money.h"
#include "Registro.h"

namespace boleto {

// Everything one remittance run accumulates: its records and the CNAB-240
// batch counters. The writer creates one per run and passes it to every
// record writer of the bank class, so a bank class keeps no state between
// runs and a failed run leaves nothing behind.
//
// Records are kept as the file's bytes (Windows-1252, each followed by
// CR LF, accents removed when asked). With a destination, full blocks are
// handed to it as they fill, so memory stays small whatever the number of
// titles; without one, Bytes() holds the whole file.
class RemessaContexto {
public:
    using Destino = std::function<void(std::string_view)>;

    RemessaContexto(TLayoutRemessa layout, int numeroRemessa, bool removerAcentos = false, Destino destino = {});

    TLayoutRemessa Layout() const { return layout_; }
    // 240 or 400.
    int TamanhoRegistro() const { return layout_ == c240 ? 240 : 400; }
    int NumeroRemessa() const { return numeroRemessa_; }

    // Appends a record; its length must be the layout's, else EBoleto.
    void Adicionar(const Registro& registro) { Adicionar(std::string_view(registro.bytes())); }
    void Adicionar(std::string_view linha);
    // Number of records so far (the CNAB-400 sequence of the next record is
    // Count() + 1).
    int Count() const { return quantidade_; }

    // Hands what is left to the destination.
    void Finalizar();
    // The bytes not yet handed to a destination.
    std::string& Bytes() { return bytes_; }

    // CNAB-240 batch: detail records written, titles, and their total.
    int QtdRegsLote = 0;
    int QtdRegsCobranca = 0;
    Money VlrRegsCobranca;

private:
    void conferirNumeracao240(std::string_view linha);

    TLayoutRemessa layout_;
    int numeroRemessa_;
    bool removerAcentos_;
    Destino destino_;
    int quantidade_ = 0;
    long long registrosDoLote_ = 0;
    std::string bytes_;
};

}  // namespace boleto
