// libFuzzer target for the return reader: any bytes must end in a result or
// an EBoleto. Run with the saved corpus:
//   build-fuzz/fuzz/fuzz_retorno fuzz/corpus/retorno
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "LeituraNaoConfiavel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    static const boleto::teste::RegistroBancoTeste registro;
    boleto::teste::LerRetornoNaoConfiavel(std::string_view(reinterpret_cast<const char*>(dados), tamanho));
    return 0;
}
