// libFuzzer target for the run-file reader of cobrantex-boleto: any bytes
// must end in an accepted run or a refusal. Run with the saved corpus:
//   build-fuzz/fuzz/fuzz_execucao fuzz/corpus/execucao
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ExecucaoNaoConfiavel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    static const boleto::teste::RegistroBancoTeste registro;
    cobrantex::cli::teste::LerExecucaoNaoConfiavel(std::string_view(reinterpret_cast<const char*>(dados), tamanho));
    return 0;
}
