#pragma once

#include <simdjson.h>

#include <string>

namespace cobrantex::cli {

// Checks that `caminho` is a file this process can read, or raises
// ErroEntrada saying what it is instead: missing, a folder, a device or
// pipe, no permission. `oQue` names the file in the message ("arquivo de
// retorno").
void ConferirArquivoEntrada(const std::string& caminho, const std::string& oQue);

// The whole file, padded for the JSON scanner; the same checks first.
simdjson::padded_string LerArquivoEntrada(const std::string& caminho, const std::string& oQue);

}  // namespace cobrantex::cli
