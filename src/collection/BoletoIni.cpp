/*
 * Reads and writes Boleto.Ini through IniFile, opening it afresh from caminho() on each call, so
 * nothing is cached between calls. Each read starts from defaults and replaces a field only when
 * its key yields a value: integer keys that do not parse keep the default. Writes go through
 * Escrita, which stops at the first failed key and reports that failure. The e-mail password
 * passes through SecretBox, revealed on read and protected on write, and an account's section name
 * comes from its bank code and agreement.
 */
#include "collection/BoletoIni.h"

#include <QDir>
#include <QLocale>

#include "collection/BancosCobranca.h"
#include "collection/ContaCobranca.h"
#include "data/IniFile.h"
#include "data/SecretBox.h"

namespace {

const QString kBoleto = QStringLiteral("Boleto");
const QString kInternet = QStringLiteral("Internet");

// "07" gives 7; a missing key, "abc" or "1.0" fails toInt and returns padrao.
int inteiro(const IniFile& ini, const QString& secao, const QString& chave, int padrao) {
    bool ok = false;
    const int valor = ini.read(secao, chave).toInt(&ok);
    return ok ? valor : padrao;
}

// Any nonzero integer is true ("2" included); a missing or non-numeric value is false.
bool logico(const IniFile& ini, const QString& secao, const QString& chave) {
    return inteiro(ini, secao, chave, 0) != 0;
}

// Writes "1" or "0", which logico reads back as the same flag.
QString textoLogico(bool valor) {
    return valor ? QStringLiteral("1") : QStringLiteral("0");
}

// Writes keys one after the other, stopping at the first failure.
class Escrita {
public:
    // Keeps a reference, so the IniFile must outlive the Escrita; in this file both are locals of
    // the same call.
    explicit Escrita(const IniFile& ini) : ini_(ini) {}
    void operator()(const QString& secao, const QString& chave, const QString& valor) {
        // After the first failure resultado_ stays false and later calls skip writing, so
        // resultado() reports that first failure. A default-constructed Resultado<> must test true
        // or nothing is ever written.
        if (resultado_) resultado_ = ini_.write(secao, chave, valor);
    }
    void operator()(const QString& secao, const QString& chave, int valor) {
        (*this)(secao, chave, QString::number(valor));
    }
    Resultado<> resultado() const { return resultado_; }

private:
    const IniFile& ini_;
    Resultado<> resultado_;
};

}  // namespace

BoletoIni::BoletoIni(QString pastaDados) : pastaDados_(std::move(pastaDados)) {}

QString BoletoIni::caminho() const {
    // The file kArquivo inside the data folder given to the constructor.
    return QDir(pastaDados_).filePath(QLatin1String(kArquivo));
}

QString BoletoIni::secaoConta(const ContaCobranca& conta) {
    // cod_banco " 341 " and convenio "123456 " give "341_123456" before sanitising. The bank code
    // is kept as typed, so "001" and "1" name different sections.
    return IniFile::sanitizedSection(conta.cod_banco.trimmed() + QLatin1Char('_') + conta.convenio.trimmed());
}

ConfiguracaoInternet BoletoIni::lerInternet() const {
    const IniFile ini(caminho());
    ConfiguracaoInternet c;
    c.host = ini.read(kInternet, QStringLiteral("Host"));
    c.user = ini.read(kInternet, QStringLiteral("User"));
    c.email = ini.read(kInternet, QStringLiteral("Email"));
    c.porta = ini.read(kInternet, QStringLiteral("Porta"));
    c.autenticacao = logico(ini, kInternet, QStringLiteral("Autenticacao"));
    c.ssl = logico(ini, kInternet, QStringLiteral("SSL"));
    c.enviaEmail = logico(ini, kInternet, QStringLiteral("cbEnviaEmail"));
    const SecretBox::Revealed senha = SecretBox().reveal(ini.read(kInternet, QStringLiteral("Password")));
    c.senha = senha.text;
    // Only records that the stored value was unreadable; gravar leaves that value in the file
    // unless a new password is typed.
    c.senhaIlegivel = senha.status == SecretBox::Status::Unreadable;
    return c;
}

ContaEscolhida BoletoIni::lerContaEscolhida() const {
    const IniFile ini(caminho());
    // The braces fill codigo from "Conta" and banco from "Banco", in member order; each is 0 when
    // absent or not a number.
    return {inteiro(ini, kBoleto, QStringLiteral("Conta"), 0), inteiro(ini, kBoleto, QStringLiteral("Banco"), 0)};
}

ConfiguracaoConta BoletoIni::padrao(const ContaCobranca& conta) const {
    ConfiguracaoConta c;
    // The absolute data folder with a trailing separator, in native form, so the remittance and
    // return paths point at it and the logos at its "Logos" subfolder.
    const QString pasta = QDir::toNativeSeparators(QDir(pastaDados_).absolutePath() + QLatin1Char('/'));
    c.pathRemessa = pasta;
    c.pathRetorno = pasta;
    c.dirLogo = pasta + QStringLiteral("Logos");
    c.localPagamento = kLocalPagamentoPadrao;
    // Both instructions start at the bank's default position: 11 for Bradesco, 0 for every other
    // entry.
    const int instrucao = BancosCobranca::doBanco(conta.cod_banco).instrucaoPadrao;
    c.instrucao1 = instrucao;
    c.instrucao2 = instrucao;
    return c;
}

