/*
 * Turns text into glyph numbers of one TrueType font and, when the document is finished, writes
 * that font into the PDF as a subset. GlifoDe looks up and caches each character's glyph and
 * advance, and both Codificar and Largura build on it. Codificar also records in codigoDoGlifo_
 * the first character seen for each glyph. Usados, Subconjunto, Larguras, MapaUnicode and the
 * subset name all read that record, so Gravar must run after the last Codificar or later text is
 * missing from the subset. Font tables are read big-endian through bounds-checked helpers.
 */
#include "FontePdf.h"

#include <QCryptographicHash>
#include <QtEndian>
#include <algorithm>
#include <set>

#include "ArquivoPdf.h"

namespace cobrantex::relatorios::pdf {

namespace {

// Upper-case hex digits for AnexarHex16, four per 16-bit value: glyph 300 is written as 012C.
const char kHex[] = "0123456789ABCDEF";

void AnexarHex16(QByteArray& destino, quint16 valor) {
    destino.append(kHex[valor >> 12])
        .append(kHex[(valor >> 8) & 15])
        .append(kHex[(valor >> 4) & 15])
        .append(kHex[valor & 15]);
}

// A read past the end gives 0 instead of touching memory outside the table, so a short or missing
// (empty) table reads as zeros.
quint16 Ler16(const QByteArray& dados, qsizetype pos) {
    if (pos + 2 > dados.size()) return 0;
    return qFromBigEndian<quint16>(dados.constData() + pos);
}
quint32 Ler32(const QByteArray& dados, qsizetype pos) {
    if (pos + 4 > dados.size()) return 0;
    return qFromBigEndian<quint32>(dados.constData() + pos);
}
// Unlike the readers, the writers do no bounds check: callers must only write inside data they
// know is long enough.
void Gravar16(QByteArray& dados, qsizetype pos, quint16 valor) {
    qToBigEndian<quint16>(valor, dados.data() + pos);
}
void Gravar32(QByteArray& dados, qsizetype pos, quint32 valor) {
    qToBigEndian<quint32>(valor, dados.data() + pos);
}
void Anexar16(QByteArray& dados, quint16 valor) {
    char b[2];
    qToBigEndian<quint16>(valor, b);
    dados.append(b, 2);
}
void Anexar32(QByteArray& dados, quint32 valor) {
    char b[4];
    qToBigEndian<quint32>(valor, b);
    dados.append(b, 4);
}

// Table checksum in the TrueType way: the table is read as big-endian 32-bit words, a short last
// word is padded with zeros, and the words are summed with wraparound. A 5-byte table 01 02 03 04
// 05 sums 0x01020304 + 0x05000000.
quint32 SomaTabela(const QByteArray& tabela) {
    quint32 soma = 0;
    const qsizetype palavras = (tabela.size() + 3) / 4;
    for (qsizetype i = 0; i < palavras; ++i) {
        quint32 palavra = 0;
        for (int b = 0; b < 4; ++b) {
            const qsizetype p = i * 4 + b;
            palavra = (palavra << 8) | (p < tabela.size() ? static_cast<quint8>(tabela[p]) : 0u);
        }
        soma += palavra;
    }
    return soma;
}

// The glyphs a composite glyph is made of.
void Componentes(const QByteArray& glifo, std::vector<quint16>& saida) {
    // Only a composite glyph has a negative contour count in its first 16 bits. The 10-byte header
    // holds that count and the bounding box, and the component records start after it.
    if (glifo.size() < 10 || static_cast<qint16>(Ler16(glifo, 0)) >= 0) return;
    qsizetype p = 10;
    for (;;) {
        if (p + 4 > glifo.size()) return;
        // Each record is flags, then glyph number, then arguments: 4 bytes when flag 0x0001 marks
        // them as words, otherwise 2. An optional transform follows: 2 bytes for one scale
        // (0x0008), 4 for x and y scales (0x0040) or 8 for a 2x2 matrix (0x0080). Flag 0x0020
        // means another record follows.
        const quint16 flags = Ler16(glifo, p);
        saida.push_back(Ler16(glifo, p + 2));
        p += 4 + ((flags & 0x0001) ? 4 : 2);
        if (flags & 0x0008)
            p += 2;
        else if (flags & 0x0040)
            p += 4;
        else if (flags & 0x0080)
            p += 8;
        if (!(flags & 0x0020)) return;
    }
}

}  // namespace

// The font is only usable when it is valid, has a head table long enough for the fields read
// later, and has glyf and loca outlines; otherwise valida_ stays false.
FontePdf::FontePdf(const QRawFont& fonte) : fonte_(fonte) {
    if (!fonte_.isValid()) return;
    const QByteArray head = fonte_.fontTable("head");
    if (head.size() < 54 || fonte_.fontTable("glyf").isEmpty() || fonte_.fontTable("loca").isEmpty()) return;
    // Units per em come from head offset 18. Setting the pixel size to that value makes QRawFont
    // report advances in font units, so a 2048-unit font gives its advances unscaled.
    unidadesPorEm_ = Ler16(head, 18);
    if (unidadesPorEm_ <= 0) return;
    fonte_.setPixelSize(unidadesPorEm_);
    // PostScript name: family and style are joined by a hyphen and spaces are removed. Only
    // printable ASCII that is not a PDF delimiter is kept, so the result can stand in a PDF name
    // token.
    QString nome = fonte_.familyName() + QLatin1Char('-') + fonte_.styleName();
    nome.remove(QLatin1Char(' '));
    for (QChar c : nome)
        if (c.unicode() > 32 && c.unicode() < 127 && !QStringLiteral("()<>[]{}/%#").contains(c)) nomePostScript_ += c;
    valida_ = true;
}

// Codes below 0x250 use the fixed arrays, with latinosLidos_ telling a cached entry from the zero
// default; other codes use the hash. The caches are mutable so the const Largura can fill them.
const FontePdf::Glifo& FontePdf::GlifoDe(char32_t codigo) const {
    const bool latino = codigo < latinos_.size();
    if (latino && latinosLidos_[codigo]) return latinos_[codigo];
    if (!latino) {
        auto it = outros_.constFind(codigo);
        if (it != outros_.constEnd()) return *it;
    }
    // A character the font gives no index for keeps glyph 0 with zero advance, and that result is
    // cached too.
    Glifo g;
    const QString texto = QString::fromUcs4(&codigo, 1);
    const QList<quint32> indices = fonte_.glyphIndexesForString(texto);
    if (!indices.isEmpty()) {
        g.indice = static_cast<quint16>(indices.first());
        const QList<QPointF> avancos = fonte_.advancesForGlyphIndexes(indices, QRawFont::UseDesignMetrics);
        // The advance is rounded to whole font units. Only the first index is kept, so a character
        // that maps to several glyphs is reduced to one.
        if (!avancos.isEmpty()) g.avanco = static_cast<quint16>(std::lround(avancos.first().x()));
    }
    if (latino) {
        latinos_[codigo] = g;
        latinosLidos_[codigo] = true;
        return latinos_[codigo];
    }
    return *outros_.insert(codigo, g);
}

namespace {

// Calls f with each character of the text (a surrogate pair is one).
template <typename F>
void ParaCadaCaractere(const QString& texto, F f) {
    // A high surrogate followed by a low one is combined into one code point and both units are
    // consumed; an unpaired surrogate is passed on as it is.
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = texto[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && texto[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(texto[i].unicode(), texto[i + 1].unicode());
            ++i;
        }
        f(c);
    }
}

}  // namespace

double FontePdf::Codificar(const QString& texto, QByteArray& destino) {
    long long soma = 0;
    destino.append('<');
    ParaCadaCaractere(texto, [&](char32_t c) {
        const Glifo& g = GlifoDe(c);
        AnexarHex16(destino, g.indice);
        soma += g.avanco;
        // Only the first character seen for a glyph is kept, so when two characters share a glyph,
        // copied text gives back the first one.
        if (codigoDoGlifo_[g.indice] == kNaoUsado) codigoDoGlifo_[g.indice] = c;
    });
    destino.append('>');
    return static_cast<double>(soma) / unidadesPorEm_;
}

// Scans all 65536 slots in glyph order, so the result is sorted by glyph number; Larguras relies
// on that order to group runs.
std::vector<std::pair<quint16, char32_t>> FontePdf::Usados() const {
    std::vector<std::pair<quint16, char32_t>> usados;
    for (std::size_t g = 0; g < codigoDoGlifo_.size(); ++g)
        if (codigoDoGlifo_[g] != kNaoUsado) usados.emplace_back(static_cast<quint16>(g), codigoDoGlifo_[g]);
    return usados;
}

double FontePdf::Largura(const QString& texto) const {
    long long soma = 0;
    ParaCadaCaractere(texto, [&](char32_t c) { soma += GlifoDe(c).avanco; });
    return static_cast<double>(soma) / unidadesPorEm_;
}

// The font file with only the glyphs used (other glyphs keep their number
// but have no outline), so a one-page boleto does not carry the whole font.
QByteArray FontePdf::Subconjunto() const {
    // head is copied so it can be patched. quantidade is numGlyphs from maxp, and head offset 50
    // picks the loca format: short entries hold offset/2, so an entry of 16 means byte 32.
    QByteArray head = fonte_.fontTable("head");
    const QByteArray maxp = fonte_.fontTable("maxp");
    const QByteArray loca = fonte_.fontTable("loca");
    const QByteArray glyf = fonte_.fontTable("glyf");
    const int quantidade = Ler16(maxp, 4);
    const bool locaLonga = Ler16(head, 50) != 0;
    const auto inicio = [&](int g) -> quint32 {
        return locaLonga ? Ler32(loca, g * 4) : static_cast<quint32>(Ler16(loca, g * 2)) * 2;
    };

    // Glyph 0 is always kept. The work list starts with the glyphs used and grows with the
    // components of each composite, so a glyph built from others carries them. Glyphs beyond
    // numGlyphs or already kept are skipped, which also stops cycles.
    std::set<quint16> incluir{0};
    std::vector<quint16> pendentes;
    for (const auto& [indice, codigo] : Usados()) pendentes.push_back(indice);
    while (!pendentes.empty()) {
        const quint16 g = pendentes.back();
        pendentes.pop_back();
        if (g >= quantidade || !incluir.insert(g).second) continue;
        const quint32 a = inicio(g), b = inicio(g + 1);
        if (b > a && b <= static_cast<quint32>(glyf.size())) Componentes(glyf.mid(a, b - a), pendentes);
    }

    QByteArray novoGlyf;
    QByteArray novaLoca;
    // The new loca has one entry per original glyph plus an end entry. A dropped glyph gets the
    // same offset as the next one, i.e. an empty outline, so glyph numbers stay unchanged and the
    // Identity mapping still holds. Kept outlines are padded to 4 bytes.
    for (int g = 0; g < quantidade; ++g) {
        Anexar32(novaLoca, static_cast<quint32>(novoGlyf.size()));
        if (!incluir.count(static_cast<quint16>(g))) continue;
        const quint32 a = inicio(g), b = inicio(g + 1);
        if (b > a && b <= static_cast<quint32>(glyf.size())) {
            novoGlyf.append(glyf.constData() + a, b - a);
            while (novoGlyf.size() % 4) novoGlyf.append('\0');
        }
    }
    Anexar32(novaLoca, static_cast<quint32>(novoGlyf.size()));
    // Every loca offset is written as 32 bits, so head is switched to the long format.
    Gravar16(head, 50, 1);  // long offsets
    Gravar32(head, 8, 0);   // checksum adjustment, set below

    // post becomes version 3. The 28 header bytes after the version are kept, padded with zeros
    // when the original is shorter or missing.
    QByteArray post;  // version 3: no glyph names
    Anexar32(post, 0x00030000);
    post.append(fonte_.fontTable("post").mid(4, 28).leftJustified(28, '\0'));

    std::map<QByteArray, QByteArray> tabelas{{"head", head},
                                             {"hhea", fonte_.fontTable("hhea")},
                                             {"maxp", maxp},
                                             {"hmtx", fonte_.fontTable("hmtx")},
                                             {"loca", novaLoca},
                                             {"glyf", novoGlyf},
                                             {"cvt ", fonte_.fontTable("cvt ")},
                                             {"fpgm", fonte_.fontTable("fpgm")},
                                             {"prep", fonte_.fontTable("prep")},
                                             {"cmap", fonte_.fontTable("cmap")},
                                             {"OS/2", fonte_.fontTable("OS/2")},
                                             {"name", fonte_.fontTable("name")},
                                             {"post", post}};
    // Tables the font lacks come back empty and are dropped. std::map keeps the tags sorted by
    // byte value, the order the table directory needs.
    for (auto it = tabelas.begin(); it != tabelas.end();) it = it->second.isEmpty() ? tabelas.erase(it) : std::next(it);

    // Directory header fields come from the table count. With 13 tables, potencia is 8 and
    // expoente 3, giving 128 and a remainder of 208 - 128 = 80. The tables then start after 12 +
    // 16 * 13 = 220 bytes.
    const quint16 n = static_cast<quint16>(tabelas.size());
    quint16 potencia = 1, expoente = 0;
    while (potencia * 2 <= n) {
        potencia *= 2;
        ++expoente;
    }
    QByteArray arquivo;
    Anexar32(arquivo, 0x00010000);
    Anexar16(arquivo, n);
    Anexar16(arquivo, static_cast<quint16>(potencia * 16));
    Anexar16(arquivo, expoente);
    Anexar16(arquivo, static_cast<quint16>(n * 16 - potencia * 16));
    quint32 deslocamento = 12 + 16u * n;
    QByteArray corpo;
    qsizetype posicaoHead = -1;
    // Each directory entry holds tag, checksum, offset and unpadded length. Each table body is
    // padded to 4 bytes so the next offset stays aligned.
    for (const auto& [etiqueta, tabela] : tabelas) {
        arquivo.append(etiqueta);
        Anexar32(arquivo, SomaTabela(tabela));
        Anexar32(arquivo, deslocamento + static_cast<quint32>(corpo.size()));
        Anexar32(arquivo, static_cast<quint32>(tabela.size()));
        if (etiqueta == "head") posicaoHead = corpo.size();
        corpo.append(tabela);
        while (corpo.size() % 4) corpo.append('\0');
    }
    arquivo.append(corpo);
    // Head's adjustment was zeroed earlier, so the whole file is summed and the difference from
    // the fixed constant is stored at head offset 8, as the TrueType format defines.
    if (posicaoHead >= 0) Gravar32(arquivo, deslocamento + posicaoHead + 8, 0xB1B0AFBAu - SomaTabela(arquivo));
    return arquivo;
}

// Builds the /W array. Consecutive glyph numbers share one bracketed list after their first
// number, and a gap opens a new list: glyphs 3, 4, 5 and 9 give " 3 [a b c] 9 [d] ]". anterior
// starts at -2 so glyph 0 still opens a list. Widths are in thousandths of an em.
QByteArray FontePdf::Larguras() const {
    QByteArray w = "[";
    int anterior = -2;
    for (const auto& [indice, codigo] : Usados()) {
        // The width is looked up again through the first character recorded for the glyph, which
        // hits the cache Codificar filled.
        const double largura = 1000.0 * GlifoDe(codigo).avanco / unidadesPorEm_;
        if (indice != anterior + 1) {
            if (anterior >= 0) w += "]";
            w += " " + QByteArray::number(indice) + " [";
        } else {
            w += ' ';
        }
        AnexarNumero(w, largura);
        anterior = indice;
    }
    if (anterior >= 0) w += "]";
    w += " ]";
    return w;
}

QByteArray FontePdf::MapaUnicode() const {
    QByteArray m =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    const std::vector<std::pair<quint16, char32_t>> pares = Usados();
    // Entries go out in blocks of at most 100 per beginbfchar section, the limit of a CMap
    // section.
    for (std::size_t i = 0; i < pares.size(); i += 100) {
        const std::size_t fim = std::min(pares.size(), i + 100);
        m += QByteArray::number(static_cast<qulonglong>(fim - i)) + " beginbfchar\n";
        for (std::size_t j = i; j < fim; ++j) {
            m += '<';
            AnexarHex16(m, pares[j].first);
            m += "> <";
            const char32_t c = pares[j].second;
            // Characters beyond 0xFFFF are written as their UTF-16 surrogate pair, because the
            // map's Unicode values are UTF-16.
            if (c > 0xFFFF) {
                AnexarHex16(m, QChar::highSurrogate(c));
                AnexarHex16(m, QChar::lowSurrogate(c));
            } else {
                AnexarHex16(m, static_cast<quint16>(c));
            }
            m += ">\n";
        }
        m += "endbfchar\n";
    }
    m += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return m;
}

void FontePdf::Gravar(ArquivoPdf& arquivo, int id) const {
    // Ids for the descendant font, descriptor, font file and Unicode map are reserved first, so
    // each dictionary can refer to objects written after it.
    const int idCid = arquivo.ReservarObjeto();
    const int idDescritor = arquivo.ReservarObjeto();
    const int idArquivo = arquivo.ReservarObjeto();
    const int idUnicode = arquivo.ReservarObjeto();

    // Subset fonts are named with a six-letter tag that depends on the subset.
    QByteArray chave;
    // The tag comes from an MD5 over the used glyph list and the name, so the same subset gets the
    // same tag. Each of the first six hash bytes becomes a letter A..Z by its value modulo 26.
    for (const auto& [indice, codigo] : Usados()) chave += QByteArray::number(indice) + ',';
    const QByteArray resumo = QCryptographicHash::hash(chave + nomePostScript_.toLatin1(), QCryptographicHash::Md5);
    QByteArray etiqueta;
    for (int i = 0; i < 6; ++i) etiqueta += static_cast<char>('A' + static_cast<quint8>(resumo[i]) % 26);
    const QByteArray nome = "/" + etiqueta + "+" + nomePostScript_.toLatin1();

    const QByteArray head = fonte_.fontTable("head");
    const QByteArray os2 = fonte_.fontTable("OS/2");
    const auto emMil = [&](int unidades) {
        QByteArray b;
        AnexarNumero(b, 1000.0 * unidades / unidadesPorEm_);
        return b;
    };
    // Ascent and descent are the signed values at hhea offsets 4 and 6. Cap height comes from OS/2
    // offset 88 when that table is long enough, otherwise the ascent is used.
    const int ascendente = static_cast<qint16>(Ler16(fonte_.fontTable("hhea"), 4));
    const int descendente = static_cast<qint16>(Ler16(fonte_.fontTable("hhea"), 6));
    const int alturaMaiuscula = os2.size() >= 90 ? static_cast<qint16>(Ler16(os2, 88)) : ascendente;

    arquivo.GravarObjeto(id, "<< /Type /Font /Subtype /Type0 /BaseFont " + nome + " /Encoding /Identity-H" +
                                 " /DescendantFonts [" + QByteArray::number(idCid) + " 0 R] /ToUnicode " +
                                 QByteArray::number(idUnicode) + " 0 R >>");
    // CIDToGIDMap Identity makes each 2-byte code from Codificar a glyph number. /DW 0 gives any
    // glyph not listed in /W zero width.
    arquivo.GravarObjeto(idCid, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont " + nome +
                                    " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                                    " /FontDescriptor " +
                                    QByteArray::number(idDescritor) + " 0 R /CIDToGIDMap /Identity /DW 0 /W " +
                                    Larguras() + " >>");
    // The bounding box is head's four signed values at offsets 36 to 42, scaled to thousandths of
    // an em like the other metrics.
    arquivo.GravarObjeto(
        idDescritor,
        "<< /Type /FontDescriptor /FontName " + nome + " /Flags 32 /FontBBox [" +
            emMil(static_cast<qint16>(Ler16(head, 36))) + " " + emMil(static_cast<qint16>(Ler16(head, 38))) + " " +
            emMil(static_cast<qint16>(Ler16(head, 40))) + " " + emMil(static_cast<qint16>(Ler16(head, 42))) +
            "] /ItalicAngle 0 /Ascent " + emMil(ascendente) + " /Descent " + emMil(descendente) + " /CapHeight " +
            emMil(alturaMaiuscula) + " /StemV 80 /FontFile2 " + QByteArray::number(idArquivo) + " 0 R >>");
    const QByteArray subconjunto = Subconjunto();
    // Length1 holds the size of the font data as it was before being written into the stream.
    arquivo.GravarStream(idArquivo, " /Length1 " + QByteArray::number(subconjunto.size()), subconjunto, true);
    arquivo.GravarStream(idUnicode, {}, MapaUnicode(), true);
}

}  // namespace cobrantex::relatorios::pdf
