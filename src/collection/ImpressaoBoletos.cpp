/*
 * Prints the marked titles as boletos, to the preview or to a PDF, without writing anything to the
 * database. It reads the account and reloads the company parameters, then prepares a fresh engine
 * through MontagemBoletos. It checks the beneficiary data and fills only the titles that already
 * have a nosso número. It runs the engine's pre-send check and only then hands the engine to a
 * report object. preparar must run before the beneficiary check and before montarParaImpressao,
 * because it is what fills the engine's bank and beneficiary.
 */
#include "collection/ImpressaoBoletos.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "boleto/ConferenciaTitulos.h"
#include "boleto/EBoleto.h"
#include "boleto/TBoleto.h"
#include "collection/ContasCobranca.h"
#include "collection/MontagemBoletos.h"
#include "data/TDTM.h"
#include "print/boleto/TBoletoReport.h"

namespace {

// Ends the refusals that happen after the run has started, so the clerk knows no page went out.
const QString kNadaImpresso = QStringLiteral("Nenhum boleto foi impresso.");

// What a boleto cannot go without: the beneficiary's name, agency and
// account, and the account's check digit (Banestes prints without it). The
// agency's check digit is not asked for: Itaú, Santander and others have
// none.
QStringList faltasDoCedente(const boleto::TBoleto& boleto) {
    const boleto::TCedente& c = boleto.Cedente();
    // Banestes is the only bank exempt from the account's check digit below.
    const bool banestes = boleto.Banco().TipoCobranca() == boleto::cobBanestes;
    QStringList faltas;
    if (c.Nome().empty()) faltas << QStringLiteral("o nome da empresa (Configurações)");
    if (c.Agencia().empty()) faltas << QStringLiteral("a agência");
    if (c.Conta().empty()) faltas << QStringLiteral("a conta");
    if (c.ContaDigito().empty() && !banestes) faltas << QStringLiteral("o dígito da conta");
    return faltas;
}

// A stored position outside the engine's layout range falls back to the standard layout, so the
// cast only ever sees a value inside that range.
boleto::TBolLayOut layoutDaPosicao(int posicao) {
    return posicao >= boleto::lPadrao && posicao <= boleto::lTermica80mm ? static_cast<boleto::TBolLayOut>(posicao)
                                                                         : boleto::lPadrao;
}

}  // namespace

ImpressaoBoletos::ImpressaoBoletos(TDTM& dm, const boleto::Clock& relogio, cobrantex::relatorios::SaidaInterativa* tela)
    : dm_(dm), relogio_(relogio), tela_(tela) {}

QString ImpressaoBoletos::arquivoPdf(const QString& pastaDados) {
    // One fixed path, "<data folder>/Boletos/boleto.pdf", so each PDF run overwrites the previous
    // file.
    return QDir(pastaDados).filePath(QStringLiteral("Boletos/boleto.pdf"));
}

