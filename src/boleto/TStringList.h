#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace boleto {

// An ordered list of texts (messages, reasons, guidance lines).
using TStringList = std::vector<std::string>;

// Splits a text into lines at CR LF, LF or CR; an empty line stays an empty
// item, and a line end after the last line adds nothing.
TStringList DividirLinhas(std::string_view texto);

}  // namespace boleto
