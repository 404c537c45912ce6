#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The text routines that the engine and every bank layout share. Widths count
// characters, not bytes, so "ç" in a UTF-8 text takes one column.
namespace boleto {

// Text followed by the character up to the width; a longer text keeps its
// first width characters.
std::string PreencherDireita(std::string_view texto, int largura, char caractere = ' ');
// The character repeated in front of the text up to the width; a longer text
// keeps its first width characters.
std::string PreencherEsquerda(std::string_view texto, int largura, char caractere = ' ');
// The decimal text of the number (with "-" when negative) left-padded with
// "0"; too many digits keep the first ones. Only for texts that are printed
// or compared: record fields go through Registro, which refuses overflow.
std::string NumeroComZeros(std::int64_t numero, int largura);
// The characters "0" to "9" of the text, in order.
std::string SomenteNumeros(std::string_view texto);
// Whether the text is made of "0" to "9" only (an empty text is).
bool SoDigitos(std::string_view texto);
std::string Espacos(int quantidade);

// Delphi's Copy: 1-based start; a start below 1 counts as 1, a start past the
// end or a count below 1 gives "", a count past the end is cut. Counts bytes.
std::string_view Copiar(std::string_view texto, int inicio, int quantidade);
// The first or last n bytes, fewer when the text is shorter.
std::string_view Esquerda(std::string_view texto, int n);
std::string_view Direita(std::string_view texto, int n);
// Blanks and control characters removed from both ends.
std::string_view Aparar(std::string_view texto);
// Only a to z become capitals; accented letters keep their case.
std::string MaiusculasAZ(std::string_view texto);
// Characters below 0x20 (CR, LF, tab...) become spaces, so no typed value can
// break a fixed-width record into two lines.
std::string SemControles(std::string_view texto);
// The value of a text made of digits only (blanks around allowed); nullopt
// for an empty text, any other character or more than 18 digits.
std::optional<std::int64_t> InteiroDe(std::string_view texto);
// Number of characters of a UTF-8 text.
std::size_t QuantidadeCaracteres(std::string_view utf8);
// Same text compared without regard to the case of a to z.
bool MesmoTextoSemCaixa(std::string_view a, std::string_view b);

}  // namespace boleto