ConfiguracaoConta BoletoIni::lerConta(const ContaCobranca& conta) const {
    const IniFile ini(caminho());
    const QString s = secaoConta(conta);
    // Starting from padrao makes every absent or unparsable key keep the account's default.
    ConfiguracaoConta c = padrao(conta);
    c.layout = inteiro(ini, s, QStringLiteral("Layout"), c.layout);
    c.layRel = inteiro(ini, s, QStringLiteral("LayRel"), c.layRel);
    // Dem01 to Dem03 are read with no fallback, unlike the other text keys.
    for (int i = 0; i < 3; ++i) c.demonstrativo[i] = ini.read(s, QStringLiteral("Dem0%1").arg(i + 1));
    c.buscaBaixa = inteiro(ini, s, QStringLiteral("BuscaBaixa"), c.buscaBaixa);
    c.pathRemessa = ini.read(s, QStringLiteral("PathRemessa"), c.pathRemessa);
    c.pathRetorno = ini.read(s, QStringLiteral("PathRetorno"), c.pathRetorno);
    c.localPagamento = ini.read(s, QStringLiteral("edtlocalPagamento"), c.localPagamento);
    c.instrucao1 = inteiro(ini, s, QStringLiteral("edtInstrucao"), c.instrucao1);
    c.instrucao2 = inteiro(ini, s, QStringLiteral("edtInstrucao2"), c.instrucao2);
    c.dirLogo = ini.read(s, QStringLiteral("edtDirLogo"), c.dirLogo);
    c.layoutBoleto = inteiro(ini, s, QStringLiteral("cbxLayOut"), c.layoutBoleto);
    return c;
}

Resultado<> BoletoIni::gravarContaEscolhida(const ContaCobranca& conta) const {
    const IniFile ini(caminho());
    Escrita escreve(ini);
    // numeroBanco() goes under "Banco" and the account's code under "Conta", the two values
    // lerContaEscolhida reads back.
    escreve(kBoleto, QStringLiteral("Banco"), conta.numeroBanco());
    escreve(kBoleto, QStringLiteral("Conta"), conta.codigo);
    return escreve.resultado();
}

Resultado<> BoletoIni::gravar(const Gravacao& g) const {
    const IniFile ini(caminho());
    Escrita escreve(ini);
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    // Two-digit day and month and four-digit year in the Brazilian locale.
    escreve(kBoleto, QStringLiteral("Dataini"), brasil.toString(g.dataInicial, QStringLiteral("dd/MM/yyyy")));
    escreve(kBoleto, QStringLiteral("Datafim"), brasil.toString(g.dataFinal, QStringLiteral("dd/MM/yyyy")));

    const ConfiguracaoInternet& i = g.internet;
    escreve(kInternet, QStringLiteral("Host"), i.host);
    escreve(kInternet, QStringLiteral("User"), i.user);
    const QString senhaGuardada = ini.read(kInternet, QStringLiteral("Password"));
    // A non-empty stored password that SecretBox reports as Legacy counts as stored in clear.
    const bool emClaro =
        !senhaGuardada.isEmpty() && SecretBox().reveal(senhaGuardada).status == SecretBox::Status::Legacy;
    // With neither condition the Password key is not written, so an unreadable stored password
    // stays as it is. Otherwise it is rewritten, protected, from i.senha.
    if (i.senhaEditada || emClaro) {
        const std::optional<QString> protegida = SecretBox().protect(i.senha);
        // Returning here leaves the dates, Host and User already written, while Password and every
        // later key keep their old values.
        if (!protegida)
            return Falha{
                QStringLiteral("A senha do e-mail não foi gravada: não foi possível ler ou criar a chave que a "
                               "protege (%1).")
                    .arg(QDir::toNativeSeparators(SecretBox::defaultKeyPath()))};
        escreve(kInternet, QStringLiteral("Password"), *protegida);
    }
    escreve(kInternet, QStringLiteral("Email"), i.email);
    escreve(kInternet, QStringLiteral("Porta"), i.porta);
    escreve(kInternet, QStringLiteral("Autenticacao"), textoLogico(i.autenticacao));
    escreve(kInternet, QStringLiteral("SSL"), textoLogico(i.ssl));
    escreve(kInternet, QStringLiteral("cbEnviaEmail"), textoLogico(i.enviaEmail));
    // With no account, the Boleto choice and the account sections stay as stored.
    if (!g.conta) return escreve.resultado();

    escreve(kBoleto, QStringLiteral("Banco"), g.conta->numeroBanco());
    escreve(kBoleto, QStringLiteral("Conta"), g.conta->codigo);
    // The same section name that lerConta reads.
    const QString s = secaoConta(*g.conta);
    const ConfiguracaoConta& c = g.configuracao;
    escreve(s, QStringLiteral("Layout"), c.layout);
    escreve(s, QStringLiteral("LayRel"), c.layRel);
    // value(n) gives an empty string when the list holds fewer than three items.
    for (int n = 0; n < 3; ++n) escreve(s, QStringLiteral("Dem0%1").arg(n + 1), c.demonstrativo.value(n));
    escreve(s, QStringLiteral("BuscaBaixa"), c.buscaBaixa);
    escreve(s, QStringLiteral("PathRemessa"), c.pathRemessa);
    escreve(s, QStringLiteral("PathRetorno"), c.pathRetorno);
    escreve(s, QStringLiteral("edtInstrucao"), c.instrucao1);
    escreve(s, QStringLiteral("edtInstrucao2"), c.instrucao2);
    escreve(s, QStringLiteral("edtDirLogo"), c.dirLogo);
    escreve(s, QStringLiteral("cbxLayOut"), c.layoutBoleto);
    escreve(s, QStringLiteral("edtlocalPagamento"), c.localPagamento);
    return escreve.resultado();
}
