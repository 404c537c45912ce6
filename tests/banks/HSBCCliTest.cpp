// cobrantex-boleto with HSBC: the documented example runs (CSB and CNR
// boletos, the CNAB 400 remittance, the CNAB 240 remittance refused) and every
// return file of the bank through `retorno`.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "ComandoTeste.h"
#include "HSBCCenario.h"

namespace {

using Json = nlohmann::json;
using hsbc_teste::dados;
using hsbc_teste::lerArquivo;
namespace fs = std::filesystem;

using banco_teste::executar;
using banco_teste::Resultado;

// Runs the command-line tool for HSBC. Each test passes it the fixture run files from the 399 data
// folder.
class HSBCCli : public banco_teste::ComandoBancoTeste {
protected:
    HSBCCli() : ComandoBancoTeste("hsbc-cli") {}

    // Returns a path to the HSBC fixture run set to the given layout ("c400" or "c240"). Tests
    // pass that path as the run file to the remessa command.
    std::string execucao(const std::string& layout) { return execucaoNoLayout(dados("execucao-hsbc.json"), layout); }
};

TEST_F(HSBCCli, BoletosCSBECNR) {
    Resultado r = executar({"boletos", dados("execucao-hsbc.json")});
    ASSERT_EQ(r.status, 0) << r.erro;
    Json j = Json::parse(r.saida);
    EXPECT_EQ(j["Banco"]["Numero"], 399);
    ASSERT_EQ(j["Titulos"].size(), 2u);
    // The first title's number already carries the agreement 12345 as its prefix and is kept as
    // given. The second, 00044, gets the prefix only in CampoNossoNumero. Both fields end with a
    // check digit (7 and 3).
    const Json& prefixo = j["Titulos"][0];
    EXPECT_EQ(prefixo["NossoNumero"], "1234500042");
    EXPECT_EQ(prefixo["CampoNossoNumero"], "12345000427");
    EXPECT_EQ(prefixo["CampoCodigoCedente"], "0123-1234567");
    // Digits 10 to 19 hold the due-date factor 1692 and the value 1.500,75 written as 0000150075.
    // The digitable line repeats them in its last group.
    EXPECT_EQ(prefixo["CodigoBarras"], "39999169200001500751234500042701234567890001");
    EXPECT_EQ(prefixo["LinhaDigitavel"], "39991.23452 00042.701235 45678.900015 9 16920000150075");
    EXPECT_EQ(prefixo["LocalPagamento"], "Pagar preferencialmente nas agencias do HSBC");
    EXPECT_EQ(j["Titulos"][1]["NossoNumero"], "00044");
    EXPECT_EQ(j["Titulos"][1]["CampoNossoNumero"], "12345000443");

    r = executar({"boletos", dados("execucao-hsbc-cnr.json")});
    ASSERT_EQ(r.status, 0) << r.erro;
    j = Json::parse(r.saida);
    const Json& cnr = j["Titulos"][0];
    // CNR pads the number to 13 digits and shows its check digits after a dash. The beneficiary
    // field is the seven-digit code alone, with no agency.
    EXPECT_EQ(cnr["NossoNumero"], "0000000001234");
    EXPECT_EQ(cnr["CampoNossoNumero"], "0000000001234-340");
    EXPECT_EQ(cnr["CampoCodigoCedente"], "1234567");
    EXPECT_EQ(cnr["CodigoBarras"], "39992117400001234561234567000000000123422752");
    EXPECT_EQ(cnr["LinhaDigitavel"], "39991.23452 67000.000009 01234.227526 2 11740000123456");
}

// CNAB 400: header, two details, trailer. CNAB 240 and a CNR title: exit 1,
// the message and no file (CNAB 240 not even the folder).
TEST_F(HSBCCli, RemessaCnab400ERecusas) {
    // Offsets count across the whole file at 402 bytes a line (400 plus CR LF). So 402 + 63 is
    // column 63 of the first detail, where the CSB number 12345000427 sits.
    remessaConferida(execucao("c400"),
                     banco_teste::RemessaEsperada{"c400", 402, 4, {{1, "01REMESSA01"}, {402 + 63, "12345000427"}}});

    Resultado r = executar({"remessa", execucao("c240"), "-o", (pasta / "c240").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.erro, "Layout CNAB240 não suportado pelo banco HSBC: o banco recebe remessa só em CNAB400\n");
    EXPECT_FALSE(fs::exists(pasta / "c240"));
    // With "-o -" the refusal must also leave standard output empty, so no line is printed before
    // the error.
    r = executar({"remessa", execucao("c240"), "-o", "-"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.saida.empty()) << "nenhuma linha vazia na saída";

    // The CNR fixture gets NumeroRemessa 2 and is written out as a run file before being sent to
    // remessa.
    Json j = Json::parse(lerArquivo(dados("execucao-hsbc-cnr.json")));
    j["NumeroRemessa"] = 2;
    std::ofstream(pasta / "cnr.json") << j.dump();
    r = executar({"remessa", (pasta / "cnr.json").string(), "-o", (pasta / "cnr").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.erro.find("Título NF77: Carteira CNR"), std::string::npos) << r.erro;
    // fs::is_empty throws if the path is missing, so this expects the output folder to exist yet
    // hold nothing.
    EXPECT_TRUE(fs::is_empty(pasta / "cnr")) << "nem arquivo nem temporário";
}

// Every return file of the bank, real and hand-made, is read with each title's
// occurrence and its text; a remittance is refused with exit status 1.
TEST_F(HSBCCli, RetornoDeCadaArquivo) {
    // Reads bank 399's own CNAB 400, CNR and CNAB 240 return files along with the peer-returns/399
    // folder.
    banco_teste::retornoDeCadaArquivo(
        399, {dados("retorno-400.ret"), dados("retorno-cnr-400.ret"), dados("retorno-240.ret")},
        fs::path(BANCO_FIXTURES) / "peer-returns" / "399", {});
    // Remittances built from the run, fed to retorno, must each be refused.
    banco_teste::remessasRecusadasComoRetorno(399, remessasDaExecucao(dados("execucao-hsbc.json")));
}

TEST_F(HSBCCli, RetornoComOsDadosDoCedente) {
    const Resultado r = executar({"retorno", dados("retorno-400.ret"), "--cedente", dados("execucao-hsbc.json")});
    ASSERT_EQ(r.status, 0) << r.erro;
    const Json j = Json::parse(r.saida);
    // Title 3 carries occurrence 16, a cheque payment, which is classed as liquidated and found in
    // the bank's table. Title 9 carries a code outside that table, so Catalogada is false.
    const Json& cheque = j["Titulos"][3];
    EXPECT_EQ(cheque["Ocorrencia"]["CodigoBanco"], "16");
    EXPECT_EQ(cheque["Ocorrencia"]["Tipo"], "toRetornoLiquidado");
    EXPECT_EQ(cheque["Ocorrencia"]["Descricao"], "16-Titulo Pago em Cheque - Vinculado");
    EXPECT_EQ(cheque["Ocorrencia"]["Catalogada"], true);
    EXPECT_EQ(j["Titulos"][9]["Ocorrencia"]["Catalogada"], false);

    std::string outroBanco = lerArquivo(dados("retorno-400.ret"));
    // Zero-based offset 76 is header column 77, where the bank number 399 sits. Writing 237 there
    // makes the file belong to a bank other than the beneficiary's.
    outroBanco.replace(76, 3, "237");
    const fs::path arquivo = pasta / "OUTRO.RET";
    // Binary mode writes the bytes unchanged, CR LF included.
    std::ofstream(arquivo, std::ios::binary) << outroBanco;
    const Resultado recusa = executar({"retorno", arquivo.string(), "--cedente", dados("execucao-hsbc.json")});
    EXPECT_EQ(recusa.status, 1);
    EXPECT_EQ(recusa.erro, "Arquivo de retorno de banco diferente do Cedente\n");
}

}  // namespace
