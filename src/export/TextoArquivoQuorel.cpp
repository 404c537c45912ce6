#include "export/TextoArquivoQuorel.h"

#include "boleto/Cp1252.h"

QString textoArquivoQuorel(const QString& valor) {
    QString texto = valor;
    for (QChar& c : texto)
        if (c.category() == QChar::Other_Control) c = QLatin1Char(' ');
    return QString::fromStdString(boleto::cp1252ToUtf8(boleto::utf8ToCp1252(texto.toStdString())));
}

QByteArray emCp1252(const QString& texto) {
    return QByteArray::fromStdString(boleto::utf8ToCp1252(texto.toStdString()));
}
