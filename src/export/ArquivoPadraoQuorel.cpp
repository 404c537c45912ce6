#include "export/ArquivoPadraoQuorel.h"

#include <QStringList>

#include "export/TextoArquivoQuorel.h"

namespace {

QString dataBrasileira(const QDate& data) {
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString entreAspas(const QString& valor) {
    QString texto = textoArquivoQuorel(valor);
    texto.replace(QLatin1Char('"'), QLatin1Char('\''));
    return QLatin1Char('"') + texto + QLatin1Char('"');
}

}  // namespace

QString ArquivoPadraoQuorel::linha(const TituloExportado& t) {
    const QString valor = t.valorTitulo ? QString::fromStdString(t.valorTitulo->toPlainBR()) : QString();
    const QStringList valores = {t.nomeSacado,
                                 t.cpfCnpj,
                                 t.endereco,
                                 t.bairro,
                                 t.cep,
                                 t.cidade,
                                 t.estado,
                                 t.fone,
                                 t.numTitulo,
                                 t.tipoTitulo,
                                 dataBrasileira(t.dataEntrada),
                                 dataBrasileira(t.vencimento),
                                 valor,
                                 t.notaFiscal,
                                 t.banco,
                                 t.agencia,
                                 t.c3,
                                 t.conta};
    QStringList campos;
    campos.reserve(valores.size());
    for (const QString& v : valores) campos << entreAspas(v);
    return campos.join(QLatin1Char(','));
}

QByteArray ArquivoPadraoQuorel::gerar(const QVector<TituloExportado>& titulos) {
    QByteArray bytes;
    for (const TituloExportado& t : titulos) bytes += emCp1252(linha(t)) + "\r\n";
    return bytes;
}
