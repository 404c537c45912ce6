#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

#include "ArquivoRetorno.h"

namespace boleto {

// Turns the bytes of a return file into checked lines. A return file comes
// from outside and is never trusted:
// - at most kTamanhoMaximo bytes;
// - a UTF-8 byte-order mark, or a file that is valid UTF-8 with accented
//   letters, is read as UTF-8; anything else as Windows-1252; UTF-16 is
//   refused;
// - lines end at CR LF or LF (a file without any LF, at CR); blank lines and
//   end-of-file marks (0x1A)
//   after the last record are dropped;
// - the layout comes from the first line's length: up to 240 characters is
//   CNAB 240, 241 to 400 CNAB 400, longer is refused; every other line may be
//   shorter than the layout (it reads as padded with blanks) but not longer;
// - the last line must be the trailer record.
class LeitorRetorno {
public:
    static constexpr std::size_t kTamanhoMaximo = 64u * 1024u * 1024u;

    // Reads at most kTamanhoMaximo bytes (raises beyond that).
    static std::string lerBytes(std::istream& entrada, const std::string& caminho);
    // Checks the bytes as described above; `caminho` names the file in the
    // messages.
    static ArquivoRetorno preparar(std::string bytes, const std::string& caminho);
};

}  // namespace boleto
