/*
 * Writes the "Padrão" model as comma-separated quoted text. linha builds one title's 18 fields in
 * a fixed order, passes each through campoArquivoQuorel and quotes it. gerar converts each line to
 * Windows-1252 and ends it with CR LF.
 */
#include "export/ArquivoPadraoQuorel.h"

#include <QStringList>
#include <iterator>
#include <utility>

#include "export/TextoArquivoQuorel.h"

namespace {

QString dataBrasileira(const QDate& data) {
    // A null or invalid date gives an empty quoted field "".
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString entreAspas(const QString& valor, const char* campo) {
    QString texto = campoArquivoQuorel(valor, campo);
    // Replacing the double quote instead of doubling it leaves no quote inside a field, so the
    // only double quotes on a line are the ones around its fields.
    texto.replace(QLatin1Char('"'), QLatin1Char('\''));
    return QLatin1Char('"') + texto + QLatin1Char('"');
}

}  // namespace

QString ArquivoPadraoQuorel::linha(const TituloExportado& t) {
    // A title without a value gets an empty field, not "0".
    const QString valor = t.valorTitulo ? QString::fromStdString(t.valorTitulo->toPlainBR()) : QString();
    // The array order is the file's column order; each value is paired with the field name passed
    // to campoArquivoQuorel.
    const std::pair<QString, const char*> valores[] = {{t.nomeSacado, "Nome do Sacado"},
                                                       {t.cpfCnpj, "CPF/CNPJ do Sacado"},
                                                       {t.endereco, "Endereço"},
                                                       {t.bairro, "Bairro"},
                                                       {t.cep, "CEP"},
                                                       {t.cidade, "Cidade"},
                                                       {t.estado, "UF"},
                                                       {t.fone, "Telefone"},
                                                       {t.numTitulo, "Número do Título"},
                                                       {t.tipoTitulo, "Tipo"},
                                                       {dataBrasileira(t.dataEntrada), "Data Entrada"},
                                                       {dataBrasileira(t.vencimento), "Vencimento"},
                                                       {valor, "Valor"},
                                                       {t.notaFiscal, "Nota Fiscal"},
                                                       {t.banco, "Banco"},
                                                       {t.agencia, "Agência"},
                                                       {t.c3, "C3"},
                                                       {t.conta, "Conta"}};
    QStringList campos;
    campos.reserve(std::size(valores));
    for (const auto& [v, campo] : valores) campos << entreAspas(v, campo);
    return campos.join(QLatin1Char(','));
}

QByteArray ArquivoPadraoQuorel::gerar(const QVector<TituloExportado>& titulos) {
    QByteArray bytes;
    for (const TituloExportado& t : titulos) noTituloQuorel(t, [&] { bytes += emCp1252(linha(t)) + "\r\n"; });
    return bytes;
}
