/*
 * Fills a boleto engine for a remittance, print run or e-mail run from the account, the company
 * parameters and the account settings. DefinirBanco picks the engine's bank from the account's
 * bank code. preparar sets the bank, the CNAB layout, the bank's orientation lines and the
 * beneficiary. preencher then builds one title per row, and montarParaImpressao loops over the
 * marked rows with their existing numbers. preparar must come first: preencher copies beneficiary
 * fields into the guarantor and uses the bank's occurrence mapping. Each text value passes through
 * texto so no control character reaches a record.
 */
#include "collection/MontagemBoletos.h"

#include "boleto/BancoRegistro.h"
#include "boleto/EBoleto.h"
#include "boleto/TBoleto.h"
#include "collection/BancosCobranca.h"
#include "data/DateBridge.h"

using namespace boleto;

namespace {

// Text on its way to a bank file: a line break, tab or other control
// character would split or shift a record, so each becomes a blank.
std::string texto(const QString& valor) {
    // Example: "Rua A\nCentro" becomes "Rua A Centro"; characters below 0x20 and DEL each become
    // one blank, so lengths do not change.
    QString limpo = valor;
    for (QChar& c : limpo)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = QLatin1Char(' ');
    return limpo.toStdString();
}

// The stored document laid out on the mask's digit positions ("0"); the
// other characters of the mask are inserted, missing digits become "_".
QString mascara(const QString& valor, const QString& modelo) {
    // Example: "12345678901" on "000.000.000-00" gives "123.456.789-01". "123" gives
    // "123.___.___-__", and digits beyond the mask's count are dropped.
    QString saida;
    int i = 0;
    for (const QChar c : modelo) {
        if (c == QLatin1Char('0'))
            saida += i < valor.size() ? valor.at(i++) : QLatin1Char('_');
        else
            saida += c;
    }
    return saida;
}

Falha falhaEmpresa() {
    return Falha{
        QStringLiteral("Configure os dados da empresa: o nome e o CNPJ da empresa, em Configurações, vão em "
                       "todo boleto e em todo arquivo de remessa.")};
}

}  // namespace

// The code is trimmed before parsing, so " 341 " reads as 341. A non-number, a number the registry
// throws on, and a bank without a layout are each refused with their own message. The engine's
// bank is set only after all three checks pass.
Resultado<> DefinirBanco(TBoleto& boleto, const QString& codBanco) {
    bool numerico = false;
    const int numero = codBanco.trimmed().toInt(&numerico);
    if (!numerico)
        return Falha{QStringLiteral("O código do banco da conta (\"%1\") não é um número. Corrija-o no cadastro de "
                                    "bancos.")
                         .arg(codBanco)};
    TTipoCobranca tipo = cobNenhum;
    try {
        tipo = BancoRegistro::GetTipoCobranca(numero);
    } catch (const EBoleto&) {
        return Falha{QStringLiteral("Banco %1 não suportado: o sistema não conhece este banco. Confira o código do "
                                    "banco no cadastro de bancos.")
                         .arg(numero)};
    }
    if (!BancoRegistro::temLayout(tipo))
        return Falha{QStringLiteral("Banco %1 (%2) não suportado: o sistema ainda não tem o leiaute de remessa e "
                                    "boleto deste banco.")
                         .arg(numero)
                         .arg(QString::fromStdString(std::string(BancoRegistro::entrada(tipo).nome)))};
    boleto.Banco().setTipoCobranca(tipo);
    return {};
}

MontagemBoletos::MontagemBoletos(TBoleto& boleto, const DadosCobranca& dados, const Clock& relogio)
    : boleto_(boleto), dados_(dados), relogio_(relogio) {}

