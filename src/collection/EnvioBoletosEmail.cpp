/*
 * Sends each payer's marked boletos by e-mail, all of them in one PDF attachment. enviar first
 * checks the request: there must be titles, an SMTP host and a valid sender, and the password must
 * be readable when login is on. It then loads the account and company and prepares a throwaway
 * engine, so an account the engine refuses fails before anything is sent. agrupar splits the
 * titles by payer; for each payer gerarPdf writes the PDF with its own engine and report,
 * preencher fills the subject and body, and one EnvioSmtp object sends the message. Each payer's
 * outcome becomes a log row passed to the progress callback, and a server-level failure stops
 * later payers from being tried.
 */
#include "collection/EnvioBoletosEmail.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>

#include "boleto/EBoleto.h"
#include "boleto/TBoleto.h"
#include "collection/ContasCobranca.h"
#include "collection/GeracaoRemessa.h"
#include "collection/MontagemBoletos.h"
#include "data/DateBridge.h"
#include "data/TDTM.h"
#include "email/EnvioSmtp.h"
#include "print/boleto/TBoletoReport.h"

namespace {

using Situacao = LinhaEnvioEmail::Situacao;

// An invalid date yields an empty string, so a title without a due date adds only blank text to
// the message.
QString dataBr(const QDate& d) {
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// A file name safe on every system: letters without accents, digits, blanks
// and hyphens ("num_titulo" and names often hold "/").
QString nomeSeguro(const QString& texto) {
    // Form D splits an accented letter into its base letter plus combining marks, so removing the
    // U+0300–U+036F range keeps the base letter: "João" becomes "Joao".
    QString s = texto.normalized(QString::NormalizationForm_D);
    s.remove(QRegularExpression(QStringLiteral("[\\x{0300}-\\x{036f}]")));
    // Each run of other characters becomes one hyphen, then simplified trims and collapses blanks
    // and left caps the length at 60: "Ana / Maria" gives "Ana - Maria".
    s.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9 -]+")), QStringLiteral("-"));
    return s.simplified().left(60);
}

// What gerarPdf returns: an empty arquivo means no PDF, and problema then holds the reason.
struct PdfPagador {
    QString arquivo;
    int boletos = 0;
    QString problema;  // why there is no PDF
};

// Each payer gets a fresh engine and assembly, so no title of another payer can reach this PDF.
// grupo.titulos is assumed non-empty; agrupar only creates a group when it appends a title to it.
PdfPagador gerarPdf(const DadosCobranca& dados, const boleto::Clock& relogio, const GrupoPagador& grupo,
                    const QString& pasta) {
    PdfPagador r;
    boleto::TBoleto engine;
    engine.setRelogio(relogio);
    MontagemBoletos montagem(engine, dados, relogio);
    // A preparation failure becomes this payer's problem text instead of ending the whole run.
    if (const Resultado<> pronto = montagem.preparar(); !pronto) return {QString(), 0, pronto.mensagem()};
    const MontagemBoletos::Impressao montada = montagem.montarParaImpressao(grupo.titulos);
    // Any title that cannot be assembled or lacks a nosso número refuses the whole PDF, so a payer
    // never gets a partial set.
    QStringList faltas = montada.problemas;
    if (!montada.semNossoNumero.isEmpty())
        faltas << QStringLiteral("sem nosso número: ") + montada.semNossoNumero.join(QStringLiteral(", "));
    if (!faltas.isEmpty()) return {QString(), 0, faltas.join(QStringLiteral("; "))};

    const TituloRemessa& primeiro = grupo.titulos.first();
    // The name is "<cliente> <clean name>.pdf", e.g. "123 Joao da Silva.pdf". The client code
    // keeps payers with the same name apart inside one folder.
    const QString arquivo =
        QDir(pasta).filePath(QStringLiteral("%1 %2.pdf").arg(grupo.cliente).arg(nomeSeguro(primeiro.nomeCliente)));
    try {
        cobrantex::boletos::TBoletoReport report;
        report.setBoleto(&engine);
        report.setMostrarProgresso(false);
        // The stored layout index is clamped into the enum's range 0..lTermica80mm, so an
        // out-of-range value picks an end layout rather than an undefined enumerator.
        report.setLayOut(static_cast<boleto::TBolLayOut>(
            std::clamp(dados.configuracao.layoutBoleto, 0, static_cast<int>(boleto::lTermica80mm))));
        if (!dados.configuracao.dirLogo.trimmed().isEmpty())
            report.setDirLogo(dados.configuracao.dirLogo.toStdString());
        report.setNomeArquivo(arquivo.toStdString());
        // The report is attached through setBoleto, so all of its settings must be made before
        // GerarPDF runs on the engine.
        engine.GerarPDF();
    } catch (const boleto::EBoleto& e) {
        return {QString(), 0, QString::fromStdString(e.what())};
    }
    // This check catches a report that returned normally without writing the file.
    if (!QFile::exists(arquivo)) return {QString(), 0, QStringLiteral("O PDF não foi gravado em %1.").arg(arquivo)};
    // The count is of the assembled lines, and it replaces the log row's title count.
    return {arquivo, static_cast<int>(montada.linhas.size()), QString()};
}

}  // namespace

