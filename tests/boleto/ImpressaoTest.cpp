// The engine's side of printing: the print component's settings and file
// naming, and the texts of one boleto.
#include <gtest/gtest.h>

#include <functional>

#include "Cenario.h"
#include "boleto/EBoleto.h"
#include "boleto/TBoletoPrinterClass.h"
#include "boleto/VisaoBoleto.h"

namespace boleto {
namespace {

using teste::Cenario;
using teste::dia;

// Returns the EBoleto message, or "(nenhum erro)" when nothing is thrown, so a missing error shows
// plainly in a failed comparison.
std::string erroDe(const std::function<void()>& f) {
    try {
        f();
    } catch (const EBoleto& e) {
        return e.what();
    }
    return "(nenhum erro)";
}

// Records what each print saw; the program's folder is fixed.
class PrinterRegistro : public TBoletoPrinterClass {
public:
    // A snapshot of the printer settings as they stand while Imprimir runs. Tests use it to see
    // what the engine set temporarily and later restored.
    struct Chamada {
        std::string nomeArquivo;
        TBoletoPrinterFiltro filtro;
        bool preview;
        bool setup;
        std::string impressora;
        int indice;
    };
    // Every call is recorded first, so a failing call still leaves its snapshot.
    void Imprimir() override {
        chamadas.push_back(
            {NomeArquivo(), Filtro(), MostrarPreview(), MostrarSetup(), PrinterName(), IndiceImprimirIndividual});
        // Throwing after recording shows whether settings come back even when printing fails.
        if (falhar) throw EBoleto("impressora sem papel");
    }
    // The program's folder comes from pasta. Changing pasta later shows when a relative name is
    // resolved.
    std::string DiretorioAplicacao() const override { return pasta; }

