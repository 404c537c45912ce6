#pragma once

#include <string>
#include <string_view>

// Text on its way into a file for a bank (or for the factoring firm): one
// place that decides what each character becomes in Windows-1252, so the
// engine and the application write the same bytes for the same name.
namespace boleto {

// Accents typed as a letter followed by a combining mark (text pasted from a
// PDF, a web page or a Mac arrives so) composed into the accented letter: the
// composed form (NFC) for the Latin letters with the marks names and
// addresses use (grave, acute, circumflex, tilde, diaeresis, cedilla, ring,
// caron, macron, breve, dot, double acute, ogonek). Everything else is left
// as it is, but for a byte that is not UTF-8, which becomes U+FFFD.
std::string ComporAcentos(std::string_view utf8);

// A text in Windows-1252 for a file. Accents are composed first; a character
// the code page lacks becomes its plain letter ("ő" becomes "o", "Ł" "L",
// typographic hyphens "-", special spaces " "; a combining mark with no
// letter to join is dropped). A character with neither (an emoji, a Greek,
// Cyrillic or Chinese letter, a byte that is not UTF-8) is never written as
// "?": `semEquivalente` names the first one and the caller refuses the text.
struct TextoCp1252 {
    std::string bytes;
    char32_t semEquivalente = 0;
    bool completo() const { return semEquivalente == 0; }
};
TextoCp1252 ParaCp1252(std::string_view utf8);

// The first character of the text that a Windows-1252 file cannot carry, not
// even as its plain letter; 0 when every character can be written.
char32_t CaractereSemCp1252(std::string_view utf8);

// The text with its accents removed, still UTF-8: composed first, then the
// accent removal of remittance files (ã to a, Ç to C...).
std::string SemAcentos(std::string_view utf8);

// A character for a message: "😀" (U+1F600).
std::string DescreverCaractere(char32_t caractere);

}  // namespace boleto