// Only titles with ok set are kept. posicao maps a client to its group's index, so groups follow
// first appearance and titles keep list order: clients 7, 9, 7 give group 7 with two titles, then
// group 9 with one.
QVector<GrupoPagador> EnvioBoletosEmail::agrupar(const QVector<TituloRemessa>& titulos) {
    QVector<GrupoPagador> grupos;
    QHash<int, int> posicao;
    for (const TituloRemessa& t : titulos) {
        if (!t.ok) continue;
        auto it = posicao.find(t.cliente);
        if (it == posicao.end()) {
            it = posicao.insert(t.cliente, grupos.size());
            grupos.append(GrupoPagador{t.cliente, {}});
        }
        grupos[*it].titulos.append(t);
    }
    return grupos;
}

QString EnvioBoletosEmail::preencher(const QString& modelo, const GrupoPagador& grupo, const QString& empresa) {
    QStringList documentos, vencimentos, linhas;
    boleto::Money total;
    for (const TituloRemessa& t : grupo.titulos) {
        documentos << t.documento.trimmed();
        // Due dates are deduplicated as formatted text in first-seen order: three titles sharing
        // two due dates list two dates.
        if (!vencimentos.contains(dataBr(t.dataVecto))) vencimentos << dataBr(t.dataVecto);
        total += t.valor;
        linhas << QStringLiteral("Nº %1, vencimento %2, R$ %3")
                      .arg(t.documento.trimmed(), dataBr(t.dataVecto), QString::fromStdString(t.valor.formatBR()));
    }
    // The name comes from the first title; an empty group leaves {nome} blank.
    const QString nome = grupo.titulos.isEmpty() ? QString() : grupo.titulos.first().nomeCliente.trimmed();
    const std::pair<QString, QString> campos[] = {
        {QStringLiteral("{nome}"), nome},
        {QStringLiteral("{documento}"), documentos.join(QStringLiteral(", "))},
        {QStringLiteral("{vencimento}"), vencimentos.join(QStringLiteral(", "))},
        {QStringLiteral("{valor}"), QString::fromStdString(total.formatBR())},
        {QStringLiteral("{empresa}"), empresa.trimmed()},
        {QStringLiteral("{titulos}"), linhas.join(QLatin1Char('\n'))},
    };
    // One pass, so a value that holds "{nome}" is not filled again.
    QString saida;
    // At each position every key is tried, ignoring case, so "{NOME}" also matches. A match emits
    // the value and skips past the key; otherwise one character is copied.
    for (int i = 0; i < modelo.size();) {
        bool trocado = false;
        for (const auto& [chave, valor] : campos) {
            if (QStringView(modelo).mid(i).startsWith(chave, Qt::CaseInsensitive)) {
                saida += valor;
                i += chave.size();
                trocado = true;
                break;
            }
        }
        if (!trocado) saida += modelo[i++];
    }
    return saida;
}

