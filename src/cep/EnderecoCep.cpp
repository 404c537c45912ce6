#include "cep/EnderecoCep.h"

namespace {

// Cuts to the width without splitting a character that takes two UTF-16 units.
QString corta(const QString& texto, int largura) {
    if (texto.size() <= largura) return texto;
    int fim = largura;
    if (texto.at(fim - 1).isHighSurrogate()) --fim;
    return texto.left(fim).trimmed();
}

// Answers may carry tabs, line breaks or other control characters (NUL, ESC)
// inside a name; a stored field must not. A control character counts as a
// blank; an invisible format character (a zero-width space) is dropped.
QString limpo(const QString& texto) {
    QString semControle;
    semControle.reserve(texto.size());
    for (const QChar c : texto) {
        if (c.category() == QChar::Other_Control)
            semControle += u' ';
        else if (c.category() != QChar::Other_Format)
            semControle += c;
    }
    return semControle.simplified();
}

bool ufValida(const QString& uf) {
    return uf.size() == EnderecoCep::larguraUF && uf.at(0) >= u'A' && uf.at(0) <= u'Z' && uf.at(1) >= u'A' &&
           uf.at(1) <= u'Z';
}

}  // namespace

std::optional<EnderecoCep> EnderecoCep::deTextos(const QString& tipoLogradouro, const QString& logradouro,
                                                 const QString& bairro, const QString& municipio, const QString& uf,
                                                 const QString& complemento) {
    const QString estado = limpo(uf).toUpper();
    if (limpo(municipio).isEmpty() || !ufValida(estado)) return std::nullopt;
    EnderecoCep e;
    e.Tipo_Logradouro = limpo(tipoLogradouro);
    e.Logradouro = limpo(logradouro);
    e.Bairro = corta(limpo(bairro), larguraBairro);
    e.Municipio = corta(limpo(municipio), larguraMunicipio);
    e.UF = estado;
    e.Complemento = corta(limpo(complemento), larguraComplemento);
    return e;
}

QString EnderecoCep::endereco() const {
    return corta((Tipo_Logradouro + u' ' + Logradouro).trimmed(), larguraEndereco);
}
