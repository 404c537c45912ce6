// What a text becomes in a Windows-1252 bank file: composed and decomposed
// accents give the same bytes, a character the code page lacks becomes its
// plain letter or is reported, never written as "?".
#include <gtest/gtest.h>

#include "boleto/EBoleto.h"
#include "boleto/Registro.h"
#include "boleto/RemoveAcentos.h"
#include "boleto/TextoArquivo.h"

namespace boleto {
namespace {

// Each row feeds one text through ParaCp1252, CaractereSemCp1252 and the remittance accent
// removal. Rows that report a character stop after the first two checks, since their bytes are not
// expected to be written.
TEST(TextoArquivo, QueBytesChegamAoArquivo) {
    const struct {
        const char* caso;
        const char* texto;
        const char* bytes;            // Windows-1252
        const char* semAcentos;       // after the accent removal of remittances
        // Zero when every character can be written; otherwise the character that stops the text.
        char32_t semEquivalente = 0;  // the character reported, when there is one
    } casos[] = {
        {"composto", "JOSÉ CONCEIÇÃO", "JOS\xC9 CONCEI\xC7\xC3O", "JOSE CONCEICAO"},
        {"decomposto (colado)", "JOSE\u0301 CONCEIC\u0327A\u0303O", "JOS\xC9 CONCEI\xC7\xC3O", "JOSE CONCEICAO"},
        {"decomposto, minúsculas", "jose\u0301 conceic\u0327a\u0303o", "jos\xE9 concei\xE7\xE3o", "jose conceicao"},
        {"trema, crase, anel", "u\u0308 a\u0300 A\u030A", "\xFC \xE0 \xC5", "u a A"},
        {"duas marcas: a segunda cai", "a\u0302\u0301", "\xE2", "a"},
        {"marca sem letra que a leve", "q\u0303 \u0301x", "q x", "q x"},
        {"letras do Latin-A viram a letra simples", "Łukasz Żółć Đorđe Şahin Őrs", "Lukasz Z\xF3lc Dorde Sahin Ors",
         "Lukasz Zolc Dorde Sahin Ors"},
        {"Latin-A decomposto", "Z\u0307o\u0301\u0142c\u0301", "Z\xF3lc", "Zolc"},
        {"sinais do Windows-1252 ficam", "Œuvre € 10 – “x”", "\x8Cuvre \x80 10 \x96 \x93x\x94", " uvre   10    x "},
        {"hífens e espaços tipográficos", "12\u2010A 1\u202F000 \u2212 5", "12-A 1 000 - 5", "12-A 1 000 - 5"},
        {"caracteres sem largura caem", "a\u200Bb\uFEFF", "ab", "ab"},
        {"emoji", "Jo\u00e3o \U0001F600", "Jo\xE3o ", "Joao ", 0x1F600},
        {"cirílico", "Москва", "", "", 0x041C},
        {"chinês", "北京", "", "", 0x5317},
        {"byte que não é UTF-8", "A\xC3(", "A(", "A(", 0xFFFD},
    };
    for (const auto& c : casos) {
        const TextoCp1252 r = ParaCp1252(c.texto);
        EXPECT_EQ(r.semEquivalente, c.semEquivalente) << c.caso;
        // The standalone check and the conversion must name the same character.
        EXPECT_EQ(CaractereSemCp1252(c.texto), c.semEquivalente) << c.caso;
        if (c.semEquivalente != 0) continue;
        EXPECT_EQ(r.bytes, c.bytes) << c.caso;
        std::string semAcentos = r.bytes;
        // Works in place on the bytes already converted, so it sees Windows-1252, not UTF-8. The
        // row of code-page signs shows such signs turning into spaces here.
        RemoverAcentosCp1252(semAcentos);
        EXPECT_EQ(semAcentos, c.semAcentos) << c.caso;
    }
}

TEST(TextoArquivo, ComporAcentosSoJuntaLetraEMarca) {
    EXPECT_EQ(ComporAcentos("JOSE\u0301"), "JOSÉ");
    EXPECT_EQ(ComporAcentos("JOSÉ"), "JOSÉ");
    // Only one mark joins a letter: a second acute stays after the composed letter. A mark with
    // nothing before it is left as it is.
    EXPECT_EQ(ComporAcentos("e\u0301\u0301"), "é\u0301");
    EXPECT_EQ(ComporAcentos("\u0301e"), "\u0301e");
    EXPECT_EQ(ComporAcentos("x\u0303"), "x\u0303") << "no composed letter: left as it was";
    // A byte that is not valid UTF-8 becomes U+FFFD. The mark after "(" stays loose because no
    // letter composes with it.
    EXPECT_EQ(ComporAcentos("A\xC3(\u0301"), "A\uFFFD(\u0301");
    EXPECT_EQ(SemAcentos("Pagáve\u0301l em São Paulo"), "Pagavel em Sao Paulo");
    // Quotes the character and adds its code point, except U+FFFD, which is named as a byte that
    // is not UTF-8 text.
    EXPECT_EQ(DescreverCaractere(0x1F600), "\"\U0001F600\" (U+1F600)");
    EXPECT_EQ(DescreverCaractere(0xFFFD), "um byte que não é texto UTF-8 (U+FFFD)");
}

TEST(TextoArquivo, CampoDoRegistroComAcentoColadoOuSemEquivalente) {
    // A 20-byte record. texto writes from a 1-based position for a given width, and textoDireita
    // aligns to the right, padding with spaces on the left.
    Registro r(20);
    r.texto(1, 4, "JOSE\u0301").texto(5, 5, "ABCDE\u0301").textoDireita(10, 4, "C\u0327A");
    EXPECT_EQ(r.bytes().substr(0, 13),
              "JOS\xC9"
              "ABCD\xC9"
              "  \xC7"
              "A")
        << "the accent after the last letter that fits still joins it";
    try {
        // Positions 11 to 20 fit in the record, so the only failure is the emoji. It is reported
        // as EBoletoCampo with the field's positions.
        r.texto(11, 10, "Ana \U0001F600");
        FAIL();
    } catch (const EBoletoCampo& e) {
        EXPECT_STREQ(e.what(),
                     "Texto nas posições 11 a 20 contém \"\U0001F600\" (U+1F600), que não existe no Windows-1252 "
                     "dos arquivos do banco");
    }
}

}  // namespace
}  // namespace boleto
