// The postal-code lookup against a local server that answers in each
// service's own format.
#include <QTcpServer>
#include <QtTest>

#include "ServidorHttpTeste.h"
#include "cep/Cep.h"
#include "cep/TCEP.h"

using namespace std::chrono_literals;

namespace {

// What ended one lookup, whichever signal it was.
struct Desfecho {
    // The id returned by BuscarPorCEP, compared with the one the signal carries.
    quint64 requisicao = 0;
    EnderecosCep enderecos;
    FalhaCep falha = FalhaCep::Nenhuma;
    QString mensagem;
};

// Collects every outcome of one TCEP in arrival order, whichever of the two signals delivered it,
// so a test can count the outcomes.
class Registro {
public:
    explicit Registro(TCEP& cep) {
        // The TCEP is the context object, so these connections end when it is destroyed.
        QObject::connect(&cep, &TCEP::OnBuscaEfetuada, &cep, [this](quint64 id, const EnderecosCep& enderecos) {
            lista.append({id, enderecos, FalhaCep::Nenhuma, {}});
        });
        QObject::connect(&cep, &TCEP::OnFalhaBusca, &cep, [this](quint64 id, FalhaCep falha, const QString& mensagem) {
            lista.append({id, {}, falha, mensagem});
        });
    }
    QList<Desfecho> lista;
};

// "endereco|bairro|cidade|uf" per address, as the payer register will store them.
QStringList comoTexto(const EnderecosCep& enderecos) {
    QStringList linhas;
    // endereco() is the full street line built from type and name; the complement is not part of
    // the text.
    for (const EnderecoCep& e : enderecos) linhas << QStringList{e.endereco(), e.Bairro, e.Municipio, e.UF}.join(u'|');
    return linhas;
}

// xmlSoap has no space after the semicolon, while the JSON type has one.
const QByteArray json = "application/json; charset=utf-8";
const QByteArray xmlSoap = "text/xml;charset=UTF-8";

// A full ViaCEP answer. Its extra keys and the complement do not reach the result, which is "Praça
// da Sé|Sé|São Paulo|SP".
const QByteArray viaCepSe = R"({
  "cep": "01001-000", "logradouro": "Praça da Sé", "complemento": "lado ímpar", "unidade": "",
  "bairro": "Sé", "localidade": "São Paulo", "uf": "SP", "ibge": "3550308", "gia": "1004", "ddd": "11", "siafi": "7107"
})";
const QByteArray viaCepRioBranco = R"({"cep": "20040-020", "logradouro": "Avenida Rio Branco", "complemento": "",
  "bairro": "Centro", "localidade": "Rio de Janeiro", "uf": "RJ"})";

// República Virtual sends the street type and the name apart; they must join into the same "Praça
// da Sé" that ViaCEP gives.
const QByteArray republicaVirtualSe =
    R"({"resultado":"1","resultado_txt":"sucesso - cep completo","uf":"SP","cidade":"São Paulo","bairro":"Sé","tipo_logradouro":"Praça","logradouro":"da Sé"})";

// Wraps the content in a SOAP envelope and body.
QByteArray envelopeCorreios(const QByteArray& conteudo) {
    return R"(<?xml version="1.0" encoding="UTF-8"?><soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body>)" +
           conteudo + "</soap:Body></soap:Envelope>";
}
QByteArray respostaCorreios(const QByteArray& retornos) {
    return envelopeCorreios(
        R"(<ns2:consultaCEPResponse xmlns:ns2="http://cliente.bean.master.sigep.bsb.correios.com.br/">)" + retornos +
        "</ns2:consultaCEPResponse>");
}
QByteArray retornoCorreios(const QByteArray& end, const QByteArray& bairro, const QByteArray& cidade,
                           const QByteArray& uf) {
    // Every return carries the same CEP; only the address fields vary between calls.
    return "<return><bairro>" + bairro + "</bairro><cep>01001000</cep><cidade>" + cidade +
           "</cidade><complemento2>- lado ímpar</complemento2><end>" + end + "</end><uf>" + uf +
           "</uf><unidadesPostagem/></return>";
}
QByteArray falhaCorreios(const QByteArray& texto) {
    // The fault text goes both into faultstring and into the exception detail.
    return envelopeCorreios("<soap:Fault><faultcode>soap:Server</faultcode><faultstring>" + texto +
                            "</faultstring><detail><ns2:SigepClienteException "
                            "xmlns:ns2=\"http://cliente.bean.master.sigep.bsb.correios.com.br/\">" +
                            texto + "</ns2:SigepClienteException></detail></soap:Fault>");
}