Resultado<> MontagemBoletos::preparar() {
    const ContaCobranca& conta = dados_.conta;
    const Parametros& empresa = dados_.empresa;
    // Checked before the engine is touched, since both values go on every boleto and remittance.
    if (empresa.nome_empresa.trimmed().isEmpty() || empresa.cnpj_empresa.trimmed().isEmpty()) return falhaEmpresa();
    if (Resultado<> banco = DefinirBanco(boleto_, conta.cod_banco); !banco) return banco;

    boleto_.setRelogio(relogio_);
    // The account setting picks CNAB 400, otherwise CNAB 240.
    boleto_.setLayoutRemessa(dados_.configuracao.cnab400() ? c400 : c240);
    const QStringList orientacoes = BancosCobranca::doBanco(conta.cod_banco).orientacoes;
    // An empty orientation list leaves the engine's own lines as they are.
    if (!orientacoes.isEmpty()) {
        TStringList linhas;
        for (const QString& linha : orientacoes) linhas.push_back(linha.toStdString());
        boleto_.Banco().setOrientacoesBanco(linhas);
    }

    TCedente& c = boleto_.Cedente();
    c.setIdentDistribuicao(tbBancoDistribui);
    c.setAgencia(texto(conta.agencia));
    c.setAgenciaDigito(texto(conta.dg));
    c.setCodigoCedente(texto(conta.cod_cedente));
    c.setModalidade(texto(conta.modalidade));
    c.setConta(texto(conta.conta));
    c.setContaDigito(texto(conta.dc));
    c.setConvenio(texto(conta.convenio));
    c.setNome(texto(empresa.nome_empresa));
    c.setLogradouro(texto(empresa.endereco));
    c.setNumeroRes(texto(empresa.numero));
    c.setBairro(texto(empresa.bairro));
    c.setCEP(texto(empresa.cep));
    c.setCidade(texto(empresa.cidade));
    c.setUF(texto(empresa.estado));
    // Complement and phone are set empty instead of taken from the parameters.
    c.setComplemento({});
    c.setTelefone({});
    c.setTipoInscricao(pJuridica);
    // The engine validates the CNPJ and throws on a bad one; its message is passed on. The fields
    // above are already set, but the run stops here.
    try {
        c.setCNPJCPF(texto(empresa.cnpj_empresa));
    } catch (const EBoleto& e) {
        return Falha{QStringLiteral("O CNPJ da empresa em Configurações não é válido (%1). Corrija-o antes de gerar "
                                    "boletos ou remessas.")
                         .arg(QString::fromStdString(e.what()))};
    }
    c.setResponEmissao(BancosCobranca::responsavelEmissao(conta.resp_emissao));
    return {};
}

QString MontagemBoletos::codigoInstrucao(const ContaCobranca& conta, int posicao) {
    // Example: a configured position of 5 on a bank list of 3 instructions gives an empty code, so
    // the title gets no instruction.
    const QStringList& lista = BancosCobranca::doBanco(conta.cod_banco).instrucoes;
    if (posicao < 0 || posicao >= lista.size()) return {};
    return BancosCobranca::codigoInstrucao(lista.at(posicao));
}

QString MontagemBoletos::linhaObservacoes(const QString& observacoes) {
    // CR LF pairs are removed before other controls are blanked. "a\r\nb" becomes "ab", but "a\nb"
    // becomes "a b". The result is then cut to 60 characters.
    QString linha = observacoes.trimmed();
    linha.remove(QStringLiteral("\r\n"));
    for (QChar& c : linha)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = QLatin1Char(' ');
    return linha.left(60);
}

