#pragma once

#include <cstddef>
#include <string>

namespace boleto {

// Accent removal of remittance files, on Windows-1252 bytes: accented letters
// become their plain letter (Ç to C, ã to a, Ø to 0, ß to B...), then every
// byte other than backspace, LF, CR and printable ASCII becomes a space.
// Only the bytes from `inicio` on are changed.
void RemoverAcentosCp1252(std::string& bytes, std::size_t inicio = 0);

}  // namespace boleto
