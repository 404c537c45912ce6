#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace cobrantex::cli {

// cobrantex-boleto: the boleto engine without a screen.
//   cobrantex-boleto boletos RUN.json
//   cobrantex-boleto remessa RUN.json [-o DIR | -o -] [--sobrescrever] [--verificar]
//   cobrantex-boleto retorno FILE (--banco N | --cedente RUN.json | --le-cedente)
// Global option: --hoje AAAA-MM-DD[THH:MM:SS] fixes "today".
// Returns the exit status: 0 done, 1 the engine refused (its message on
// `erro`), 2 bad command line, bad JSON or a file that cannot be read (the
// field or file named on `erro`).
int ExecutarComando(const std::vector<std::string>& argumentos, std::ostream& saida, std::ostream& erro);

}  // namespace cobrantex::cli
