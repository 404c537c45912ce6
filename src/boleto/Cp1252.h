#pragma once

#include <string>
#include <string_view>

namespace boleto {

// Bank and factoring files are Windows-1252; text inside the program is UTF-8.
// A record is composed and cut as Windows-1252 bytes, so "ç" is one column.

// UTF-8 to Windows-1252. A character the code page cannot hold, or a byte
// sequence that is not UTF-8, becomes '?'.
std::string utf8ToCp1252(std::string_view utf8);
// Windows-1252 to UTF-8. The five unassigned bytes (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) become U+FFFD.
std::string cp1252ToUtf8(std::string_view bytes);
// Whether the bytes form valid UTF-8 (used to tell how a text file was saved).
bool isValidUtf8(std::string_view bytes);

}  // namespace boleto
