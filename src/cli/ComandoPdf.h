#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace cobrantex::cli {

// cobrantex-boleto pdf EXECUCAO.json -o ARQUIVO [--layout NOME] [--logos DIR] [--hoje ...]
// The run's boletos into one PDF, without a display (Qt offscreen). Exit
// status as the other subcommands: 0, 1 engine or file error, 2 bad input.
bool EhComandoPdf(const std::vector<std::string>& argumentos);
int ExecutarPdf(int argc, char** argv, std::ostream& saida, std::ostream& erro);

}  // namespace cobrantex::cli