    std::vector<Chamada> chamadas;
    bool falhar = false;
    std::string pasta = "/app/";
};

// The defaults are layout lPadrao, preview, setup and progress on, no filter, one copy and scale
// 96. A copy count of 0 or less is stored as 1.
TEST(TBoletoPrinterClass, PadroesECopias) {
    PrinterRegistro p;
    EXPECT_EQ(p.LayOut(), lPadrao);
    EXPECT_TRUE(p.MostrarPreview());
    EXPECT_TRUE(p.MostrarSetup());
    EXPECT_TRUE(p.MostrarProgresso());
    EXPECT_EQ(p.Filtro(), fiNenhum);
    EXPECT_EQ(p.NumCopias(), 1);
    EXPECT_EQ(p.NovaEscala(), 96);
    // -1 means the whole list, not one title.
    EXPECT_EQ(p.IndiceImprimirIndividual, -1);
    for (int copias : {0, -3}) {
        p.setNumCopias(copias);
        EXPECT_EQ(p.NumCopias(), 1) << copias;
    }
    p.setNumCopias(3);
    EXPECT_EQ(p.NumCopias(), 3);
    EXPECT_FALSE(p.LayoutCarne());
    p.setLayOut(lCarne);
    EXPECT_TRUE(p.LayoutCarne());
}

// Every layout up to lTermica80mm converts from value to name and back unchanged. The lookup also
// accepts "ltermica80mm" for lTermica80mm, and an unknown name gives nullopt.
TEST(TBoletoPrinterClass, NomesDosLayouts) {
    for (int i = 0; i <= lTermica80mm; ++i) {
        const auto layout = static_cast<TBolLayOut>(i);
        EXPECT_EQ(LayOutPorNome(NomeLayOut(layout)), layout);
    }
    // Pins lFaturaDetal at the value 6.
    EXPECT_EQ(lFaturaDetal, 6);
    EXPECT_EQ(LayOutPorNome("ltermica80mm"), lTermica80mm);
    EXPECT_EQ(LayOutPorNome("lA4"), std::nullopt);
}

// With no DirLogo, logos are in the program's folder under Logos, and the file is the bank number
// 389 plus .bmp. A set folder is trimmed of spaces and trailing slashes and backslashes, and a
// Windows path keeps backslash separators.
TEST(TBoletoPrinterClass, PastaELogoDoBanco) {
    Cenario c;
    PrinterRegistro p;
    c.boleto.setBoletoPrinter(&p);
    EXPECT_EQ(p.DirLogo(), "/app/Logos") << "empty: the program's folder";
    EXPECT_EQ(p.ArquivoLogo(), "/app/Logos/389.bmp");
    p.setDirLogo("  /opt/cobrantex/logos//\\  ");
    EXPECT_EQ(p.DirLogo(), "/opt/cobrantex/logos");
    EXPECT_EQ(p.ArquivoLogo(), "/opt/cobrantex/logos/389.bmp");
    p.setDirLogo("C:\\App\\Logos\\");
    EXPECT_EQ(p.ArquivoLogo(), "C:\\App\\Logos\\389.bmp");
}

// The name is resolved against the program's folder when it is assigned, and the result is kept.
// An empty value gives "boleto", a value ending in a backslash gets "boleto" added, and
// surrounding spaces are trimmed.
TEST(TBoletoPrinterClass, NomeArquivoResolvidoUmaVez) {
    struct Caso {
        const char* valor;
        const char* resolvido;
    };
    for (const Caso& caso :
         {Caso{"boleto.pdf", "/app/boleto.pdf"}, Caso{"", "/app/boleto"}, Caso{"  /saida/x.pdf  ", "/saida/x.pdf"},
          Caso{"C:\\Saida\\", "C:\\Saida\\boleto"}, Caso{"C:\\Saida\\boleto.pdf", "C:\\Saida\\boleto.pdf"}}) {
        PrinterRegistro p;
        p.setNomeArquivo(caso.valor);
        EXPECT_EQ(p.NomeArquivo(), caso.resolvido) << caso.valor;
        // Changing the folder after assignment leaves the resolved name as it was.
        p.pasta = "/outra/";
        EXPECT_EQ(p.NomeArquivo(), caso.resolvido) << "kept until the next assignment";
    }
    PrinterRegistro p;
    p.setNomeArquivo("boleto.pdf");
    EXPECT_EQ(p.NomeArquivo(), "/app/boleto.pdf");
    p.pasta = "/outra/";
    p.setNomeArquivo("boleto.pdf");
    EXPECT_EQ(p.NomeArquivo(), "/outra/boleto.pdf");
}

// GerarPDF of one title puts "_" and the document number before the extension. It also forces the
// PDF filter, turns off preview and setup, clears the printer name and sets the index to the
// title's position. All of these are restored afterwards.
TEST(TBoletoPrinterClass, GerarPdfDeUmTituloUsaONumeroDoDocumento) {
    Cenario c;
    c.titulo("1", "100");
    c.titulo("2", "123");
    c.titulo("3", "NF1234/01");
    PrinterRegistro p;
    c.boleto.setBoletoPrinter(&p);
    p.setNomeArquivo("C:\\Saida\\boleto.pdf");
    p.setFiltro(fiNenhum);
    p.setPrinterName("Boletos");

    // Index 1 is the title with document "123", hence boleto_123.pdf.
    c.boleto.ListadeBoletos()[1].GerarPDF();
    ASSERT_EQ(p.chamadas.size(), 1u);
    EXPECT_EQ(p.chamadas[0].nomeArquivo, "C:\\Saida\\boleto_123.pdf");
    EXPECT_EQ(p.chamadas[0].filtro, fiPDF);
    EXPECT_FALSE(p.chamadas[0].preview);
    EXPECT_FALSE(p.chamadas[0].setup);
    EXPECT_EQ(p.chamadas[0].impressora, "");
    EXPECT_EQ(p.chamadas[0].indice, 1);
    EXPECT_EQ(p.NomeArquivo(), "C:\\Saida\\boleto.pdf") << "NomeArquivo is back";
    EXPECT_EQ(p.Filtro(), fiNenhum);
    EXPECT_TRUE(p.MostrarPreview());
    EXPECT_TRUE(p.MostrarSetup());
    EXPECT_EQ(p.PrinterName(), "Boletos");
    EXPECT_EQ(p.IndiceImprimirIndividual, -1);

    // A document number with a slash names a file, never a folder.
    c.boleto.ListadeBoletos()[2].GerarPDF();
    // The slash in "NF1234/01" becomes a dash.
    EXPECT_EQ(p.chamadas.back().nomeArquivo, "C:\\Saida\\boleto_NF1234-01.pdf");
    // Without NomeArquivo: the document number in the program's folder.
    p.setNomeArquivo("");
    c.boleto.ListadeBoletos()[1].GerarPDF();
    // With no name set, the file is the document number plus .pdf in the program's folder.
    // NomeArquivo then reads back the resolved empty name "/app/boleto".
    EXPECT_EQ(p.chamadas.back().nomeArquivo, "/app/123.pdf");
    EXPECT_EQ(p.NomeArquivo(), "/app/boleto");
}

// For the whole list the index stays -1 and the extension follows the filter: .pdf, .html or .jpg.
// The .pdf added by GerarPDF remains in NomeArquivo afterwards, and the next format replaces it.
TEST(TBoletoPrinterClass, ArquivosDeTodosOsTitulos) {
    Cenario c;
    c.titulo("1", "100");
    c.titulo("2", "101");
    PrinterRegistro p;
    c.boleto.setBoletoPrinter(&p);
    p.setNomeArquivo("/saida/boleto");
    c.boleto.GerarPDF();
    EXPECT_EQ(p.chamadas.back().nomeArquivo, "/saida/boleto.pdf");
    EXPECT_EQ(p.chamadas.back().indice, -1);
    EXPECT_EQ(p.NomeArquivo(), "/saida/boleto.pdf") << "the extension stays";
    c.boleto.GerarHTML();
    EXPECT_EQ(p.chamadas.back().nomeArquivo, "/saida/boleto.html");
    EXPECT_EQ(p.chamadas.back().filtro, fiHTML);
    c.boleto.GerarJPG();
    EXPECT_EQ(p.chamadas.back().nomeArquivo, "/saida/boleto.jpg");
    EXPECT_EQ(p.chamadas.back().filtro, fiJPG);
    EXPECT_EQ(p.Filtro(), fiNenhum);
}

// The printer's exception reaches the caller, yet every setting is back to its earlier value.
TEST(TBoletoPrinterClass, ErroRestauraAsConfiguracoes) {
    Cenario c;
    c.titulo("1", "77");
    PrinterRegistro p;
    c.boleto.setBoletoPrinter(&p);
    p.setNomeArquivo("/saida/boleto.pdf");
    p.setPrinterName("Boletos");
    p.falhar = true;
    EXPECT_EQ(erroDe([&] { c.boleto.ListadeBoletos()[0].GerarPDF(); }), "impressora sem papel");
    EXPECT_EQ(p.chamadas.back().nomeArquivo, "/saida/boleto_77.pdf");
    EXPECT_EQ(p.NomeArquivo(), "/saida/boleto.pdf");
    EXPECT_EQ(p.Filtro(), fiNenhum);
    EXPECT_TRUE(p.MostrarPreview());
    EXPECT_EQ(p.PrinterName(), "Boletos");
    EXPECT_EQ(p.IndiceImprimirIndividual, -1);

    // With an empty list, GerarPDF fails before Imprimir runs, so only the earlier call is
    // recorded. A printer never attached to a TBoleto refuses both GerarPDF and TitulosAImprimir.
    c.boleto.ListadeBoletos().Clear();
    p.falhar = false;
    EXPECT_EQ(erroDe([&] { p.GerarPDF(); }), "Lista de Boletos está vazia");
    EXPECT_EQ(p.Filtro(), fiNenhum);
    EXPECT_TRUE(p.chamadas.size() == 1);
    PrinterRegistro solto;
    EXPECT_EQ(erroDe([&] { solto.GerarPDF(); }), "Componente não está associado a Boleto");
    EXPECT_EQ(erroDe([&] { solto.TitulosAImprimir(); }), "Componente não está associado a Boleto");
}

// TitulosAImprimir returns every title when the index is -1 and only the indexed title otherwise.
// It throws for an empty list or for an index past the end, such as 2 with two titles.
TEST(TBoletoPrinterClass, TitulosDaImpressao) {
    Cenario c;
    PrinterRegistro p;
    c.boleto.setBoletoPrinter(&p);
    EXPECT_EQ(erroDe([&] { p.TitulosAImprimir(); }), "Lista de Boletos está vazia");
    const TTitulo& a = c.titulo("1", "A");
    const TTitulo& b = c.titulo("2", "B");
    EXPECT_EQ(p.TitulosAImprimir(), (std::vector<const TTitulo*>{&a, &b}));
    p.IndiceImprimirIndividual = 1;
    EXPECT_EQ(p.TitulosAImprimir(), (std::vector<const TTitulo*>{&b}));
    p.IndiceImprimirIndividual = 2;
    EXPECT_EQ(erroDe([&] { p.TitulosAImprimir(); }), "Nenhum Título encontrado na Lista de Boletos");
    // The report title joins the bank name with the agency and the account, each followed by its
    // digit.
    EXPECT_EQ(p.TituloRelatorio(), "Boleto - BANCO TESTE Ag:1234-5 Conta:12345-6");
}

// Printing needs a printer attached, a beneficiary name (checked by GerarHTML too) and a bank.
// Each missing piece has its own message.
TEST(TBoleto, ImprimirVerificaComponenteBancoECedente) {
    Cenario c;
    c.titulo();
    EXPECT_EQ(erroDe([&] { c.boleto.Imprimir(); }), "Nenhum componente \"BoletoPrinter\" associado");
    PrinterRegistro p;
    c.boleto.setBoletoPrinter(&p);
    c.boleto.Imprimir();
    EXPECT_EQ(p.chamadas.size(), 1u);
    c.boleto.Cedente().setNome("");
    EXPECT_EQ(erroDe([&] { c.boleto.Imprimir(); }), "Nome do cedente não informado");
    EXPECT_EQ(erroDe([&] { c.boleto.GerarHTML(); }), "Nome do cedente não informado");

    TBoleto semBanco;
    semBanco.setBoletoPrinter(&p);
    EXPECT_EQ(erroDe([&] { semBanco.Imprimir(); }), "Banco não definido, impossivel listar boleto");
}

// Builds every text of the boleto from one full title. For example, the protest date 15/01/2027 is
// five days after the due date 10/01/2027 and becomes an instruction placed after the title's own
// messages. Installment 2 of 3 prints as "002 /" and "003".
TEST(VisaoBoleto, TextosDeCadaCaixa) {
    Cenario c;
    TCedente& ced = c.boleto.Cedente();
    ced.setLogradouro("Av. Brasil");
    ced.setNumeroRes("500");
    ced.setBairro("Centro");
    ced.setCidade("Vitória");
    ced.setUF("ES");
    ced.setCEP("29000-000");
    ced.setTelefone("(27) 3333-4444");
    ced.setFantasiaCedente("Conceição Tecidos");
    TTitulo& t = c.titulo("123", "NF100");
    t.setAceite(atSim);
    t.setEspecieDoc("DM");
    t.setValorDocumento(*Money::parse("1500,75"));
    t.setParcela(2);
    t.setTotalParcelas(3);
    t.setDataProtesto(dia(2027, 1, 15));
    t.Mensagem() = {"Não receber após 30 dias"};
    t.Sacado().setComplemento("Ap 12");
    t.Sacado().SacadoAvalista().setPessoa(pJuridica);
    t.Sacado().SacadoAvalista().setNomeAvalista("Fiadora Ltda");
    t.Sacado().SacadoAvalista().setCNPJCPF("11.444.777/0001-61");
    t.Sacado().SacadoAvalista().setCidade("Serra");
    t.Sacado().SacadoAvalista().setUF("ES");
    c.boleto.Banco().setOrientacoesBanco({"Pague em qualquer banco"});

    // The bar code and typed line must equal what the bank builds directly from the same title.
    const VisaoBoleto v = MontarVisaoBoleto(t);
    EXPECT_EQ(v.NumeroBanco, 389);
    EXPECT_EQ(v.NumeroBancoComDigito, "389-1");
    EXPECT_EQ(v.CodigoBarras.size(), 44u);
    EXPECT_EQ(v.CodigoBarras, c.boleto.Banco().MontarCodigoBarras(t));
    EXPECT_EQ(v.LinhaDigitavel, c.boleto.Banco().MontarLinhaDigitavel(v.CodigoBarras, t));
    EXPECT_EQ(v.LocalPagamento, "Pagar preferencialmente nas agencias do BANCO TESTE");
    EXPECT_EQ(v.Vencimento, "10/01/2027");
    EXPECT_EQ(v.Beneficiario, "José Conceição Ltda - CNPJ: 11.222.333/0001-81");
    EXPECT_EQ(v.EnderecoBeneficiario, "Av. Brasil,500 Centro, Vitória/ES 29000-000 Fone: (27) 3333-4444");
    EXPECT_EQ(v.AgenciaCodigoBeneficiario, "1234-5/12345-6");
    EXPECT_EQ(v.DataDocumento, "10/12/2026");
    EXPECT_EQ(v.NumeroDocumento, "NF100");
    EXPECT_EQ(v.EspecieDoc, "DM");
    EXPECT_EQ(v.Aceite, "S");
    EXPECT_EQ(v.DataProcessamento, "14/12/2026");
    EXPECT_EQ(v.NossoNumero, t.NossoNumero());
    EXPECT_EQ(v.Carteira, "109");
    EXPECT_EQ(v.Especie, "R$");
    EXPECT_EQ(v.ValorDocumento, "1.500,75");
    EXPECT_EQ(v.ValorDocumentoReais, "R$ 1.500,75");
    EXPECT_EQ(v.NomePagador, "Maria da Conceição");
    EXPECT_EQ(v.DocumentoPagador, "123.456.789-09");
    // Number and complement are joined with spaces, then the district, then city / state and the
    // postal code.
    EXPECT_EQ(v.EnderecoPagador, "Rua das Flores 10 Ap 12 - Centro, São Paulo / SP - 01001-000");
    EXPECT_EQ(v.SacadorAvalista, "Fiadora Ltda - CNPJ: 11.444.777/0001-61");
    EXPECT_EQ(v.EnderecoSacadorAvalista, "Serra / ES");
    EXPECT_EQ(v.Instrucoes,
              (TStringList{"Não receber após 30 dias", "Protestar em 5 dias corridos após o vencimento"}));
    EXPECT_EQ(v.OrientacoesBanco, TStringList{"Pague em qualquer banco"});
    EXPECT_EQ(v.Parcela, "002 /");
    EXPECT_EQ(v.TotalParcelas, "003");
    EXPECT_EQ(v.BeneficiarioCarne, "Beneficiário: José Conceição Ltda - Av. Brasil 500 Centro Vitória ES 29000-000");
    EXPECT_EQ(v.DocumentoPagadorCarne, "CPF/CNPJ: 123.456.789-09");
    EXPECT_EQ(v.EnderecoPagadorLinha1, "Rua das Flores, 10 Ap 12 - Centro");
    EXPECT_EQ(v.EnderecoPagadorLinha2, "01001-000 - São Paulo / SP");
    EXPECT_EQ(v.FantasiaBeneficiario, "Conceição Tecidos");
    EXPECT_EQ(v.Destinatario,
              (TStringList{"Maria da Conceição", "Rua das Flores  10  Ap 12", "Centro", "São Paulo SP", "01001-000"}));
    EXPECT_EQ(v.Remetente, (TStringList{"Conceição Tecidos  (27) 3333-4444", "Av. Brasil 500", "Centro", "Vitória ES",
                                        "29000-000"}));
}

// A title with no due date, value, dates or payer leaves those boxes empty rather than
// zero-filled. The processing date falls back to the clock's day, and EspecieMod replaces "R$".
TEST(VisaoBoleto, CaixasVaziasQuandoNaoHaDado) {
    Cenario c;
    TTitulo& t = c.boleto.CriarTituloNaLista();
    t.setCarteira("109");
    t.setNossoNumero("5");
    t.setDataProcessamento({});
    t.setEspecieMod("US$");
    const VisaoBoleto v = MontarVisaoBoleto(t);
    EXPECT_EQ(v.Vencimento, "");
    EXPECT_EQ(v.CodigoBarras.substr(5, 4), "0000") << "no due date: factor 0000";
    EXPECT_EQ(v.ValorDocumento, "");
    EXPECT_EQ(v.DataDocumento, "");
    EXPECT_EQ(v.DataProcessamento, "14/12/2026") << "today when the title has none";
    EXPECT_EQ(v.Aceite, "N");
    EXPECT_EQ(v.Especie, "US$");
    EXPECT_EQ(v.SacadorAvalista, "");
    EXPECT_EQ(v.EnderecoPagador, "");
    EXPECT_TRUE(v.Instrucoes.empty());
    EXPECT_TRUE(v.Destinatario.empty());
}

// The number is padded to three digits and a digit of 10 prints as X: 748 with 10 gives "748-X",
// and 1 with 9 gives "001-9".
TEST(VisaoBoleto, NumeroDoBancoComDigitoX) {
    EXPECT_EQ(NumeroBancoImpresso(748, 10), "748-X");
    EXPECT_EQ(NumeroBancoImpresso(1, 9), "001-9");
    EXPECT_EQ(NumeroBancoImpresso(104, 0), "104-0");
}

}  // namespace
}  // namespace boleto
