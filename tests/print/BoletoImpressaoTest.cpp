// The printed boleto: every layout of every bank to PDF and to a picture,
// read back with poppler, and every bar code read back with zbar. A bank
// joins the tests by adding a row to kBancos.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <set>

#include "ItauRodada.h"
#include "boleto/EBoleto.h"
#include "boleto/TBoleto.h"
#include "print/base/SaidaArquivo.h"
#include "print/base/SaidaInterativa.h"
#include "print/boleto/CodigoBarrasITF.h"
#include "print/boleto/DocumentoBoletos.h"
#include "print/boleto/TBoletoReport.h"
#include "support/FerramentasPdf.h"

using namespace cobrantex;
using boleto::TBolLayOut;

namespace {

// An engine of one bank with titles that fill every box of the layouts:
// instalments, detail lines and a back page, a guarantor, messages, a
// title without due date.
class CenarioImpressao {
public:
    virtual ~CenarioImpressao() = default;
    virtual boleto::TBoleto& Boleto() = 0;
};

class CenarioItau : public CenarioImpressao {
public:
    // Calls preencherRodada on the scenario first; the rest only adjusts the titles it made. Each
    // title in the list gets instalment i + 1 of 4 by its index. The first title gets a
    // competence, a back page and 30 detail lines. The last title, added after the loop, gets
    // instalment 4 by hand.
    CenarioItau() {
        itau_teste::preencherRodada(c_);
        boleto::TCedente& ced = c_.boleto.Cedente();
        ced.setFantasiaCedente("Cobrantex Comércio");
        ced.setLogradouro("Rua Sete de Setembro");
        ced.setNumeroRes("250");
        ced.setBairro("Centro");
        ced.setCidade("Vitória");
        ced.setUF("ES");
        ced.setCEP("29015-000");
        ced.setTelefone("(27) 3322-1100");
        auto& lista = c_.boleto.ListadeBoletos();
        // The title with no due date is added only after this loop, so the loop numbers only the
        // titles preencherRodada created.
        for (int i = 0; i < lista.Count(); ++i) {
            lista[i].setTotalParcelas(4);
            lista[i].setParcela(i + 1);
        }
        boleto::TTitulo& completo = lista[0];
        completo.setCompetencia("12/2026");
        completo.setVerso(true);
        // Thirty lines overflow the detail box: lFaturaDetal then needs its two extra pages, and
        // its captions expect "Item 30 - Tecido" to print.
        for (int i = 1; i <= 30; ++i)
            completo.Detalhamento().push_back("Item " + std::to_string(i) + " - Tecido de algodão, metro");
        // A default-constructed Date makes the title with no due date. Its value of 0.01 is kept
        // small so it does not collide with the "1.500,75" amount the captions look for.
        boleto::TTitulo& semVencimento = c_.titulo("109", "4321", boleto::Date(), itau_teste::reais("0.01"));
        semVencimento.setNumeroDocumento("SV-1");
        semVencimento.setTotalParcelas(4);
        semVencimento.setParcela(4);
        semVencimento.Sacado().setNomeSacado("José Ninguém");
    }
    // Returns the engine owned by c_, so the reference is only valid while this scenario lives.
    boleto::TBoleto& Boleto() override { return c_.boleto; }

private:
    itau_teste::Cenario c_;
};

// nome names the test case and the copied pictures. criar builds a fresh scenario for each case,
// so no case sees another case's engine.
struct BancoImpresso {
    const char* nome;
    std::function<std::unique_ptr<CenarioImpressao>()> criar;
};

// The parameter range in INSTANTIATE_TEST_SUITE_P runs over this vector's size, so a new row is
// picked up with no other change.
const std::vector<BancoImpresso> kBancos = {
    {"Itau", [] { return std::make_unique<CenarioItau>(); }},
};

// Pages each layout gives the four titles of a scenario (the first has 30
// detail lines and a back page).
int PaginasEsperadas(TBolLayOut layout, int titulos) {
    // With four titles: lCarne puts three per page, giving (4+2)/3 = 2. lFaturaDetal gives 4+2 =
    // 6, because the first title spills onto extra pages. Every other layout prints one page per
    // title, giving 4.
    switch (layout) {
        case boleto::lCarne:
            return (titulos + 2) / 3;
        case boleto::lFaturaDetal:
            return titulos + 2;
        default:
            return titulos;
    }
}

// Captions each layout must print besides those every layout has.
QStringList LegendasProprias(TBolLayOut layout) {
    // These captions are appended to the ones every layout shares. For lTermica80mm the shared
    // "Agência / Código Beneficiário" is removed first, since that layout prints its abbreviated
    // form.
    switch (layout) {
        case boleto::lPadraoEntrega:
            return {"Comprovante de Entrega", "Recebemos o Titulo",           "Motivo de nao entrega",
                    "[ ] Não procurado",      "[ ] Outros (anotar no verso)", "Recibo do Pagador"};
        case boleto::lPadraoEntrega2:
            return {"Comprovante de Entrega", "com as características acima", "[ ] Endereço insuficiente",
                    "( = ) Valor Cobrado"};
        case boleto::lReciboTopo:
            return {"Recibo do Pagador", "[ ] Mudou-se", "[ ] Falecido"};
        case boleto::lCarne:
            // "001 /" and "004" are the first instalment of four, padded to three digits.
            return {"Recibo do Pagador", "Autenticar no Verso", "Parcela", "001 /", "004"};
        case boleto::lFaturaDetal:
            return {"Detalhamento do Boleto:", "Código de Baixa", "Competência", "12/2026",
                    "Item 30 - Tecido",        "Destinatário",    "Remetente",   "Para uso dos Correios"};
        case boleto::lTermica80mm:
            return {"Ag./Cód. Ben.", "Esp.", "(=)Valor do Doc.", "Núm. Doc."};
        default:
            return {"Recibo do Pagador",
                    "Autenticação Mecânica",
                    "( - ) Desconto / Abatimento",
                    "Sacador/Avalista:",
                    "Uso do Banco",
                    "Carteira",
                    "Aceite",
                    "Data do Processamento",
                    "Especie Doc."};
    }
}

// Collapses each run of whitespace, line breaks included, into one space. It is applied to both
// the extracted text and each caption, so a caption that pdftotext splits across lines still
// matches.
QString Normalizado(QString texto) {
    return texto.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

// The parameter is (index into kBancos, numeric value of TBolLayOut).
class BoletoImpressao : public ::testing::TestWithParam<std::tuple<int, int>> {
protected:
    void SetUp() override {
        teste::GarantirAplicacao();
        // Every output file of a case, and the logo folder, live in this directory.
        ASSERT_TRUE(pasta_.isValid());
    }
    QString Caminho(const QString& nome) const { return pasta_.filePath(nome); }
    // Where a person looking at the layouts wants the pictures.
    static QString PastaDasImagens() { return qEnvironmentVariable("COBRANTEX_PNG_BOLETOS"); }

    QTemporaryDir pasta_;
};

TEST_P(BoletoImpressao, LayoutEmPdfEImagemComCodigosLegiveis) {
    const BancoImpresso& banco = kBancos[static_cast<std::size_t>(std::get<0>(GetParam()))];
    const auto layout = static_cast<TBolLayOut>(std::get<1>(GetParam()));
    const auto cenario = banco.criar();
    boleto::TBoleto& engine = cenario->Boleto();
    const int titulos = engine.ListadeBoletos().Count();
    boletos::TBoletoReport report;
    // The report is bound to the engine before GerarPDF is called on the engine. The file name is
    // given without an extension, and the file checked afterwards is boletos.pdf.
    report.setBoleto(&engine);
    report.setLayOut(layout);
    // "Zentrix" must show up in the extracted text; it is one of the shared captions below.
    report.setSoftwareHouse("Zentrix");
    report.setDirLogo(pasta_.path().toStdString());
    report.setNomeArquivo(Caminho(QStringLiteral("boletos")).toStdString());
    engine.GerarPDF();
    const QString pdf = Caminho(QStringLiteral("boletos.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));

    const int paginas = teste::PaginasPdf(pdf);
    EXPECT_EQ(paginas, PaginasEsperadas(layout, titulos));
    const QString texto = Normalizado(teste::TextoPdf(pdf));
    std::set<QString> codigos;
    // Each title must show its digitable line in the text. Its bar code is stored with the "I2/5:"
    // prefix, the form in which CodigosLidos reports an Interleaved 2 of 5 symbol.
    for (const auto& t : engine.ListadeBoletos()) {
        const boleto::VisaoBoleto v = boleto::MontarVisaoBoleto(*t);
        EXPECT_TRUE(texto.contains(boletos::Q(v.LinhaDigitavel))) << v.LinhaDigitavel;
        codigos.insert(QStringLiteral("I2/5:") + boletos::Q(v.CodigoBarras));
    }
    QStringList legendas{"Local de Pagamento",
                         "Vencimento",
                         "Beneficiário",
                         "Pagador",
                         "Nosso Número",
                         "Agência / Código Beneficiário",
                         "Autenticação Mecânica - Ficha de Compensação",
                         "Zentrix",
                         "341-7",
                         "BANCO ITAU SA",
                         "Padaria São João Ltda",
                         "1.500,75"};
    if (layout == boleto::lTermica80mm) legendas.removeOne(QStringLiteral("Agência / Código Beneficiário"));
    legendas += LegendasProprias(layout);
    for (const QString& legenda : legendas) EXPECT_TRUE(texto.contains(Normalizado(legenda))) << legenda.toStdString();

    // Every bar code of the run, read from the PDF as a scanner would.
    std::set<QString> lidos;
    // Pages are one-based here. They are rendered at 200 dpi, or at 300 dpi when
    // COBRANTEX_PNG_BOLETOS is set, and only the first three pages are copied, as
    // bank-layout-pN.png.
    for (int p = 1; p <= paginas; ++p) {
        const QString png = teste::PaginaPdfComoPng(pdf, p, PastaDasImagens().isEmpty() ? 200 : 300, pasta_.path());
        for (const QString& c : teste::CodigosLidos(png)) lidos.insert(c);
        if (!PastaDasImagens().isEmpty() && p <= 3)
            QFile::copy(png, QDir(PastaDasImagens())
                                 .filePath(QStringLiteral("%1-%2-p%3.png")
                                               .arg(QLatin1String(banco.nome),
                                                    QString::fromUtf8(boleto::NomeLayOut(layout).data()))
                                               .arg(p)));
    }
    // Set equality: every title's code was read, and nothing else was decoded.
    EXPECT_EQ(lidos, codigos);

    // The same page as a picture (the BMP output and the preview draw it so).
    const auto documento = report.MontarDocumento();
    const QString imagem = Caminho(QStringLiteral("pagina.png"));
    // The index is zero-based. For four titles on a default layout this is page 3; for
    // lFaturaDetal it is the page before the last.
    const int ultima = documento->QuantidadePaginas() - (layout == boleto::lFaturaDetal ? 2 : 1);
    ASSERT_TRUE(relatorios::ImagemPagina(*documento, ultima, relatorios::kDpiImagens).save(imagem));
    const QStringList daImagem = teste::CodigosLidos(imagem);
    ASSERT_FALSE(daImagem.isEmpty());
    // Only one page is read here, so its codes need only be a subset of the expected ones, not all
    // of them.
    for (const QString& c : daImagem) EXPECT_TRUE(codigos.count(c)) << c.toStdString();
}

// Names each case "<bank>_<layout name>", for example "Itau_" followed by NomeLayOut of the
// layout.
std::string NomeDoCaso(const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
    return std::string(kBancos[static_cast<std::size_t>(std::get<0>(info.param))].nome) + "_" +
           std::string(boleto::NomeLayOut(static_cast<TBolLayOut>(std::get<1>(info.param))));
}

// Crosses every bank index with every layout value from 0 through lTermica80mm.
INSTANTIATE_TEST_SUITE_P(BancosELayouts, BoletoImpressao,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(kBancos.size())),
                                            ::testing::Range(0, static_cast<int>(boleto::lTermica80mm) + 1)),
                         NomeDoCaso);

}  // namespace
