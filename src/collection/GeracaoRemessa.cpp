/*
 * Generates a bank remittance file for the marked titles inside one database transaction. gerar
 * opens the transaction and first raises the account's file sequence, which locks the account. It
 * then re-reads the account and company and checks the expected number and the target file. Next
 * it fills and verifies every title on a fresh engine, gathering all problems. Only if none remain
 * does it compose the file in memory, mark the titles, store the nosso número counter, write a
 * provisional file, commit, and publish the file under its final name. proxima predicts the next
 * number and path without writing anything.
 */
#include "collection/GeracaoRemessa.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <sstream>

#include "boleto/ConferenciaTitulos.h"
#include "boleto/EBoleto.h"
#include "boleto/TBoleto.h"
#include "boleto/VerificacaoRemessa.h"
#include "collection/BancosCobranca.h"
#include "collection/ContasCobranca.h"
#include "collection/MontagemBoletos.h"
#include "collection/NumeradorNossoNumero.h"
#include "data/ArquivoProvisorio.h"
#include "data/DatabaseConnection.h"
#include "data/DateBridge.h"
#include "data/TDTM.h"
#include "data/Transacao.h"

namespace {

// The steps below leave the run by throwing a Falha, which gerar() returns;
// the open transaction rolls back as it goes out of scope.

const QString kNadaGravado = QStringLiteral("Nenhum título foi marcado e nenhum arquivo foi gerado.");

// Titles per UPDATE. PostgreSQL pays a round trip per statement, so it gets
// long ones; Qt's SQLite driver binds the parameters of a statement in time
// growing with the square of their number, so it gets short ones (measured
// on 10,000 titles: 25 a statement costs a third of 400).
int titulosPorComando(const TDTM& dm) {
    return dm.dialect().engine() == SqlDialect::Engine::PostgreSQL ? 500 : 25;
}

// Telling a lock conflict apart from other errors lets the clerk get a wait-and-retry message
// instead of a driver error.
bool outraEstacao(const QSqlError& erro) {
    const QString codigo = erro.nativeErrorCode();
    // SQLite: SQLITE_BUSY / SQLITE_LOCKED; PostgreSQL: lock_not_available.
    return codigo == QLatin1String("5") || codigo == QLatin1String("6") || codigo == QLatin1String("55P03");
}

// Every failed statement throws, and throwing is what rolls the run back. Nothing here returns an
// error code.
void executa(QSqlQuery& q, const QString& oQue) {
    if (q.exec()) return;
    if (outraEstacao(q.lastError()))
        throw Falha{QStringLiteral("Outra estação está gerando uma remessa desta conta (ou gravando no banco de "
                                   "dados) neste momento. Aguarde ela terminar e gere de novo. ") +
                    kNadaGravado};
    throw Falha{oQue + QStringLiteral(": ") + DatabaseConnection::describe(q.lastError())};
}

// Raises the account's file sequence: the run's first write, which locks the
// account row (PostgreSQL) or the database (SQLite) until the end of the run.
void travaConta(const TDTM& dm, int conta) {
    // SET LOCAL lasts only until the transaction ends, so it must run after the transaction
    // starts. A row-lock wait longer than 20 seconds then fails with the lock code that
    // outraEstacao recognises.
    if (dm.dialect().engine() == SqlDialect::Engine::PostgreSQL) {
        // A statement PostgreSQL does not prepare.
        QSqlQuery espera(dm.Conn());
        if (!espera.exec(QStringLiteral("SET LOCAL lock_timeout = '20s'")))
            throw Falha{QStringLiteral("Erro ao preparar a remessa: ") +
                        DatabaseConnection::describe(espera.lastError())};
    }
    // COALESCE makes a null sequencial count as 0, so the first remittance is number 1. No
    // affected row means the account was deleted.
    QSqlQuery q =
        dm.prepare(QStringLiteral("UPDATE bancos SET sequencial = COALESCE(sequencial, 0) + 1 WHERE codigo = :codigo"));
    q.bindValue(QStringLiteral(":codigo"), conta);
    executa(q, QStringLiteral("Erro ao numerar a remessa"));
    if (q.numRowsAffected() != 1)
        throw Falha{QStringLiteral("A conta de cobrança escolhida não existe mais no cadastro de bancos.")};
}

// Reads the first parametros row by codigo; an empty table yields a default Parametros. When a row
// is found, codigo is set to 1 whatever that row's own codigo is.
Parametros leEmpresa(const TDTM& dm) {
    QSqlQuery q =
        dm.prepare(QStringLiteral("SELECT nome_empresa, cnpj_empresa, endereco, numero, bairro, cep, "
                                  "cidade, estado FROM parametros ORDER BY codigo LIMIT 1"));
    executa(q, QStringLiteral("Erro ao ler os dados da empresa"));
    Parametros p;
    if (!q.next()) return p;
    p.codigo = 1;
    // The pointers must stay in the same order as the SELECT's columns, because values are read by
    // position.
    QString* const campos[] = {&p.nome_empresa, &p.cnpj_empresa, &p.endereco, &p.numero,
                               &p.bairro,       &p.cep,          &p.cidade,   &p.estado};
    int coluna = 0;
    for (QString* campo : campos) *campo = q.value(coluna++).toString();
    return p;
}

QString identifica(const TituloRemessa& t) {
    return QStringLiteral("Nº %1 (Seu Número %2)").arg(t.documento.trimmed(), t.seuNumero);
}

// Marks the titles as remitted, a batch of titles per statement. The titles
// are reached through their key (an IN list the database resolves on its
// primary key, whatever its statistics say about the other conditions), and
// each takes its own nosso número and observations from a CASE on that key.
// A title no longer open for a new remittance (taken by another run, sent to
// the factoring firm or deleted since the list was made) stops the run.
void marcaTitulos(const TDTM& dm, const QVector<TituloRemessa>& titulos, const QVector<QString>& nossoNumeros,
                  int numero, const QDate& hoje) {
    const int porComando = titulosPorComando(dm);
    for (int inicio = 0; inicio < titulos.size(); inicio += porComando) {
        // With 60 titles at 25 per statement, the batches are [0,25), [25,50) and [50,60).
        const int fim = std::min<int>(static_cast<int>(titulos.size()), inicio + porComando);
        QString casos;
        QStringList chaves;
        for (int i = inicio; i < fim; ++i) {
            // Positional binding must follow the placeholders' textual order: remessa, date, the
            // nosso_numero CASE pairs, the obs CASE pairs, then the IN keys. A batch of n titles
            // takes 2+5n values, so 25 titles take 127.
            casos += QStringLiteral(" WHEN ? THEN ?");
            chaves << QStringLiteral("?");
        }
        QSqlQuery q =
            dm.prepare(QStringLiteral("UPDATE titulo SET remessa = ?, data_remessa = ?, status = 'R', "
                                      "nosso_numero = CASE cod_titulo%1 END, obs = CASE cod_titulo%1 END "
                                      "WHERE cod_titulo IN (%2) AND COALESCE(remessa, 0) = 0 AND status IN ('A', 'R')")
                           .arg(casos, chaves.join(QStringLiteral(", "))));
        q.addBindValue(numero);
        q.addBindValue(SqlDialect::dateValue(hoje));
        for (int i = inicio; i < fim; ++i) {
            q.addBindValue(titulos[i].titulo);
            q.addBindValue(nossoNumeros[i]);
        }
        for (int i = inicio; i < fim; ++i) {
            q.addBindValue(titulos[i].titulo);
            q.addBindValue(titulos[i].observacoes);
        }
        for (int i = inicio; i < fim; ++i) q.addBindValue(titulos[i].titulo);
        executa(q, QStringLiteral("Erro ao marcar os títulos como remetidos"));
        // The WHERE only matches titles still open, so a full count means every title of the batch
        // was marked.
        if (q.numRowsAffected() == fim - inicio) continue;

        // Which ones were not marked.
        QSqlQuery confere = dm.prepare(QStringLiteral(
            "SELECT cod_titulo FROM titulo WHERE cod_titulo = :codigo AND remessa = :numero AND status = 'R' "
            "AND nosso_numero = :nossoNumero"));
        QStringList fora;
        for (int i = inicio; i < fim; ++i) {
            confere.bindValue(QStringLiteral(":codigo"), titulos[i].titulo);
            confere.bindValue(QStringLiteral(":numero"), numero);
            confere.bindValue(QStringLiteral(":nossoNumero"), nossoNumeros[i]);
            executa(confere, QStringLiteral("Erro ao conferir os títulos"));
            if (!confere.next()) fora << identifica(titulos[i]);
            // finish releases the previous result before the query is re-bound for the next title.
            confere.finish();
        }
        throw Falha{QStringLiteral("Os títulos abaixo não estão mais disponíveis para uma nova remessa: foram "
                                   "incluídos em outra remessa, enviados ao Quorel ou excluídos depois que a lista "
                                   "foi feita. Clique em Visualizar e gere de novo. ") +
                    kNadaGravado + QStringLiteral("\n\n") + fora.join(QLatin1Char('\n'))};
    }
}

void gravaNossoNumero(const TDTM& dm, int conta, const QString& contador) {
    QSqlQuery q = dm.prepare(QStringLiteral("UPDATE bancos SET nosso_numero = :contador WHERE codigo = :codigo"));
    q.bindValue(QStringLiteral(":contador"), contador);
    q.bindValue(QStringLiteral(":codigo"), conta);
    executa(q, QStringLiteral("Erro ao gravar o Nosso Número da conta"));
}

// Builds a single message: the problem count, the nothing-stored notice, then one line per
// problem, prefixed by its title when it has one.
Falha falhaDosProblemas(const QVector<GeracaoRemessa::Problema>& problemas) {
    QStringList linhas;
    for (const GeracaoRemessa::Problema& p : problemas)
        linhas << (p.titulo.isEmpty() ? p.mensagem : QStringLiteral("Título %1: %2").arg(p.titulo, p.mensagem));
    return Falha{QStringLiteral("Erro ao Gerar Remessa\n%1 problema(s) impedem a remessa; corrija-os e gere de "
                                "novo. %2\n\n%3")
                     .arg(problemas.size())
                     .arg(kNadaGravado, linhas.join(QLatin1Char('\n')))};
}

}  // namespace

