/*
 * Speaks the Correios SIGEP SOAP service. corpo builds the consultaCEP envelope to POST. le scans
 * the answer in one streaming pass, collecting the fault text and the address elements into a
 * Leitura, and interpreta turns that into a RespostaCep. A fault that names an unknown code is
 * checked before the HTTP status, because SOAP 1.1 sends faults with an error status.
 */
#include "cep/ServicoCorreios.h"

#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

const QString envelopeSoap = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString espacoSigep = QStringLiteral("http://cliente.bean.master.sigep.bsb.correios.com.br/");

// The fault text compared without accents or case ("CEP NÃO ENCONTRADO" and
// "Cep nao encontrado" say the same).
bool falaDeCepDesconhecido(const QString& textoFalha) {
    // Canonical decomposition splits "Ã" into "A" plus a combining tilde, which is dropped. This
    // leaves "CEP NAO ENCONTRADO" to match in any case.
    QString simples;
    for (const QChar c : textoFalha.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing) simples.append(c);
    }
    return simples.contains(QLatin1String("CEP NAO ENCONTRADO"), Qt::CaseInsensitive);
}

struct Leitura {
    bool respostaDeConsulta = false;
    bool falha = false;
    bool invalida = false;
    QString textoFalha;
    EnderecosCep enderecos;
};

// Reads the children of one <return> element.
void leEndereco(QXmlStreamReader& xml, Leitura& leitura) {
    QHash<QString, QString> campos;
    // Each child element becomes a name and text pair; a repeated name keeps the last text.
    while (xml.readNextStartElement()) {
        campos.insert(xml.name().toString(), xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
    }
    const auto campo = [&campos](const char* nome) { return campos.value(QLatin1String(nome)); };
    // An empty <return/> says only that the code is unknown.
    if (campo("end").isEmpty() && campo("cidade").isEmpty() && campo("uf").isEmpty()) return;
    const std::optional<EnderecoCep> endereco =
        EnderecoCep::deTextos({}, campo("end"), campo("bairro"), campo("cidade"), campo("uf"),
                              campo("complemento") + u' ' + campo("complemento2"));
    if (endereco) {
        leitura.enderecos.append(*endereco);
    } else {
        leitura.invalida = true;
    }
}

Leitura le(const QByteArray& corpo) {
    Leitura leitura;
    QXmlStreamReader xml(corpo);
    while (!xml.atEnd()) {
        xml.readNext();
        // name() is the local name, so a prefixed soap:Fault or ns2:consultaCEPResponse matches
        // without its prefix.
        if (!xml.isStartElement()) continue;
        const QStringView nome = xml.name();
        if (nome == QLatin1String("consultaCEPResponse")) {
            leitura.respostaDeConsulta = true;
        } else if (nome == QLatin1String("Fault")) {
            leitura.falha = true;
        } else if (nome == QLatin1String("faultstring")) {
            leitura.textoFalha = xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
        } else if (nome == QLatin1String("return") && leitura.respostaDeConsulta) {
            leEndereco(xml, leitura);
        }
    }
    if (xml.hasError()) leitura.invalida = true;
    return leitura;
}

}  // namespace

QString ServicoCorreios::nome() const {
    return QStringLiteral("Correios");
}

QUrl ServicoCorreios::urlBasePadrao() const {
    return QUrl(QStringLiteral("https://apps.correios.com.br"));
}

QNetworkRequest ServicoCorreios::requisicao(const QUrl& base, const QString&) const {
    QNetworkRequest requisicao = requisicaoPadrao(
        comCaminho(base, QStringLiteral("/SigepMasterJPA/AtendeClienteService/AtendeCliente")), "text/xml");
    requisicao.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/xml; charset=utf-8"));
    // SOAP 1.1 expects a SOAPAction header; here it is sent empty, written as two quotes.
    requisicao.setRawHeader("SOAPAction", "\"\"");
    return requisicao;
}

QByteArray ServicoCorreios::corpo(const QString& cep) const {
    QByteArray envelope;
    QXmlStreamWriter xml(&envelope);
    xml.writeStartDocument();
    xml.writeNamespace(envelopeSoap, QStringLiteral("soapenv"));
    xml.writeNamespace(espacoSigep, QStringLiteral("cli"));
    xml.writeStartElement(envelopeSoap, QStringLiteral("Envelope"));
    xml.writeEmptyElement(envelopeSoap, QStringLiteral("Header"));
    xml.writeStartElement(envelopeSoap, QStringLiteral("Body"));
    xml.writeStartElement(espacoSigep, QStringLiteral("consultaCEP"));
    xml.writeTextElement(QStringLiteral("cep"), cep);
    // writeEndDocument also closes consultaCEP, Body and Envelope, which were left open.
    xml.writeEndDocument();
    return envelope;
}

RespostaCep ServicoCorreios::interpreta(int statusHttp, const QByteArray& corpo, const QByteArray&) const {
    const Leitura leitura = le(corpo);
    // The fault is read before the status, so an unknown code is not reported as a service error.
    // Its text is cut to 200 characters for the message. A fault with no text falls through to the
    // status check.
    if (leitura.falha && !leitura.invalida) {
        if (falaDeCepDesconhecido(leitura.textoFalha)) return RespostaCep::de(FalhaCep::CepNaoEncontrado);
        if (!leitura.textoFalha.isEmpty()) return RespostaCep::de(FalhaCep::ErroServico, leitura.textoFalha.left(200));
    }
    if (statusHttp >= 400) return erroHttp(statusHttp);
    // An answer without consultaCEPResponse, such as a proxy page sent with status 200, counts as
    // unreadable.
    if (leitura.invalida || !leitura.respostaDeConsulta) return RespostaCep::de(FalhaCep::RespostaInvalida);
    // Only empty return elements, or none at all, mean the code is unknown.
    if (leitura.enderecos.isEmpty()) return RespostaCep::de(FalhaCep::CepNaoEncontrado);
    return RespostaCep::com(leitura.enderecos);
}

QString ServicoCorreios::avisoSobreFalha() const {
    return QStringLiteral(
        "O serviço público de CEP dos Correios foi retirado; se ele continuar sem responder, escolha outro serviço "
        "de CEP em Configurações.");
}
