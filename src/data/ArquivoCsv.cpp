/*
 * Writes a semicolon-separated UTF-8 text file. The constructor opens the file and queues a
 * byte-order mark. Linha buffers each row in memory and writes the buffer out once it reaches 256
 * KiB, and Concluir writes the remainder and commits. After an open or write failure, later rows
 * are dropped and Concluir returns a Falha naming the path. The static helpers format individual
 * fields.
 */
#include "data/ArquivoCsv.h"

#include <QDir>

namespace {
constexpr qsizetype kBloco = 256 * 1024;
}

ArquivoCsv::ArquivoCsv(const QString& caminho) : caminho_(caminho), arquivo_(caminho) {
    if (!arquivo_.open(QIODevice::WriteOnly)) {
        falhou_ = true;
        return;
    }
    // A UTF-8 byte-order mark starts the output so readers detect the encoding.
    pendente_.append("\xEF\xBB\xBF");
}

void ArquivoCsv::Linha(const QStringList& campos) {
    if (falhou_) return;
    pendente_.append(campos.join(QLatin1Char(';')).toUtf8());
    pendente_.append("\r\n");
    if (pendente_.size() >= kBloco) Descarregar();
}

void ArquivoCsv::Descarregar() {
    // A short write marks the file failed, and the buffer is cleared either way.
    if (arquivo_.write(pendente_) != pendente_.size()) falhou_ = true;
    pendente_.clear();
}

Resultado<> ArquivoCsv::Concluir() {
    if (!falhou_) Descarregar();
    if (falhou_ || !arquivo_.commit()) {
        // The error text is read before cancelWriting.
        const QString motivo = arquivo_.errorString();
        arquivo_.cancelWriting();
        return Falha{
            QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(QDir::toNativeSeparators(caminho_), motivo)};
    }
    return {};
}

QString ArquivoCsv::Texto(const QString& texto) {
    QString campo = texto;
    // A field starting with =, +, - or @ gets a leading apostrophe so spreadsheets treat it as
    // text: "-5" becomes "'-5".
    if (!campo.isEmpty() && QStringLiteral("=+-@").contains(campo.front())) campo.prepend(QLatin1Char('\''));
    if (campo.contains(QLatin1Char(';')) || campo.contains(QLatin1Char('"')) || campo.contains(QLatin1Char('\n')) ||
        campo.contains(QLatin1Char('\r'))) {
        // A field holding a separator, quote or line break is quoted with inner quotes doubled:
        // a"b;c becomes "a""b;c".
        campo.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        campo = QLatin1Char('"') + campo + QLatin1Char('"');
    }
    return campo;
}

QString ArquivoCsv::Valor(boleto::Money valor) {
    // Every '.' is removed from the Brazilian-format text.
    return QString::fromStdString(valor.formatBR()).remove(QLatin1Char('.'));
}

QString ArquivoCsv::Data(const QDate& data) {
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}