// Data columns hold the enums as plain int.
int comoInt(WebServiceCep servico) {
    return static_cast<int>(servico);
}
int comoInt(FalhaCep falha) {
    return static_cast<int>(falha);
}

}  // namespace

class TCEPTest : public QObject {
    Q_OBJECT

private:
    // One server serves the whole class, so its request list grows from test to test. Tests
    // compare against the count taken before their own lookup.
    ServidorHttpTeste servidor_;

    // A lookup client pointed at the local server for every service.
    std::unique_ptr<TCEP> novoCliente(WebServiceCep servico, const QString& pasta = {}) {
        // Every service points at the local server, so whichever one setWebService picks, the
        // request stays local. pasta goes before each service's path: "/cep/" gives
        // "/cep/ws/01001000/json/".
        auto cep = std::make_unique<TCEP>();
        for (WebServiceCep s : {WebServiceCep::wsCorreios, WebServiceCep::wsRepublicaVirtual, WebServiceCep::wsCepLivre,
                                WebServiceCep::wsViaCep})
            cep->setUrlBase(s, servidor_.url(pasta));
        cep->setWebService(servico);
        return cep;
    }

private slots:
    // Every later test relies on the server started here.
    void initTestCase() { QVERIFY(servidor_.inicia()); }

    // Dots, a dash and spaces are dropped. Any other character, a count other than eight, or
    // full-width digits refuse the whole text.
    void cepDigitos_data() {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("esperado");  // empty: refused
        QTest::newRow("digitos") << "01001000"
                                 << "01001000";
        QTest::newRow("com traco") << "01001-000"
                                   << "01001000";
        QTest::newRow("com ponto e traco") << "01.001-000"
                                           << "01001000";
        QTest::newRow("com blancos") << " 01001 000 "
                                     << "01001000";
        QTest::newRow("sete digitos") << "0100100"
                                      << "";
        QTest::newRow("nove digitos") << "010010000"
                                      << "";
        QTest::newRow("letra no meio") << "0100A000"
                                       << "";
        QTest::newRow("barra de consulta") << "01001000/../x"
                                           << "";
        QTest::newRow("digitos de largura cheia") << QString::fromUtf8("０１００１０００") << "";
        QTest::newRow("vazio") << ""
                               << "";
    }
    void cepDigitos() {
        QFETCH(QString, digitado);
        QFETCH(QString, esperado);
        // cepDigitos returns an empty optional on refusal, compared here as an empty string.
        QCOMPARE(::cepDigitos(digitado).value_or(QString()), esperado);
    }

    void enderecoSemTipoNaoComecaComBranco() {
        const auto endereco = [](const QString& tipo, const QString& logradouro) {
            // With no type, the trimmed street stands alone. With a type, type and street are
            // joined by one space once the tabs and line breaks are cut.
            return EnderecoCep::deTextos(tipo, logradouro, {}, QStringLiteral("Campinas"), QStringLiteral("SP"))
                ->endereco();
        };
        QCOMPARE(endereco({}, QStringLiteral(" Praça da Sé ")), QStringLiteral("Praça da Sé"));
        QCOMPARE(endereco(QStringLiteral("Rua"), QStringLiteral("Direita\t\n")), QStringLiteral("Rua Direita"));
    }

