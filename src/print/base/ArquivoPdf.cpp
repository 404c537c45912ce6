/*
 * Writes a PDF's bytes in one pass. ReservarObjeto hands out numbers, and GravarObjeto or
 * GravarStream write an object whole, recording where it starts. Finalizar builds the
 * cross-reference table from those offsets. posicao_ counts the bytes handed to the output, and
 * falhou_ stays set after the first refused write.
 */
#include "ArquivoPdf.h"

#include <zlib.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace cobrantex::relatorios::pdf {

void AnexarNumero(QByteArray& destino, double valor) {
    // Rounding to thousandths first: 12.3456 gives 12346, so the integer part is 12 and the
    // fraction 346, written "12.346".
    long long milesimos = std::llround(valor * 1000.0);
    // The sign is taken from the rounded value, so -0.0001 rounds to 0 and prints "0" with no
    // minus.
    if (milesimos < 0) {
        destino.append('-');
        milesimos = -milesimos;
    }
    char buffer[32];
    const long long inteiro = milesimos / 1000;
    int fracao = static_cast<int>(milesimos % 1000);
    // A long long needs at most 20 characters, which leaves room in the 32-byte buffer for the
    // point and three digits.
    int n = static_cast<int>(std::to_chars(buffer, buffer + 20, inteiro).ptr - buffer);
    if (fracao != 0) {
        buffer[n++] = '.';
        char digitos[3] = {static_cast<char>('0' + fracao / 100), static_cast<char>('0' + fracao / 10 % 10),
                           static_cast<char>('0' + fracao % 10)};
        int quantos = 3;
        while (quantos > 0 && digitos[quantos - 1] == '0') --quantos;
        for (int i = 0; i < quantos; ++i) buffer[n++] = digitos[i];
    }
    destino.append(buffer, n);
}

void AnexarTextoUnicode(QByteArray& destino, const QString& texto) {
    static const char hex[] = "0123456789ABCDEF";
    destino.append("<FEFF");
    for (QChar c : texto) {
        // Each UTF-16 unit becomes four hex digits, so "é" is written 00E9. A character outside
        // the BMP is already two surrogate units in QString and comes out as two groups.
        const ushort u = c.unicode();
        destino.append(hex[u >> 12]).append(hex[(u >> 8) & 15]).append(hex[(u >> 4) & 15]).append(hex[u & 15]);
    }
    destino.append('>');
}

QByteArray Comprimir(const QByteArray& dados, int nivel) {
    // compressBound is the largest size compress2 can produce, so the buffer always suffices;
    // tamanho then holds the real size.
    uLongf tamanho = compressBound(static_cast<uLong>(dados.size()));
    QByteArray saida(static_cast<qsizetype>(tamanho), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(saida.data()), &tamanho, reinterpret_cast<const Bytef*>(dados.constData()),
                  static_cast<uLong>(dados.size()), nivel) != Z_OK)
        return {};
    saida.resize(static_cast<qsizetype>(tamanho));
    return saida;
}

ArquivoPdf::ArquivoPdf(QIODevice& saida) : saida_(saida) {
    // The binary comment tells transfer programs the file is not text.
    Escrever("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
}

int ArquivoPdf::ReservarObjeto() {
    offsets_.push_back(-1);
    return static_cast<int>(offsets_.size()) - 1;
}

void ArquivoPdf::Escrever(const QByteArray& bytes) {
    if (falhou_) return;
    // A short write sets the flag, and from then on Escrever returns at once.
    if (saida_.write(bytes) != bytes.size()) falhou_ = true;
    posicao_ += bytes.size();
}

void ArquivoPdf::Escrever(const char* texto) {
    Escrever(QByteArray::fromRawData(texto, static_cast<qsizetype>(std::strlen(texto))));
}

void ArquivoPdf::IniciarObjeto(int id) {
    // at() throws for a number ReservarObjeto never handed out.
    offsets_.at(static_cast<std::size_t>(id)) = posicao_;
    Escrever(QByteArray::number(id) + " 0 obj\n");
}

void ArquivoPdf::GravarObjeto(int id, const QByteArray& conteudo) {
    IniciarObjeto(id);
    Escrever(conteudo);
    Escrever("\nendobj\n");
}

void ArquivoPdf::GravarStream(int id, const QByteArray& dicionario, const QByteArray& dados, bool comprimir,
                              int nivel) {
    QByteArray corpo = comprimir ? Comprimir(dados, nivel) : QByteArray();
    const bool comprimido = comprimir && !corpo.isEmpty();
    const QByteArray& bytes = comprimido ? corpo : dados;
    IniciarObjeto(id);
    QByteArray cabecalho = "<<";
    cabecalho += dicionario;
    // /Length counts the bytes actually stored, compressed or raw.
    cabecalho += " /Length " + QByteArray::number(bytes.size());
    if (comprimido) cabecalho += " /Filter /FlateDecode";
    cabecalho += ">>\nstream\n";
    Escrever(cabecalho);
    Escrever(bytes);
    Escrever("\nendstream\nendobj\n");
}

bool ArquivoPdf::Finalizar(int catalogo, int info) {
    const qint64 inicioXref = posicao_;
    // The table lists every reserved number from 0, one 20-byte line each.
    QByteArray xref = "xref\n0 " + QByteArray::number(static_cast<qsizetype>(offsets_.size())) + "\n";
    xref.reserve(xref.size() + static_cast<qsizetype>(offsets_.size()) * 20 + 200);
    xref += "0000000000 65535 f \n";
    char linha[48];
    for (std::size_t i = 1; i < offsets_.size(); ++i) {
        if (offsets_[i] < 0) {
            falhou_ = true;  // a reserved object was never written
            // An object never written still gets a free entry, so the line count matches /Size,
            // but the result reports failure.
            std::snprintf(linha, sizeof linha, "%010d 00000 f \n", 0);
        } else {
            std::snprintf(linha, sizeof linha, "%010lld 00000 n \n", static_cast<long long>(offsets_[i]));
        }
        xref.append(linha);
    }
    // startxref points back to the table's own offset, taken before the table was written.
    xref += "trailer\n<< /Size " + QByteArray::number(static_cast<qsizetype>(offsets_.size())) + " /Root " +
            QByteArray::number(catalogo) + " 0 R /Info " + QByteArray::number(info) + " 0 R >>\nstartxref\n" +
            QByteArray::number(inicioXref) + "\n%%EOF\n";
    Escrever(xref);
    return !falhou_;
}

}  // namespace cobrantex::relatorios::pdf
