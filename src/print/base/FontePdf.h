#pragma once

#include <QByteArray>
#include <QHash>
#include <QRawFont>
#include <QString>
#include <array>
#include <vector>

namespace cobrantex::relatorios::pdf {

class ArquivoPdf;

// One TrueType font of a PDF: maps text to glyph numbers without shaping
// (the reports write Latin text, where a character is a glyph and kerning
// is not applied on any output), keeps the glyphs used, and at the end
// writes a subset of the font with those glyphs, their widths and the map
// back to Unicode, so text can be copied and searched.
class FontePdf {
public:
    // An invalid raw font (a bitmap font, no glyf table) gives an invalid
    // FontePdf: the caller draws that text as outlines instead.
    explicit FontePdf(const QRawFont& fonte);

    bool Valida() const { return valida_; }

    // Appends "<glyphs>" (hex glyph numbers) for the text; returns the
    // advance of the text in em units.
    double Codificar(const QString& texto, QByteArray& destino);
    // Advance of the text in em units, nothing recorded.
    double Largura(const QString& texto) const;

    // Writes the font objects under the reserved id (Type0 font dictionary).
    void Gravar(ArquivoPdf& arquivo, int id) const;

private:
    struct Glifo {
        quint16 indice = 0;
        quint16 avanco = 0;  // font units
    };
    const Glifo& GlifoDe(char32_t codigo) const;
    QByteArray Subconjunto() const;
    QByteArray MapaUnicode() const;
    QByteArray Larguras() const;

    QRawFont fonte_;
    bool valida_ = false;
    int unidadesPorEm_ = 1000;
    QString nomePostScript_;
    // Latin text is looked up in the array; anything else in the hash.
    mutable std::array<Glifo, 0x250> latinos_{};
    mutable std::array<bool, 0x250> latinosLidos_{};
    mutable QHash<char32_t, Glifo> outros_;
    // The character each glyph used came from (kNaoUsado when unused),
    // indexed by glyph: a lookup per character while writing.
    static constexpr char32_t kNaoUsado = 0xFFFFFFFF;
    std::vector<char32_t> codigoDoGlifo_ = std::vector<char32_t>(65536, kNaoUsado);
    // Glyph and character of every glyph used, by glyph number.
    std::vector<std::pair<quint16, char32_t>> Usados() const;
};

}  // namespace cobrantex::relatorios::pdf