// The name is the bank's prefix + ddMM + the number + ".REM"; day 05, month 03 and number 12 give
// the prefix followed by "050312.REM".
QString GeracaoRemessa::nomeArquivo(const ContaCobranca& conta, const QDate& dia, int numero) {
    return BancosCobranca::doBanco(conta.cod_banco).prefixoArquivo + dia.toString(QStringLiteral("ddMM")) +
           QString::number(numero) + QStringLiteral(".REM");
}

// The path is trimmed, converted from native separators and must be absolute. It is returned
// cleaned, so "C:\Rem\..\Rem\" becomes "C:/Rem".
Resultado<QString> GeracaoRemessa::pastaRemessa(const ConfiguracaoConta& configuracao) {
    const QString pasta = configuracao.pathRemessa.trimmed();
    if (pasta.isEmpty())
        return Falha{
            QStringLiteral("Informe a pasta dos arquivos de remessa em Parametros, \"Caminho Arquivo "
                           "Remessa\".")};
    const QString caminho = QDir::fromNativeSeparators(pasta);
    if (!QDir::isAbsolutePath(caminho))
        return Falha{QStringLiteral("O \"Caminho Arquivo Remessa\" (%1) não é uma pasta completa desta máquina. "
                                    "Informe-o de novo em Parametros.")
                         .arg(pasta)};
    return QDir::cleanPath(caminho);
}