    void enderecosPadraoSaoHttps() {
        TCEP cep;
        // Every default base address checked here uses https; CEP Livre is not in the loop.
        for (WebServiceCep s : {WebServiceCep::wsCorreios, WebServiceCep::wsRepublicaVirtual, WebServiceCep::wsViaCep})
            QCOMPARE(cep.urlBase(s).scheme(), QStringLiteral("https"));
        cep.setUrlBase(WebServiceCep::wsViaCep, servidor_.url());
        QCOMPARE(cep.urlBase(WebServiceCep::wsViaCep), servidor_.url());
        // An empty URL brings back the service's default address instead of leaving it with none.
        cep.setUrlBase(WebServiceCep::wsViaCep, QUrl());
        QCOMPARE(cep.urlBase(WebServiceCep::wsViaCep), QUrl(QStringLiteral("https://viacep.com.br")));
    }

    // Each service is asked in its own way, below the folder of its base address.
    void pedidoDeCadaServico_data() {
        QTest::addColumn<int>("servico");
        QTest::addColumn<QByteArray>("metodo");
        QTest::addColumn<QByteArray>("alvo");
        QTest::addColumn<QByteArray>("tipoConteudo");
        QTest::addColumn<QByteArray>("trechoCorpo");
        // Only Correios is asked with POST. The GET rows expect no content type and an empty body
        // fragment, which any body contains.
        QTest::newRow("ViaCEP") << comoInt(WebServiceCep::wsViaCep) << QByteArray("GET")
                                << QByteArray("/cep/ws/01001000/json/") << QByteArray() << QByteArray();
        QTest::newRow("República Virtual")
            << comoInt(WebServiceCep::wsRepublicaVirtual) << QByteArray("GET")
            << QByteArray("/cep/web_cep.php?cep=01001000&formato=json") << QByteArray() << QByteArray();
        QTest::newRow("Correios") << comoInt(WebServiceCep::wsCorreios) << QByteArray("POST")
                                  << QByteArray("/cep/SigepMasterJPA/AtendeClienteService/AtendeCliente")
                                  << QByteArray("text/xml; charset=utf-8")
                                  << QByteArray(":consultaCEP><cep>01001000</cep></");
    }
    void pedidoDeCadaServico() {
        QFETCH(int, servico);
        QFETCH(QByteArray, metodo);
        QFETCH(QByteArray, alvo);
        QFETCH(QByteArray, tipoConteudo);
        QFETCH(QByteArray, trechoCorpo);
        // A 404 makes each lookup end quickly with a failure; only the request the server saw is
        // checked.
        servidor_.setResposta({404, "text/plain", "nada", true});
        const qsizetype antes = servidor_.pedidos().size();
        auto cep = novoCliente(static_cast<WebServiceCep>(servico), QStringLiteral("/cep/"));
        Registro registro(*cep);
        cep->BuscarPorCEP(QStringLiteral("01001-000"));
        // QTRY_COMPARE keeps the event loop running until the outcome arrives or its wait runs
        // out.
        QTRY_COMPARE(registro.lista.size(), 1);
        QCOMPARE(servidor_.pedidos().size(), antes + 1);
        const ServidorHttpTeste::Pedido& pedido = servidor_.pedidos().last();
        QCOMPARE(pedido.metodo, metodo);
        QCOMPARE(pedido.alvo, alvo);
        QCOMPARE(pedido.cabecalhos.value("content-type"), tipoConteudo);
        QVERIFY2(pedido.corpo.contains(trechoCorpo), pedido.corpo.constData());
        if (metodo == "POST") {
            // The SOAP call carries a SOAPAction header, and the service namespace appears in the
            // body.
            QVERIFY(pedido.cabecalhos.contains("soapaction"));
            QVERIFY(pedido.corpo.contains("http://cliente.bean.master.sigep.bsb.correios.com.br/"));
        }
    }