Resultado<ImpressaoBoletos::Impressos> ImpressaoBoletos::imprimir(const Pedido& pedido) const {
    // An empty selection is refused before the account or the parameters are read.
    if (pedido.titulos.isEmpty()) return Falha{QStringLiteral("Nenhum título marcado")};

    DadosCobranca dados;
    Resultado<ContaCobranca> conta = ContasCobranca(dm_).ler(pedido.conta);
    if (!conta) return conta.falha();
    dados.conta = *std::move(conta);
    // Reloaded so that the company's name, CNPJ and address are the ones currently saved in
    // Configurações.
    if (Resultado<> lida = dm_.reloadParametros(); !lida) return lida.falha();
    dados.empresa = dm_.qyParametros();
    dados.configuracao = pedido.configuracao;

    // A fresh engine per run, as for a remittance.
    boleto::TBoleto boleto;
    MontagemBoletos montagem(boleto, dados, relogio_);
    if (Resultado<> preparado = montagem.preparar(); !preparado) return preparado.falha();
    // Checked after preparar because only preparar copies the account and company into the
    // engine's beneficiary.
    if (const QStringList faltas = faltasDoCedente(boleto); !faltas.isEmpty())
        return Falha{QStringLiteral("Informações do Cedente incompletas: falta %1. Corrija a conta no cadastro de "
                                    "bancos. ")
                         .arg(faltas.join(QStringLiteral(", "))) +
                     kNadaImpresso};

    // Rows without a nosso número are left out here and named in semNossoNumero; values the engine
    // refuses come back in montada.problemas.
    const MontagemBoletos::Impressao montada = montagem.montarParaImpressao(pedido.titulos);
    // Every problem of every title at once, in the words of the bank check
    // the remittance runs, before any page is laid out.
    QStringList problemas = montada.problemas;
    // The bank check runs over the titles now in the engine and adds its messages to those of the
    // rows the engine refused.
    for (const boleto::ProblemaTitulo& p : boleto::ConferirTitulos(boleto, boleto::FinalidadeConferencia::Boletos))
        problemas << QString::fromStdString(p.Mensagem());
    if (!problemas.isEmpty())
        return Falha{QStringLiteral("O banco recusaria os dados abaixo; corrija-os e imprima de novo. ") +
                     kNadaImpresso + QStringLiteral("\n\n") + problemas.join(QLatin1Char('\n'))};
    // Tested after the problems, so this only applies when every marked row lacked a nosso número.
    if (montada.linhas.isEmpty())
        return Falha{QStringLiteral("Nenhum dos títulos marcados tem Nosso Número: só se imprime o boleto de um "
                                    "título que já foi numa remessa. Gere a remessa antes. ") +
                     kNadaImpresso};

    Impressos impressos;
    impressos.boletos = static_cast<int>(montada.linhas.size());
    impressos.semNossoNumero = montada.semNossoNumero;

    cobrantex::boletos::TBoletoReport relatorio(tela_);
    // The report stays local to this call, so the engine's printer points at it only for this run.
    boleto.setBoletoPrinter(&relatorio);
    relatorio.setMostrarSetup(false);
    relatorio.setPrinterName(kImpressora);
    relatorio.setSoftwareHouse(kSoftwareHouse);
    relatorio.setLayOut(layoutDaPosicao(pedido.configuracao.layoutBoleto));
    if (!pedido.configuracao.dirLogo.trimmed().isEmpty())
        relatorio.setDirLogo(QDir::fromNativeSeparators(pedido.configuracao.dirLogo).toStdString());
    const QString pdf = arquivoPdf(dm_.dataFolder());
    relatorio.setNomeArquivo(pdf.toStdString());
    // Without PDF the filter is none and the output goes to the preview on `tela_`.
    relatorio.setFiltro(pedido.gerarPdf ? boleto::fiPDF : boleto::fiNenhum);

    const QFileInfo antes(pdf);
    // The file's time before printing tells a written PDF from one the clerk cancelled. When the
    // file did not exist, only its appearance is checked later.
    const QDateTime gravadoAntes = antes.exists() ? antes.lastModified() : QDateTime();
    if (pedido.gerarPdf && !QDir().mkpath(QFileInfo(pdf).absolutePath()))
        return Falha{QStringLiteral("Não foi possível criar a pasta %1. ")
                         .arg(QDir::toNativeSeparators(QFileInfo(pdf).absolutePath())) +
                     kNadaImpresso};
    try {
        relatorio.Imprimir();
    } catch (const boleto::EBoleto& e) {
        // The engine's own message becomes the failure; nothing counts as printed.
        return Falha{QString::fromStdString(e.what())};
    }
    if (pedido.gerarPdf) {
        const QFileInfo depois(pdf);
        // Example: boleto.pdf saved at 10:00 and still showing 10:00 after Imprimir means the save
        // was cancelled. A missing file means the same.
        if (!depois.exists() || (gravadoAntes.isValid() && depois.lastModified() == gravadoAntes))
            return Falha::cancelamento(QStringLiteral("Impressão cancelada: o PDF não foi gravado."));
        impressos.arquivoPdf = pdf;
    }
    return impressos;
}
