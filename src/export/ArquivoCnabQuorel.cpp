#include "export/ArquivoCnabQuorel.h"

#include <stdexcept>

#include "data/Preenchimento.h"
#include "export/TextoArquivoQuorel.h"

namespace {

// A fixed-width line written from its layout, field after field. Each field
// must start where the previous one ended and the line must come out at its
// stated width, so a slip in the layout cannot shift the columns after it.
class LinhaFixa {
public:
    explicit LinhaFixa(int tamanho) : tamanho_(tamanho) {}

    // Trimmed, padded with blanks on the right and cut to the width.
    LinhaFixa& texto(int posicao, int largura, const QString& valor) {
        return coloca(posicao, largura, CompletaDireita(textoArquivoQuorel(valor), largura).left(largura));
    }
    LinhaFixa& brancos(int posicao, int largura) {
        return coloca(posicao, largura, QString(largura, QLatin1Char(' ')));
    }
    // Right-aligned and never cut: a number wider than its field is an error.
    LinhaFixa& numero(int posicao, int largura, const QString& digitos) {
        if (digitos.size() > largura)
            throw std::runtime_error("valor " + digitos.toStdString() + " não cabe em " + std::to_string(largura) +
                                     " posições");
        return coloca(posicao, largura, CompletaEsquerda(digitos, largura));
    }

    QString pronta() const {
        if (linha_.size() != tamanho_) throw std::logic_error("linha de tamanho errado no arquivo Cnab do Quorel");
        return linha_;
    }

private:
    LinhaFixa& coloca(int posicao, int largura, const QString& campo) {
        if (posicao != linha_.size() + 1 || campo.size() != largura)
            throw std::logic_error("campo fora de posição no arquivo Cnab do Quorel");
        linha_ += campo;
        return *this;
    }

    int tamanho_;
    QString linha_;
};

// Columns 1 to 14, the same on lines "P" and "Q": "Remessa3", five blanks and
// the segment letter.
LinhaFixa segmento(int tamanho, const QString& letra) {
    LinhaFixa linha(tamanho);
    linha.texto(1, 8, QStringLiteral("Remessa3")).brancos(9, 5).texto(14, 1, letra);
    return linha;
}

QString dataCnab(const QDate& data) {
    return data.isValid() ? data.toString(QStringLiteral("ddMMyyyy")) : QString();
}

}  // namespace

QString ArquivoCnabQuorel::linhaLote(int lote) {
    return QStringLiteral("Remessa0") + QString::number(lote);
}

QString ArquivoCnabQuorel::linhaP(const TituloExportado& t) {
    const std::int64_t centavos = t.valorTitulo.value_or(boleto::Money()).centsHalfEven();
    return segmento(kTamanhoLinhaP, QStringLiteral("P"))
        .brancos(15, 48)
        .texto(63, 9, t.numTitulo)
        .brancos(72, 6)
        .texto(78, 8, dataCnab(t.vencimento))
        .numero(86, 15, QString::number(centavos))
        .brancos(101, 9)
        .texto(110, 8, dataCnab(t.dataEntrada))
        .pronta();
}

QString ArquivoCnabQuorel::linhaQ(const TituloExportado& t, const QString& cnpjEmpresa) {
    return segmento(kTamanhoLinhaQ, QStringLiteral("Q"))
        .brancos(15, 5)
        .texto(20, 14, t.cpfCnpj)
        .texto(34, 40, t.nomeSacado)
        .texto(74, 40, t.endereco)
        .texto(114, 15, t.bairro)
        .texto(129, 8, t.cep)
        .texto(137, 15, t.cidade)
        .texto(152, 2, t.estado)
        .brancos(154, 2)
        .texto(156, 14, cnpjEmpresa)
        .pronta();
}

QByteArray ArquivoCnabQuorel::gerar(int lote, const QString& cnpjEmpresa, const QVector<TituloExportado>& titulos) {
    QByteArray bytes;
    for (const TituloExportado& t : titulos) {
        bytes += emCp1252(linhaLote(lote)) + "\r\n";
        bytes += emCp1252(linhaP(t)) + "\r\n";
        bytes += emCp1252(linhaQ(t, cnpjEmpresa)) + "\r\n";
    }
    return bytes;
}
