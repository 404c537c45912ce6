#pragma once

#include <QByteArray>
#include <QIODevice>
#include <vector>

// The object layer of a PDF file: numbered objects written one after the
// other to the output as they are finished, with their offsets kept for the
// cross-reference table written at the end. Nothing of a finished object
// stays in memory.
namespace cobrantex::relatorios::pdf {

// Appends a number the way PDF content expects it: at most three decimals,
// no exponent, no trailing zeros ("12.5", "-0.254", "3").
void AnexarNumero(QByteArray& destino, double valor);
// Appends a text string as a PDF hex string in UTF-16BE with a byte order
// mark, the form every reader takes for any character.
void AnexarTextoUnicode(QByteArray& destino, const QString& texto);

class ArquivoPdf {
public:
    explicit ArquivoPdf(QIODevice& saida);

    // A new object number, to be written later (forward references).
    int ReservarObjeto();
    // Writes a whole object with that number.
    void GravarObjeto(int id, const QByteArray& conteudo);
    // Writes a stream object; the dictionary gets /Length (and /Filter when
    // compressed) added. Page content takes the fastest compression (level
    // 1): it is written a thousand times and shrinks nearly as much.
    void GravarStream(int id, const QByteArray& dicionario, const QByteArray& dados, bool comprimir, int nivel = 6);
    // Cross-reference table and trailer. Returns false when the output
    // refused a write at any point.
    bool Finalizar(int catalogo, int info);

    bool Falhou() const { return falhou_; }

private:
    void Escrever(const QByteArray& bytes);
    void Escrever(const char* texto);
    void IniciarObjeto(int id);

    QIODevice& saida_;
    qint64 posicao_ = 0;
    bool falhou_ = false;
    std::vector<qint64> offsets_{0};  // object 0 is the free-list head
};

// zlib (FlateDecode) data of the bytes.
QByteArray Comprimir(const QByteArray& dados, int nivel);

}  // namespace cobrantex::relatorios::pdf