TTitulo& MontagemBoletos::preencher(const TituloRemessa& linha, const QString& nossoNumero,
                                    FinalidadeMontagem finalidade) {
    const ContaCobranca& conta = dados_.conta;
    const ConfiguracaoConta& config = dados_.configuracao;
    const TCedente& cedente = boleto_.Cedente();
    const Date hoje = relogio_.today();
    // Filled apart and put in the list only whole.
    std::unique_ptr<TTitulo> novo = boleto_.NovoTitulo();
    TTitulo& t = *novo;

    t.setLocalPagamento(texto(config.localPagamento));
    t.setNumeroDocumento(texto(linha.documento));
    t.setEspecieDoc(texto(conta.esp_doc));
    t.setAceite(conta.aceite == QLatin1String("Sim") ? atSim : atNao);
    t.setCarteira(texto(conta.carteira));
    t.setNossoNumero(texto(nossoNumero));
    // The row's occurrence code is read as an integer and mapped through the engine's bank; a
    // non-numeric code reads as 0.
    t.OcorrenciaOriginal().setTipo(boleto_.Banco().CodOcorrenciaToTipoRemessa(linha.comando.toInt()));

    TSacado& s = t.Sacado();
    s.setNomeSacado(texto(linha.nomeCliente));
    // More than 13 characters is taken as a CNPJ (14 digits) and anything shorter as a CPF (11
    // digits). "12345678000199" gets the CNPJ mask.
    const bool juridica = linha.cpfCnpj.size() > 13;
    s.setPessoa(juridica ? pJuridica : pFisica);
    s.setCNPJCPF(texto(
        mascara(linha.cpfCnpj, juridica ? QStringLiteral("00.000.000/0000-00") : QStringLiteral("000.000.000-00"))));
    s.setLogradouro(texto(linha.endereco));
    s.setNumero(texto(linha.numero));
    s.setBairro(texto(linha.bairro));
    s.setCidade(texto(linha.cidade));
    s.setUF(texto(linha.estado));
    s.setCEP(texto(linha.cep));

    // The guarantor: none, the company itself ("E") or the payer.
    if (conta.sac_avalista == QLatin1String("S")) {
        TSacadoAvalista& a = s.SacadoAvalista();
        if (conta.tipo_avalista == QLatin1String("E")) {
            a.setNomeAvalista(cedente.Nome());
            a.setCNPJCPF(cedente.CNPJCPF());
            a.setBairro(cedente.Bairro());
            a.setLogradouro(cedente.Logradouro());
            a.setNumero(cedente.NumeroRes());
            a.setUF(cedente.UF());
            a.setCEP(cedente.CEP());
            a.setPessoa(pJuridica);
        } else {
            a.setNomeAvalista(s.NomeSacado());
            a.setCNPJCPF(s.CNPJCPF());
            a.setBairro(s.Bairro());
            a.setLogradouro(s.Logradouro());
            a.setNumero(s.Numero());
            a.setUF(s.UF());
            a.setCEP(s.CEP());
            a.setPessoa(s.Pessoa());
        }
    }

    t.setInstrucao1(codigoInstrucao(conta, config.instrucao1).toStdString());
    t.setInstrucao2(codigoInstrucao(conta, config.instrucao2).toStdString());

    t.setDataProcessamento(hoje);
    const Date vencimento = DateBridge::toBoleto(linha.dataVecto);
    t.setVencimento(vencimento);
    t.setDataDocumento(hoje);
    // The boleto fee is collected with the title.
    t.setValorDocumento(linha.valor + conta.tarifa);
    t.setValorAbatimento(Money());
    t.setValorDesconto(conta.desconto);
    // The discount date is set only when there is a discount, and it is the due date.
    if (!conta.desconto.isZero()) t.setDataDesconto(vencimento);
    // The monthly interest rate as an amount per day.
    t.setValorMoraJuros(t.ValorDocumento().mulDiv(conta.juros, 100 * 30, /*halfEven=*/true));
    t.setPercentualMulta(conta.multa);
    // A zero dias_pro means no protest date. Otherwise it is that many days after the due date:
    // due 10/03 with 5 days gives 15/03.
    if (conta.dias_pro != 0) t.setDataProtesto(DateBridge::toBoleto(linha.dataVecto.addDays(conta.dias_pro)));
    t.setValorOutrasDespesas(Money());
    // Padded with zeros on the left to 10 characters, "7" becoming "0000000007"; a longer value is
    // not cut.
    t.setSeuNumero(texto(linha.seuNumero.rightJustified(10, QLatin1Char('0'))));

    TStringList& mensagem = t.Mensagem();
    // Only a remittance gets the engine's standard message lines. The fee, observations and
    // demonstrative lines go on every boleto, and empty demonstrative lines are skipped.
    if (finalidade == FinalidadeMontagem::Remessa) boleto_.AdicionarMensagensPadroes(t, mensagem);
    if (!conta.tarifa.isZero()) mensagem.push_back("Tarifa Boleto R$ " + conta.tarifa.formatBR());
    if (const QString obs = linhaObservacoes(linha.observacoes); !obs.isEmpty()) mensagem.push_back(texto(obs));
    for (const QString& linhaDemonstrativo : config.demonstrativo)
        if (!linhaDemonstrativo.isEmpty()) mensagem.push_back(texto(linhaDemonstrativo));
    TListadeBoletos& lista = boleto_.ListadeBoletos();
    // Add takes ownership and returns the index. The returned reference is the title stored in the
    // engine's list.
    return lista.Objects(lista.Add(std::move(novo)));
}

// Each row is tried on its own: a row without a nosso número is named and skipped, and a refused
// row is reported while the loop goes on. All rows are therefore reported at once. r.linhas keeps
// the indexes of the rows that went in, in engine order.
MontagemBoletos::Impressao MontagemBoletos::montarParaImpressao(const QVector<TituloRemessa>& marcados) {
    Impressao r;
    for (int i = 0; i < marcados.size(); ++i) {
        const TituloRemessa& linha = marcados.at(i);
        if (linha.nossoNumero.trimmed().isEmpty()) {
            r.semNossoNumero << QStringLiteral("Nº %1 (Seu Número %2)").arg(linha.documento, linha.seuNumero);
            continue;
        }
        try {
            preencher(linha, linha.nossoNumero, FinalidadeMontagem::Impressao);
            r.linhas.append(i);
        } catch (const EBoleto& e) {
            r.problemas << QStringLiteral("Nº %1 (Seu Número %2): %3")
                               .arg(linha.documento, linha.seuNumero, QString::fromStdString(e.what()));
        }
    }
    return r;
}