    // One answer of the local server per row, and what the clerk gets from it.
    void respostas_data() {
        QTest::addColumn<int>("servico");
        QTest::addColumn<int>("status");  // 0: the server never answers
        QTest::addColumn<QByteArray>("tipoConteudo");
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<QStringList>("enderecos");
        QTest::addColumn<int>("falha");
        QTest::addColumn<QString>("trechoMensagem");

        const int viaCep = comoInt(WebServiceCep::wsViaCep);
        const int rv = comoInt(WebServiceCep::wsRepublicaVirtual);
        const int correios = comoInt(WebServiceCep::wsCorreios);
        const int ok = comoInt(FalhaCep::Nenhuma);
        const QStringList nenhum;
        const QString se = QStringLiteral("Praça da Sé|Sé|São Paulo|SP");
        const QString rioBranco = QStringLiteral("Avenida Rio Branco|Centro|Rio de Janeiro|RJ");

        QTest::newRow("ViaCEP um endereço") << viaCep << 200 << json << viaCepSe << QStringList{se} << ok << "";
        // ViaCEP may send one object or an array of them, and each object becomes one address.
        QTest::newRow("ViaCEP dois endereços") << viaCep << 200 << json << "[" + viaCepSe + "," + viaCepRioBranco + "]"
                                               << QStringList{se, rioBranco} << ok << "";
        // The street is cut to 60 characters and the district to 50, and a lower-case UF comes out
        // in upper case.
        QTest::newRow("ViaCEP nomes longos cortados nas colunas")
            << viaCep << 200 << json
            << QByteArray(R"({"logradouro":")" + QByteArray(70, 'L') + R"(","bairro":")" + QByteArray(60, 'B') +
                          R"(","localidade":"Campinas","uf":"sp"})")
            << QStringList{QString(60, u'L') + u'|' + QString(50, u'B') + QStringLiteral("|Campinas|SP")} << ok << "";
        // erro given as true or as the text "true" both mean the CEP was not found. The message
        // carries the CEP with its dash and the service name.
        QTest::newRow("ViaCEP erro booleano")
            << viaCep << 200 << json << QByteArray(R"({"erro": true})") << nenhum << comoInt(FalhaCep::CepNaoEncontrado)
            << "CEP 01001-000 não encontrado pelo serviço ViaCEP";
        QTest::newRow("ViaCEP erro em texto") << viaCep << 200 << json << QByteArray(R"({"erro": "true"})") << nenhum
                                              << comoInt(FalhaCep::CepNaoEncontrado) << "não encontrado";
        QTest::newRow("ViaCEP JSON truncado") << viaCep << 200 << json << viaCepSe.left(40) << nenhum
                                              << comoInt(FalhaCep::RespostaInvalida) << "não pôde ser lida";
        // Without a city, or with a UF that is not a two-letter code, the answer is refused as
        // invalid.
        QTest::newRow("ViaCEP sem cidade") << viaCep << 200 << json << QByteArray(R"({"logradouro":"Rua A"})") << nenhum
                                           << comoInt(FalhaCep::RespostaInvalida) << "";
        QTest::newRow("ViaCEP UF que não é sigla")
            << viaCep << 200 << json << QByteArray(R"({"localidade":"São Paulo","uf":"São Paulo"})") << nenhum
            << comoInt(FalhaCep::RespostaInvalida) << "";
        // Valid JSON, but more than an answer about one CEP can be: refused
        // without reading it all (the 10 MB one by its announced length).
        QTest::newRow("ViaCEP resposta de 65 KB")
            << viaCep << 200 << json << viaCepSe + QByteArray(65 * 1024, ' ') << nenhum
            << comoInt(FalhaCep::RespostaInvalida) << "não pôde ser lida";
        QTest::newRow("ViaCEP resposta de 10 MB")
            << viaCep << 200 << json << viaCepSe + QByteArray(10 << 20, ' ') << nenhum
            << comoInt(FalhaCep::RespostaInvalida) << "não pôde ser lida";
        // 301 addresses are refused as a whole, while 300 are all kept.
        QTest::newRow("ViaCEP 301 endereços")
            << viaCep << 200 << json << "[" + QList<QByteArray>(301, R"({"localidade":"X","uf":"SP"})").join(',') + "]"
            << nenhum << comoInt(FalhaCep::RespostaInvalida) << "";
        QTest::newRow("ViaCEP 300 endereços")
            << viaCep << 200 << json << "[" + QList<QByteArray>(300, R"({"localidade":"X","uf":"SP"})").join(',') + "]"
            << QStringList(300, QStringLiteral("||X|SP")) << ok << "";
        // The escaped control and zero-width characters vanish, the tab becomes a space and the
        // trailing line break is cut. What remains is the plain Sé address.
        QTest::newRow("ViaCEP caracteres de controle")
            << viaCep << 200 << json
            << QByteArray(R"({"logradouro":"Pra\u00e7a\u0000 da S\u00e9\u001b","bairro":"S\u200b\u00e9\u0007",)"
                          R"("localidade":"S\u00e3o\tPaulo\r\n","uf":"SP"})")
            << QStringList{se} << ok << "";
        // An HTTP error status is reported as a service error, with the code in parentheses.
        QTest::newRow("ViaCEP HTTP 500") << viaCep << 500 << QByteArray("text/html") << QByteArray("<h1>Erro</h1>")
                                         << nenhum << comoInt(FalhaCep::ErroServico) << "(HTTP 500)";
        // Status 0 leaves the request unanswered, so only the time limit ends it.
        QTest::newRow("ViaCEP sem resposta") << viaCep << 0 << json << QByteArray() << nenhum
                                             << comoInt(FalhaCep::SemResposta) << "não respondeu a tempo";

        QTest::newRow("República Virtual CEP completo")
            << rv << 200 << json << republicaVirtualSe << QStringList{se} << ok << "";
        // resultado 2 arrives as a number and marks a city with a single CEP, so the street and
        // district are empty.
        QTest::newRow("República Virtual CEP único da cidade")
            << rv << 200 << json
            << QByteArray(
                   R"({"resultado":2,"uf":"SP","cidade":"Águas de São Pedro","bairro":"","tipo_logradouro":"","logradouro":""})")
            << QStringList{QStringLiteral("||Águas de São Pedro|SP")} << ok << "";
        // The ISO-8859-1 body is decoded by its declared charset. With text/html and no charset,
        // the same bytes are still read as Windows-1252.
        QTest::newRow("República Virtual em ISO-8859-1")
            << rv << 200 << QByteArray("text/html; charset=iso-8859-1")
            << QString::fromUtf8(republicaVirtualSe).toLatin1() << QStringList{se} << ok << "";
        QTest::newRow("República Virtual Windows-1252 sem charset")
            << rv << 200 << QByteArray("text/html") << QString::fromUtf8(republicaVirtualSe).toLatin1()
            << QStringList{se} << ok << "";
        // resultado 0 is reported as not found, naming the service. An unknown resultado, or an
        // HTML page, is an answer that cannot be read.
        QTest::newRow("República Virtual não encontrado")
            << rv << 200 << json
            << QByteArray(R"({"resultado":"0","resultado_txt":"servico indisponivel/cep inexistente"})") << nenhum
            << comoInt(FalhaCep::CepNaoEncontrado) << "República Virtual";
        QTest::newRow("República Virtual página HTML")
            << rv << 200 << QByteArray("text/html") << QByteArray("<html><body>Manutenção</body></html>") << nenhum
            << comoInt(FalhaCep::RespostaInvalida) << "";
        QTest::newRow("República Virtual resultado desconhecido")
            << rv << 200 << json << QByteArray(R"({"resultado":"9","uf":"SP","cidade":"X"})") << nenhum
            << comoInt(FalhaCep::RespostaInvalida) << "";
        QTest::newRow("República Virtual HTTP 500")
            << rv << 500 << json << QByteArray() << nenhum << comoInt(FalhaCep::ErroServico) << "(HTTP 500)";
        QTest::newRow("República Virtual sem resposta")
            << rv << 0 << json << QByteArray() << nenhum << comoInt(FalhaCep::SemResposta) << "";

        QTest::newRow("Correios um endereço")
            << correios << 200 << xmlSoap << respostaCorreios(retornoCorreios("Praça da Sé", "Sé", "São Paulo", "SP"))
            << QStringList{se} << ok << "";
        QTest::newRow("Correios dois endereços")
            << correios << 200 << xmlSoap
            << respostaCorreios(retornoCorreios("Praça da Sé", "Sé", "São Paulo", "SP") +
                                retornoCorreios("Avenida Rio Branco", "Centro", "Rio de Janeiro", "RJ"))
            << QStringList{se, rioBranco} << ok << "";
        // A SOAP fault saying the CEP was not found counts as not found, even under HTTP 500. Any
        // other fault is a service error that carries the fault text.
        QTest::newRow("Correios não encontrado (falha SOAP)")
            << correios << 500 << xmlSoap << falhaCorreios("CEP NAO ENCONTRADO") << nenhum
            << comoInt(FalhaCep::CepNaoEncontrado) << "CEP 01001-000 não encontrado pelo serviço Correios";
        QTest::newRow("Correios outra falha SOAP")
            << correios << 500 << xmlSoap << falhaCorreios("Serviço indisponível") << nenhum
            << comoInt(FalhaCep::ErroServico) << "(Serviço indisponível)";
        // The closing tag does not match the open one, so the XML cannot be read, and the message
        // advises choosing another service.
        QTest::newRow("Correios XML quebrado")
            << correios << 200 << xmlSoap << respostaCorreios("<return><cidade>São Paulo</return>") << nenhum
            << comoInt(FalhaCep::RespostaInvalida) << "escolha outro serviço de CEP";
        // With no SOAP fault, both an HTTP error and a silent server produce the message that the
        // Correios service was withdrawn.
        QTest::newRow("Correios HTTP 500 sem SOAP")
            << correios << 500 << QByteArray("text/html") << QByteArray("<html>Erro interno</html>") << nenhum
            << comoInt(FalhaCep::ErroServico) << "dos Correios foi retirado";
        QTest::newRow("Correios sem resposta") << correios << 0 << xmlSoap << QByteArray() << nenhum
                                               << comoInt(FalhaCep::SemResposta) << "dos Correios foi retirado";
    }
    // Runs one row: sets the canned answer, starts the lookup and waits for exactly one outcome.
    // It then checks that outcome against the signal and against Enderecos().
    void respostas() {
        QFETCH(int, servico);
        QFETCH(int, status);
        QFETCH(QByteArray, tipoConteudo);
        QFETCH(QByteArray, corpo);
        QFETCH(QStringList, enderecos);
        QFETCH(int, falha);
        QFETCH(QString, trechoMensagem);

        // Status 0 becomes responde false, so the server holds the connection without answering.
        servidor_.setResposta({status, tipoConteudo, corpo, status != 0});
        auto cep = novoCliente(static_cast<WebServiceCep>(servico));
        // A short limit keeps the silent rows quick; 5 s leaves the other rows room to answer.
        cep->setTempoLimite(status == 0 ? 300ms : 5s);
        Registro registro(*cep);
        const quint64 id = cep->BuscarPorCEP(QStringLiteral("01001-000"));
        // The lookup is asynchronous: it is still running when BuscarPorCEP returns.
        QVERIFY(cep->buscando());
        QTRY_COMPARE(registro.lista.size(), 1);

        const Desfecho& d = registro.lista.first();
        QCOMPARE(d.requisicao, id);
        QCOMPARE(comoInt(d.falha), falha);
        QCOMPARE(comoTexto(d.enderecos), enderecos);
        // Enderecos() keeps the last result, which must match what the signal carried, and is
        // empty after a failure.
        QCOMPARE(comoTexto(cep->Enderecos()), enderecos);
        QVERIFY2(d.mensagem.contains(trechoMensagem), qPrintable(d.mensagem));
        // A message comes exactly when there is a failure.
        QCOMPARE(d.mensagem.isEmpty(), falha == comoInt(FalhaCep::Nenhuma));
        QVERIFY(!cep->buscando());
        // Answers any connection held by a silent row, so it does not stay open into the next row.
        servidor_.respondeRetidos({});
    }

    // A stream of unknown size: the lookup stops reading at the limit and
    // says so, with the rest still unread.
    void respostaSemFimRecusadaNoLimite() {
        // An 8 MB body sent with no length, so the client cannot refuse it by a header and must
        // stop while reading.
        servidor_.setResposta({200, json, viaCepSe + QByteArray(8 << 20, ' '), true, true});
        auto cep = novoCliente(WebServiceCep::wsViaCep);
        Registro registro(*cep);
        cep->BuscarPorCEP(QStringLiteral("01001-000"));
        QTRY_COMPARE(registro.lista.size(), 1);
        QCOMPARE(registro.lista.first().falha, FalhaCep::RespostaInvalida);
        QVERIFY(!cep->buscando());
    }

    // Refused before any request: nothing reaches the server, and the answer
    // still comes from the event loop, after BuscarPorCEP has returned.
    void recusadoSemPedido_data() {
        QTest::addColumn<int>("servico");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<int>("falha");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("CEP curto") << comoInt(WebServiceCep::wsViaCep) << "0100-100" << comoInt(FalhaCep::CepInvalido)
                                   << "CEP inválido: informe os 8 dígitos do CEP.";
        QTest::newRow("CEP Livre descontinuado")
            << comoInt(WebServiceCep::wsCepLivre) << "01001-000" << comoInt(FalhaCep::ServicoDescontinuado)
            << "O serviço de CEP CEP Livre foi descontinuado e não responde mais. Escolha outro serviço de CEP em "
               "Configurações.";
    }
    // The id from BuscarPorCEP must match the one in the failure, so a refused lookup still gets
    // its own id.
    void recusadoSemPedido() {
        QFETCH(int, servico);
        QFETCH(QString, digitado);
        QFETCH(int, falha);
        QFETCH(QString, mensagem);
        const qsizetype antes = servidor_.pedidos().size();
        auto cep = novoCliente(static_cast<WebServiceCep>(servico));
        Registro registro(*cep);
        const quint64 id = cep->BuscarPorCEP(digitado);
        // Nothing is emitted during the call itself, even though the refusal is decided before any
        // request.
        QVERIFY(registro.lista.isEmpty());
        QTRY_COMPARE(registro.lista.size(), 1);
        QCOMPARE(registro.lista.first().requisicao, id);
        QCOMPARE(comoInt(registro.lista.first().falha), falha);
        QCOMPARE(registro.lista.first().mensagem, mensagem);
        // Gives a request time to reach the server, had one been sent.
        QTest::qWait(50);
        QCOMPARE(servidor_.pedidos().size(), antes);
    }

    // "%porta" stands for a port where nothing listens.
    void servicoInacessivel_data() {
        QTest::addColumn<int>("servico");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("trechoMensagem");
        const QString semNinguem = QStringLiteral("http://127.0.0.1:%porta");
        QTest::newRow("ViaCEP") << comoInt(WebServiceCep::wsViaCep) << semNinguem
                                << "Não foi possível conectar ao serviço de CEP ViaCEP (conexão recusada)";
        QTest::newRow("Correios") << comoInt(WebServiceCep::wsCorreios) << semNinguem << "dos Correios foi retirado";
        // A file URL is refused as an invalid service address instead of being read.
        QTest::newRow("endereço que não é da web") << comoInt(WebServiceCep::wsViaCep) << "file:///etc/hosts"
                                                   << "(endereço do serviço inválido)";
    }
    void servicoInacessivel() {
        QFETCH(int, servico);
        QFETCH(QString, base);
        QFETCH(QString, trechoMensagem);
        // Listening on port 0 and then closing yields a port where nothing listens, so the
        // connection is refused.
        QTcpServer fechado;
        QVERIFY(fechado.listen(QHostAddress::LocalHost, 0));
        base.replace(QStringLiteral("%porta"), QString::number(fechado.serverPort()));
        fechado.close();

        TCEP cep;
        cep.setWebService(static_cast<WebServiceCep>(servico));
        // Only the chosen service gets the unreachable base address.
        cep.setUrlBase(cep.WebService(), QUrl(base));
        Registro registro(cep);
        cep.BuscarPorCEP(QStringLiteral("01001000"));
        QTRY_COMPARE(registro.lista.size(), 1);
        QCOMPARE(registro.lista.first().falha, FalhaCep::ServicoInacessivel);
        QVERIFY2(registro.lista.first().mensagem.contains(trechoMensagem), qPrintable(registro.lista.first().mensagem));
    }

    // The clerk looked up one code, then another before the first answered:
    // only the second answer is reported, even when the first one comes late.
    void respostaAtrasadaDescartadaPorNovaBusca() {
        auto cep = novoCliente(WebServiceCep::wsViaCep);
        Registro registro(*cep);
        const qsizetype antes = servidor_.pedidos().size();
        // The first answer is held, to be released after the second lookup has finished.
        servidor_.setResposta({200, json, viaCepSe, false});
        const quint64 primeira = cep->BuscarPorCEP(QStringLiteral("01001-000"));
        // Waits for the first request to arrive, so the second lookup really overlaps it.
        QTRY_COMPARE(servidor_.pedidos().size(), antes + 1);

        servidor_.setResposta({200, json, viaCepRioBranco, true});
        // A new lookup gets a new id, and requisicaoAtual moves to it.
        const quint64 segunda = cep->BuscarPorCEP(QStringLiteral("20040-020"));
        QVERIFY(segunda != primeira);
        QCOMPARE(cep->requisicaoAtual(), segunda);
        QTRY_COMPARE(registro.lista.size(), 1);
        // Releases the held first answer; the 200 ms wait gives it time to arrive and be ignored.
        servidor_.respondeRetidos({200, json, viaCepSe, true});
        QTest::qWait(200);

        QCOMPARE(registro.lista.size(), 1);
        QCOMPARE(registro.lista.first().requisicao, segunda);
        QCOMPARE(comoTexto(registro.lista.first().enderecos),
                 QStringList{QStringLiteral("Avenida Rio Branco|Centro|Rio de Janeiro|RJ")});
        // The second request carries the CEP without its dash, and no folder, since novoCliente
        // was given none.
        QCOMPARE(servidor_.pedidos().last().alvo, QByteArray("/ws/20040020/json/"));
    }

    // Cancelled (the clerk saved, cancelled or moved to another payer): neither
    // the late answer nor the time limit reports anything.
    void canceladaNaoRelataNada() {
        auto cep = novoCliente(WebServiceCep::wsViaCep);
        // A 150 ms limit and a 400 ms wait: a report from the limit would have arrived had
        // cancelar not stopped it.
        cep->setTempoLimite(150ms);
        Registro registro(*cep);
        const qsizetype antes = servidor_.pedidos().size();
        servidor_.setResposta({200, json, viaCepSe, false});
        cep->BuscarPorCEP(QStringLiteral("01001-000"));
        QTRY_COMPARE(servidor_.pedidos().size(), antes + 1);
        cep->cancelar();
        QVERIFY(!cep->buscando());
        servidor_.respondeRetidos({200, json, viaCepSe, true});
        QTest::qWait(400);
        QVERIFY(registro.lista.isEmpty());
        // The late answer also leaves no addresses behind.
        QVERIFY(cep->Enderecos().isEmpty());
    }
};

// No GUI is created; the event loop still runs for the sockets and timers.
QTEST_GUILESS_MAIN(TCEPTest)
#include "TCEPTest.moc"
