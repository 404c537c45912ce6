/*
 * Writes the fixed-width "Cnab" file. Each title gets a batch line, a line P (number, due date,
 * value in centavos, entry date) and a line Q (the payer's data and the company CNPJ).
 * boleto::Registro builds both records as Windows-1252 bytes. gerar puts those bytes in the file,
 * while linhaP and linhaQ turn the same records into UTF-8 text.
 */
#include "export/ArquivoCnabQuorel.h"

#include <string>

#include "boleto/Cp1252.h"
#include "boleto/EBoleto.h"
#include "boleto/Mensagens.h"
#include "boleto/Registro.h"
#include "export/TextoArquivoQuorel.h"

namespace {

// Trimmed, padded with blanks on the right and cut to the width.
void texto(boleto::Registro& linha, int posicao, int largura, const QString& valor, const char* campo) {
    linha.texto(posicao, largura, campoArquivoQuorel(valor, campo).trimmed().toStdString());
}

QString dataCnab(const QDate& data) {
    // A null or invalid date gives an empty string, so its field holds only blanks.
    return data.isValid() ? data.toString(QStringLiteral("ddMMyyyy")) : QString();
}

// Columns 1 to 14, the same on lines "P" and "Q": "Remessa3", five blanks and
// the segment letter.
boleto::Registro segmento(int tamanho, const char* letra) {
    boleto::Registro linha(tamanho);
    linha.fixo(1, "Remessa3").fixo(14, letra);
    return linha;
}

boleto::Registro registroP(const TituloExportado& t) {
    boleto::Registro linha = segmento(ArquivoCnabQuorel::kTamanhoLinhaP, "P");
    texto(linha, 63, 9, t.numTitulo, "Número do Título");
    texto(linha, 78, 8, dataCnab(t.vencimento), "Vencimento");
    // Centavos right-aligned with blanks before them, never cut: a value
    // wider than its field is refused.
    const boleto::Money valor = t.valorTitulo.value_or(boleto::Money());
    // The value goes in whole centavos: 1.234,56 becomes "123456", filling the last six columns of
    // 86–100. A title without a value uses a default-constructed Money.
    const std::string centavos = std::to_string(valor.centsHalfEven());
    if (centavos.size() > 15)
        throw boleto::EBoletoCampo(boleto::mensagens::campoNaoCabe("Valor do Título", 86, 15, valor.formatBR()));
    linha.textoDireita(86, 15, centavos);
    texto(linha, 110, 8, dataCnab(t.dataEntrada), "Data Entrada");
    return linha;
}

boleto::Registro registroQ(const TituloExportado& t, const QString& cnpjEmpresa) {
    boleto::Registro linha = segmento(ArquivoCnabQuorel::kTamanhoLinhaQ, "Q");
    texto(linha, 20, 14, t.cpfCnpj, "CPF/CNPJ do Sacado");
    texto(linha, 34, 40, t.nomeSacado, "Nome do Sacado");
    texto(linha, 74, 40, t.endereco, "Endereço");
    texto(linha, 114, 15, t.bairro, "Bairro");
    texto(linha, 129, 8, t.cep, "CEP");
    texto(linha, 137, 15, t.cidade, "Cidade");
    texto(linha, 152, 2, t.estado, "UF");
    texto(linha, 156, 14, cnpjEmpresa, "CNPJ da Empresa");
    return linha;
}

QString emTexto(const boleto::Registro& linha) {
    return QString::fromStdString(boleto::cp1252ToUtf8(linha.bytes()));
}

}  // namespace

QString ArquivoCnabQuorel::linhaLote(int lote) {
    return QStringLiteral("Remessa0") + QString::number(lote);
}

QString ArquivoCnabQuorel::linhaP(const TituloExportado& t) {
    return emTexto(registroP(t));
}

QString ArquivoCnabQuorel::linhaQ(const TituloExportado& t, const QString& cnpjEmpresa) {
    return emTexto(registroQ(t, cnpjEmpresa));
}

QByteArray ArquivoCnabQuorel::gerar(int lote, const QString& cnpjEmpresa, const QVector<TituloExportado>& titulos) {
    const QByteArray loteBytes = emCp1252(linhaLote(lote)) + "\r\n";
    QByteArray bytes;
    for (const TituloExportado& t : titulos) {
        noTituloQuorel(t, [&] {
            // Both records are built before anything is appended, so a title whose P or Q is
            // refused leaves no partial lines behind.
            const std::string p = registroP(t).extrair();
            const std::string q = registroQ(t, cnpjEmpresa).extrair();
            // The same batch line is repeated before every title, not written once at the top.
            bytes += loteBytes;
            bytes += QByteArray::fromStdString(p) + "\r\n";
            bytes += QByteArray::fromStdString(q) + "\r\n";
        });
    }
    return bytes;
}
