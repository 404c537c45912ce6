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

// The pieces the conversions are made of, for the text routines that go
// further (TextoArquivo.h).
// The byte of a code point in Windows-1252, or 0 when the code page has none
// (U+0000 itself is byte 0 too; callers treat it as a control character).
char cp1252Byte(char32_t codePoint);
// Decodes the UTF-8 sequence starting at utf8[i] into codePoint and returns
// its length; 0 when the bytes there are not UTF-8.
std::size_t decodeUtf8At(std::string_view utf8, std::size_t i, char32_t& codePoint);
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace boleto