// Reads without locking. The number is sequencial+1 because gerar increments before it reads, and
// the caller can send it back as numeroEsperado.
Resultado<GeracaoRemessa::Proxima> GeracaoRemessa::proxima(int conta, const ConfiguracaoConta& configuracao) const {
    const Resultado<ContaCobranca> lida = ContasCobranca(dm_).ler(conta);
    if (!lida) return lida.falha();
    const Resultado<QString> pasta = pastaRemessa(configuracao);
    if (!pasta) return pasta.falha();
    // A bank without a layout is refused before the clerk confirms anything.
    boleto::TBoleto motor;
    // DefinirBanco refuses a bank without a remittance layout, so the problem shows before any
    // confirmation.
    if (Resultado<> banco = DefinirBanco(motor, lida->cod_banco); !banco) return banco.falha();
    const int numero = lida->sequencial + 1;
    return Proxima{numero, QDir(*pasta).filePath(nomeArquivo(*lida, DateBridge::toQDate(relogio_.today()), numero))};
}

Resultado<GeracaoRemessa::RemessaGerada> GeracaoRemessa::gerar(const Pedido& pedido, const Progresso& progresso,
                                                               QVector<Problema>* problemas) const {
    // An empty request is refused before any transaction or lock is taken.
    if (pedido.titulos.isEmpty()) return Falha{QStringLiteral("Nenhum título marcado")};
    const QDate hoje = DateBridge::toQDate(relogio_.today());
    try {
        const Resultado<QString> pasta = pastaRemessa(pedido.configuracao);
        if (!pasta) throw pasta.falha();

        Transacao transacao(dm_.Conn());
        if (!transacao.started())
            throw Falha{QStringLiteral("Não foi possível iniciar a gravação da remessa: ") + transacao.error()};
        // This must be the first write, before the account is read. That way the read sees the
        // raised sequencial, and another station's run waits or fails here.
        travaConta(dm_, pedido.conta);

        DadosCobranca dados;
        Resultado<ContaCobranca> conta = ContasCobranca(dm_).ler(pedido.conta);
        if (!conta) throw conta.falha();
        dados.conta = *std::move(conta);
        dados.empresa = leEmpresa(dm_);
        dados.configuracao = pedido.configuracao;
        const int numero = dados.conta.sequencial;
        // If proxima predicted 12 but another station took 12 in the meantime, sequencial is now
        // 13 and the run is refused rather than renumbered silently.
        if (pedido.numeroEsperado && *pedido.numeroEsperado != numero)
            throw Falha{QStringLiteral("A remessa número %1 já foi gerada em outra estação enquanto esta aguardava; a "
                                       "próxima é a %2. Clique em Visualizar e gere de novo. ")
                            .arg(*pedido.numeroEsperado)
                            .arg(numero) +
                        kNadaGravado};

        if (!QDir().mkpath(*pasta))
            throw Falha{
                QStringLiteral("Não foi possível criar a pasta de remessa %1.").arg(QDir::toNativeSeparators(*pasta))};
        const QString nome = nomeArquivo(dados.conta, hoje, numero);
        const QString destino = QDir(*pasta).filePath(nome);
        // An existing file is only overwritten once the clerk has confirmed it through
        // substituirArquivo.
        if (!pedido.substituirArquivo && QFileInfo::exists(destino))
            throw Falha{QStringLiteral("Já existe o arquivo de remessa %1; ele pode já ter sido enviado ao banco. "
                                       "Mova-o para outra pasta ou confirme a substituição. ")
                            .arg(QDir::toNativeSeparators(destino)) +
                        kNadaGravado};

        // A fresh engine: nothing of an earlier run or return reaches this file.
        boleto::TBoleto boleto;
        MontagemBoletos montagem(boleto, dados, relogio_);
        if (Resultado<> preparado = montagem.preparar(); !preparado) throw preparado.falha();
        boleto.setNumeroArquivo(numero);
        boleto.setDataArquivo(relogio_.today());
        boleto.setDirArqRemessa(pasta->toStdString());
        boleto.setNomeArqRemessa(nome.toStdString());

        // The numerator starts from the account's stored counter and is written back only when it
        // advanced.
        Resultado<NumeradorNossoNumero> numerador = NumeradorNossoNumero::daConta(dados.conta);
        if (!numerador) throw numerador.falha();

        // Every title is filled and checked; the problems are collected, not
        // stopped at, so the clerk sees them all at once.
        boleto::VerificacaoRemessa verificacao(boleto, numero);
        RemessaGerada gerada;
        gerada.numero = numero;
        gerada.data = hoje;
        const int total = static_cast<int>(pedido.titulos.size());
        for (int i = 0; i < total; ++i) {
            const TituloRemessa& linha = pedido.titulos[i];
            // Only a new remittance numbers titles that have none. In any other mode the title's
            // stored nosso número is used as it is.
            const bool numerar = pedido.modo == ModoRemessa::Nova && linha.nossoNumero.trimmed().isEmpty();
            const QString nossoNumero = numerar ? numerador->proximo() : linha.nossoNumero;
            // nossoNumeros is indexed in parallel with pedido.titulos, and marcaTitulos relies on
            // that.
            gerada.nossoNumeros.append(nossoNumero);
            const std::string nomeTitulo = identifica(linha).toStdString();
            if (!linha.temSacado) {
                verificacao.Anotar(i, nomeTitulo, "o sacado do título não está cadastrado");
            } else {
                try {
                    verificacao.Verificar(montagem.preencher(linha, nossoNumero, FinalidadeMontagem::Remessa), i);
                } catch (const boleto::EBoleto& e) {
                    verificacao.Anotar(i, nomeTitulo, e.what());
                }
            }
            // A callback that returns false cancels the run. The cancellation Falha rolls
            // everything back, including numbers drawn from the numerator.
            if (progresso && !progresso(i + 1, total))
                throw Falha::cancelamento(QStringLiteral("Geração cancelada. ") + kNadaGravado);
        }
        QVector<Problema> encontrados;
        for (const boleto::ProblemaRemessa& p : verificacao.Concluir()) {
            // The clerk finds a title in the list by its number and Seu Número.
            const QString titulo = p.indice >= 0 && p.indice < total ? identifica(pedido.titulos[p.indice])
                                                                     : QString::fromStdString(p.titulo);
            encontrados.append({p.indice, titulo, QString::fromStdString(p.mensagem)});
        }
        if (!encontrados.isEmpty()) {
            // The problems are also copied out so the screen can point at each title.
            if (problemas) *problemas = encontrados;
            throw falhaDosProblemas(encontrados);
        }

        std::ostringstream composto;
        try {
            // Composing in memory keeps the disk untouched until the file is known to be valid.
            boleto.GerarRemessaStream(numero, composto);
        } catch (const boleto::EBoleto& e) {
            throw Falha{QStringLiteral("Erro ao Gerar Remessa\n") + QString::fromStdString(e.what())};
        }
        const std::string bytes = std::move(composto).str();

        // Titles are marked only for a new remittance. The counter is stored only if the numerator
        // advanced.
        if (pedido.modo == ModoRemessa::Nova) marcaTitulos(dm_, pedido.titulos, gerada.nossoNumeros, numero, hoje);
        if (numerador->avancou()) gravaNossoNumero(dm_, pedido.conta, numerador->paraGravar());

        // A failed write throws before the commit, so the database keeps nothing of the run.
        ArquivoProvisorio arquivo(destino);
        if (Resultado<> gravado = arquivo.gravar(QByteArray::fromStdString(bytes)); !gravado)
            throw Falha{gravado.mensagem() + QLatin1Char(' ') + kNadaGravado};
        // This is the last point to cancel; after the commit the run is stored.
        if (progresso && !progresso(total, total))
            throw Falha::cancelamento(QStringLiteral("Geração cancelada. ") + kNadaGravado);
        if (Resultado<> gravado = transacao.commit(); !gravado)
            throw Falha{QStringLiteral("Erro ao gravar a remessa no banco de dados: ") + gravado.mensagem() +
                        QLatin1Char(' ') + kNadaGravado};

        gerada.arquivo = destino;
        // The file is published only after the commit, so a file with the bank's name exists only
        // for a stored run. A failed publish does not undo the commit.
        if (Resultado<> publicado = arquivo.publicar(pedido.substituirArquivo); !publicado) {
            // The run is stored and the file complete; only its name is
            // missing, so it stays where the clerk can find it.
            arquivo.manter();
            gerada.arquivo = arquivo.temporario();
            gerada.aviso = QStringLiteral(
                               "A remessa %1 foi gravada, mas o arquivo não recebeu o nome %2 (%3). Ele "
                               "está em %4: renomeie-o antes de enviá-lo ao banco.")
                               .arg(numero)
                               .arg(QDir::toNativeSeparators(destino), publicado.mensagem(),
                                    QDir::toNativeSeparators(arquivo.temporario()));
        }
        return gerada;
    } catch (const Falha& falha) {
        // The Falha is returned as the result. Leaving the try block destroys the uncommitted
        // transaction, which rolls it back.
        return falha;
    }
}
