/*
 * Converts text into what a Quorel file can hold: it goes through the engine's Windows-1252
 * conversion and back to UTF-8. campoArquivoQuorel wraps the conversion error with the field's
 * name.
 */
#include "export/TextoArquivoQuorel.h"

#include "boleto/Cp1252.h"
#include "boleto/EBoleto.h"
#include "boleto/TextoArquivo.h"

QString textoArquivoQuorel(const QString& valor) {
    QString texto = valor;
    for (QChar& c : texto)
        if (c.category() == QChar::Other_Control) c = QLatin1Char(' ');
    const boleto::TextoCp1252 convertido = boleto::ParaCp1252(texto.toStdString());
    if (!convertido.completo())
        throw boleto::EBoletoCampo("o texto \"" + valor.toStdString() + "\" contém " +
                                   boleto::DescreverCaractere(convertido.semEquivalente) +
                                   ", que não existe no Windows-1252 dos arquivos do Quorel");
    // The text is rebuilt from the converted bytes, so callers get the substituted plain letters
    // rather than the characters first typed.
    return QString::fromStdString(boleto::cp1252ToUtf8(convertido.bytes));
}

QByteArray emCp1252(const QString& texto) {
    return QByteArray::fromStdString(boleto::ParaCp1252(texto.toStdString()).bytes);
}

QString campoArquivoQuorel(const QString& valor, const char* campo) {
    try {
        return textoArquivoQuorel(valor);
    } catch (const boleto::EBoletoCampo& e) {
        throw boleto::EBoletoCampo(std::string(campo) + ": " + e.what());
    }
}