Resultado<QVector<LinhaEnvioEmail>> EnvioBoletosEmail::enviar(const Pedido& pedido, const Andamento& andamento,
                                                              const std::function<bool()>& cancelado) const {
    const QVector<GrupoPagador> grupos = agrupar(pedido.titulos);
    if (grupos.isEmpty()) return Falha{QStringLiteral("Nenhum título marcado")};
    if (pedido.internet.host.trimmed().isEmpty())
        return Falha{QStringLiteral("Informe o servidor de e-mail (Smtp) em Parametros, aba Internet.")};
    if (!MimeEmail::enderecoValido(pedido.internet.email.trimmed()))
        return Falha{
            QStringLiteral("Informe um endereço válido em \"Email Contato\" (Parametros, aba Internet): "
                           "é o remetente das mensagens.")};
    // An unreadable password only blocks the run when the server needs authentication.
    if (pedido.internet.senhaIlegivel && pedido.internet.autenticacao)
        return Falha{
            QStringLiteral("A senha do e-mail foi gravada em outra máquina e não pode ser lida aqui. "
                           "Digite-a de novo em Parametros, aba Internet.")};

    DadosCobranca dados;
    // A Falha thrown while reading the account or company is returned as the run's result instead
    // of escaping.
    try {
        Resultado<ContaCobranca> conta = ContasCobranca(dm_).ler(pedido.conta);
        if (!conta) return conta.falha();
        dados.conta = *std::move(conta);
        dados.empresa = LerEmpresaCobranca(dm_);
    } catch (const Falha& f) {
        return f;
    }
    dados.configuracao = pedido.configuracao;
    {
        // This preparation on a throwaway engine only checks that the engine accepts the data;
        // gerarPdf prepares again on each payer's own engine.
        boleto::TBoleto teste;
        if (const Resultado<> pronto = MontagemBoletos(teste, dados, relogio_).preparar(); !pronto)
            return pronto.falha();
    }

    QString pasta = pedido.pastaPdf;
    if (pasta.isEmpty()) {
        // The folder name comes from the injected clock. For example, 3725 seconds into the day
        // give the time part "010205".
        const QDateTime agora(DateBridge::toQDate(relogio_.today()), QTime(0, 0).addSecs(relogio_.secondsOfDay()));
        pasta = QDir(dm_.dataFolder())
                    .filePath(QStringLiteral("Boletos/Email/") + agora.toString(QStringLiteral("yyyy-MM-dd HHmmss")));
    }
    if (!QDir().mkpath(pasta))
        return Falha{
            QStringLiteral("Não foi possível criar a pasta dos boletos %1.").arg(QDir::toNativeSeparators(pasta))};

    // A single SMTP object serves the whole run. The cancel callback lets it interrupt a send that
    // is already in progress.
    EnvioSmtp smtp(pedido.email.servidor(pedido.internet));
    if (cancelado) smtp.setCancelado(cancelado);
    const QString empresa = dados.empresa.nome_empresa;

    QVector<LinhaEnvioEmail> log;
    QString servidorFora;  // set when the server cannot be used: the rest is not sent
    bool foiCancelado = false;
    for (const GrupoPagador& grupo : grupos) {
        LinhaEnvioEmail linha;
        linha.cliente = grupo.cliente;
        linha.nomeCliente = grupo.titulos.first().nomeCliente.trimmed();
        linha.email = grupo.titulos.first().email.trimmed();
        linha.titulos = grupo.titulos.size();
        // The e-mail field may hold several addresses. If more than one is invalid, the last one
        // found is the one reported.
        const QStringList enderecos = MimeEmail::enderecos(linha.email);
        QString invalido;
        for (const QString& e : enderecos)
            if (!MimeEmail::enderecoValido(e)) invalido = e;

        // Cancellation is polled once per payer. Once set it stays set, so every remaining payer
        // is logged as Cancelado without polling again.
        if (!foiCancelado && cancelado && cancelado()) foiCancelado = true;
        // The order of the checks decides the situation. Cancellation comes first, then a missing
        // or invalid address, then an earlier server failure, and only then the PDF, so no PDF is
        // made for a payer that cannot be sent.
        if (foiCancelado) {
            linha.situacao = Situacao::Cancelado;
            linha.status = QStringLiteral("Não enviado: envio cancelado");
        } else if (enderecos.isEmpty()) {
            linha.situacao = Situacao::SemEndereco;
            linha.status = QStringLiteral("Não enviado: cliente sem e-mail");
        } else if (!invalido.isEmpty()) {
            linha.situacao = Situacao::SemEndereco;
            linha.status = QStringLiteral("Não enviado: e-mail inválido (%1)").arg(invalido);
        } else if (!servidorFora.isEmpty()) {
            linha.situacao = Situacao::NaoEnviado;
            linha.status = QStringLiteral("Não enviado: ") + servidorFora;
        } else if (const PdfPagador pdf = gerarPdf(dados, relogio_, grupo, pasta); pdf.arquivo.isEmpty()) {
            linha.situacao = Situacao::NaoEnviado;
            linha.status = QStringLiteral("Não enviado: ") + pdf.problema;
        } else {
            linha.arquivo = pdf.arquivo;
            linha.titulos = pdf.boletos;
            QFile arquivo(pdf.arquivo);
            MensagemEmail m;
            m.remetente = pedido.internet.email.trimmed();
            m.nomeRemetente = empresa;
            m.destinatarios = enderecos;
            m.nomeDestinatario = linha.nomeCliente;
            m.assunto = preencher(pedido.email.assunto, grupo, empresa);
            m.corpo = preencher(pedido.email.corpo, grupo, empresa);
            if (!arquivo.open(QIODevice::ReadOnly)) {
                linha.situacao = Situacao::NaoEnviado;
                linha.status = QStringLiteral("Não enviado: o PDF não pôde ser lido (%1)").arg(arquivo.errorString());
            } else {
                // The attachment name uses the payer's name as it is, and the whole PDF is read
                // into memory.
                m.anexos = {AnexoEmail{QStringLiteral("Boletos %1.pdf").arg(linha.nomeCliente), arquivo.readAll()}};
                const ResultadoEnvio r = smtp.enviar(m);
                switch (r.tipo) {
                    case ResultadoEnvio::Tipo::Aceita:
                        linha.situacao = Situacao::Enviado;
                        linha.status = QStringLiteral("Enviado");
                        break;
                    case ResultadoEnvio::Tipo::Recusada:
                        linha.situacao = Situacao::Recusado;
                        linha.status = r.mensagem;
                        break;
                    // An interrupted send counts as a cancellation only if the callback reports
                    // true now. Otherwise it is this payer's failure, and the run goes on.
                    case ResultadoEnvio::Tipo::Interrompida:
                        if (cancelado && cancelado()) {
                            foiCancelado = true;
                            linha.situacao = Situacao::Cancelado;
                            linha.status = QStringLiteral("Não enviado: envio cancelado");
                        } else {
                            linha.situacao = Situacao::Falhou;
                            linha.status = QStringLiteral("Não enviado: ") + r.mensagem;
                        }
                        break;
                    case ResultadoEnvio::Tipo::ServidorFora:
                        // Keeping the message sends every following payer into the servidorFora
                        // branch, logged with the same text.
                        servidorFora = r.mensagem;
                        linha.situacao = Situacao::NaoEnviado;
                        linha.status = QStringLiteral("Não enviado: ") + r.mensagem;
                        break;
                }
            }
        }
        log.append(linha);
        // The callback gets the row just appended, the number of payers done and the total number
        // of payers.
        if (andamento) andamento(log.last(), log.size(), grupos.size());
    }
    // The log is returned as a success even when the run was cancelled or the server failed
    // partway.
    return log;
}
