#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ValoresJson.h"
#include "boleto/TBoleto.h"

namespace cobrantex::cli {

// Reads a run file (see docs/cobrantex-boleto.md) without keeping a tree of
// it: the file is scanned where it lies and each title is handed on as soon
// as it is read, so a run of any size needs little more memory than its
// bytes. Fields are applied in the engine's order (the bank before the
// beneficiary, the wallet before the nosso número...), whatever their order
// in the file. A malformed value raises ErroEntrada naming it; a value an
// engine rule refuses raises boleto::EBoleto with the field's path in front.
class LeitorExecucao {
public:
    // The file at `caminho`; an unreadable path (missing, a folder, a
    // device, no permission) raises ErroEntrada saying which.
    explicit LeitorExecucao(const std::string& caminho);
    // Bytes already in memory (the fuzz target); `nome` names them in messages.
    LeitorExecucao(std::string_view bytes, std::string nome);
    ~LeitorExecucao();

    // Banco, Cedente and the engine's settings; the titles are left for
    // ParaCadaTitulo. A run without a bank is refused.
    void CarregarConfiguracao(boleto::TBoleto& boleto);
    // The remittance number given in the run (NumeroRemessa).
    std::optional<int> NumeroRemessa() const { return numeroRemessa_; }

    // Each title, new and filled, in file order, with its place (from 0).
    // With `aoRecusar`, a title whose value is refused is reported there and
    // skipped instead of stopping the run; a file that is not valid JSON
    // still stops it. Returns the number of titles in the file.
    using AoLer = std::function<void(std::unique_ptr<boleto::TTitulo>, int indice)>;
    using AoRecusar = std::function<void(int indice, const std::string& mensagem)>;
    int ParaCadaTitulo(boleto::TBoleto& boleto, const AoLer& aoLer, const AoRecusar& aoRecusar = {});

    // The scanner and the bytes it reads (inside EntradaJson.cpp).
    struct Estado;

private:
    std::unique_ptr<Estado> estado_;
    std::optional<int> numeroRemessa_;
};

}  // namespace cobrantex::cli
