#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Date.h"
#include "Enumeracoes.h"
#include "LinhaRetorno.h"
#include "TCedente.h"
#include "TTitulo.h"

namespace boleto {

class TBoleto;

// A return file after the reader's checks: Windows-1252 lines without line
// ends, none longer than the layout, at least a header and a trailer (the
// last line is a trailer record).
class ArquivoRetorno {
public:
    // `linhas` point into `bytes`, which the file keeps.
    ArquivoRetorno(std::string nome, std::shared_ptr<const std::string> bytes, std::vector<std::string_view> linhas,
                   TLayoutRemessa layout);

    // The name used in messages (NomeArqRetorno; empty for a stream).
    const std::string& Nome() const { return nome_; }
    TLayoutRemessa Layout() const { return layout_; }
    int Count() const { return static_cast<int>(linhas_.size()); }
    // Line i, from 0 (the header) to Count() - 1 (the trailer).
    LinhaRetorno Linha(int i) const { return LinhaRetorno(linhas_.at(static_cast<std::size_t>(i)), i + 1); }

private:
    std::string nome_;
    std::shared_ptr<const std::string> bytes_;
    std::vector<std::string_view> linhas_;
    TLayoutRemessa layout_;
};

// What a bank's reader found. The engine copies it into itself only when the
// whole file was read, so a failed reading changes nothing.
class RetornoResultado {
public:
    explicit RetornoResultado(TBoleto& boleto);

    // A new title with the engine's defaults, appended to Titulos.
    TTitulo& CriarTitulo();
    std::vector<std::unique_ptr<TTitulo>>& Titulos() { return titulos_; }
    const std::vector<std::unique_ptr<TTitulo>>& Titulos() const { return titulos_; }

    int NumeroArquivo = 0;
    Date DataArquivo;
    Date DataCreditoLanc;
    // The beneficiary as the file describes it (starts as a copy of the
    // engine's). Copied into the engine only when LeCedenteRetorno is set.
    TCedente Cedente;

private:
    TBoleto* boleto_;
    std::vector<std::unique_ptr<TTitulo>> titulos_;
};

}  // namespace boleto
