/*
 * Generates one Quorel batch inside a single database transaction. It reads the company, takes the
 * next batch number and marks each chosen open title as sent, reading it with its payer. It then
 * builds the content in memory, writes a note and then the file, and only then commits. If
 * anything fails before the commit, a scope guard deletes the note and any named file, and the
 * transaction rolls back. concluirInterrompidos handles notes left by a crash: it stores the batch
 * when the counter and the titles still allow it, and otherwise renames the file so it is not
 * sent.
 */
#include "export/GeracaoLoteQuorel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <exception>
#include <optional>

#include "boleto/Documento.h"
#include "boleto/EscritorRemessa.h"
#include "data/DatabaseConnection.h"
#include "data/DateBridge.h"
#include "data/TDTM.h"
#include "data/Transacao.h"
#include "export/ArquivoQuorel.h"
#include "export/TituloExportado.h"

namespace {

// The helpers below leave the generation by throwing a Falha, which gerar()
// catches and returns; the open transaction rolls back as it goes out of
// scope.

QSqlQuery prepara(const TDTM& dm, const QString& sql) {
    // A failed prepare shows up in lastError. Turning it into a Falha here lets every caller use
    // the query without checking.
    QSqlQuery q = dm.prepare(sql);
    if (q.lastError().isValid())
        throw Falha{QStringLiteral("Erro ao preparar a geração: ") + DatabaseConnection::describe(q.lastError())};
    return q;
}

void executa(QSqlQuery& q, const QString& oQue) {
    if (!q.exec()) throw Falha{oQue + QStringLiteral(": ") + DatabaseConnection::describe(q.lastError())};
}

struct Empresa {
    int codigo = 0;
    QString cnpj;  // 14 digits
};

// The company row, read fresh inside the transaction. Its document names the
// file, so it must be a CNPJ or a CPF before anything is written; a CPF goes
// into the file as the 14 digits the format expects, zeros on the left.
Empresa leEmpresa(const TDTM& db) {
    // Takes the row with the lowest codigo. gravaLoteInterrompido updates the same row through
    // MIN(codigo), so both use one counter.
    QSqlQuery q = prepara(db, QStringLiteral("SELECT codigo, cnpj_empresa FROM parametros ORDER BY codigo LIMIT 1"));
    executa(q, QStringLiteral("Erro ao ler os dados da empresa"));
    if (!q.next())
        throw Falha{QStringLiteral(
            "Os dados da empresa não foram cadastrados. Informe-os em Configurações antes de gerar o arquivo.")};
    const QString cnpj = q.value(1).toString();
    const QString digitos = QString::fromStdString(boleto::somenteDigitos(cnpj.toStdString()));
    // Only digits count, so a CNPJ typed with dots, slash and dash passes. Eleven digits get three
    // zeros on the left to reach 14.
    if (digitos.size() != 14 && digitos.size() != 11)
        throw Falha{QStringLiteral("O CNPJ da empresa em Configurações (\"%1\") deve ter 14 dígitos (ou 11, se for "
                                   "um CPF). Corrija-o antes de gerar o arquivo.")
                        .arg(cnpj)};
    return {q.value(0).toInt(), digitos.rightJustified(14, QLatin1Char('0'))};
}

int proximoLote(const TDTM& db, int codigoEmpresa) {
    // The counter goes up before it is read, inside the caller's transaction. A NULL counter gives
    // batch 1, and a rolled-back generation undoes the increment.
    QSqlQuery sobe = prepara(
        db, QStringLiteral("UPDATE parametros SET sequencial = COALESCE(sequencial, 0) + 1 WHERE codigo = :codigo"));
    sobe.bindValue(QStringLiteral(":codigo"), codigoEmpresa);
    executa(sobe, QStringLiteral("Erro ao numerar o lote"));
    QSqlQuery le = prepara(db, QStringLiteral("SELECT sequencial FROM parametros WHERE codigo = :codigo"));
    le.bindValue(QStringLiteral(":codigo"), codigoEmpresa);
    executa(le, QStringLiteral("Erro ao numerar o lote"));
    if (!le.next()) throw Falha{QStringLiteral("Os dados da empresa não foram encontrados ao numerar o lote.")};
    return le.value(0).toInt();
}

struct Marcacao {
    QVector<TituloExportado> titulos;
    QStringList ignorados;
    QStringList semSacadoUnico;
};

// A row of the join, in the field order of the "Padrão" model.
TituloExportado linhaDoArquivo(const QSqlQuery& le, const TDTM& db, int codigo) {
    TituloExportado t;
    t.codTitulo = codigo;
    QString* const textos[] = {&t.nomeSacado, &t.cpfCnpj, &t.endereco, &t.bairro,    &t.cep,
                               &t.cidade,     &t.estado,  &t.fone,     &t.numTitulo, &t.tipoTitulo};
    int coluna = 0;
    // Columns 0 to 9 of the SELECT in marcaTitulos, in the order of the textos array.
    for (QString* texto : textos) *texto = le.value(coluna++).toString();
    t.dataEntrada = TDTM::date(le.value(10));
    t.vencimento = TDTM::date(le.value(11));
    // A NULL value leaves valorTitulo empty. A non-NULL value the dialect cannot read stops the
    // generation.
    if (!le.value(12).isNull()) {
        t.valorTitulo = db.dialect().money(le.value(12));
        if (!t.valorTitulo)
            throw Falha{QStringLiteral("O valor do título de Seu Número %1 não pôde ser lido.").arg(codigo)};
    }
    // Columns 13 to 17: nota_fiscal, banco, agencia, c3, conta.
    coluna = 13;
    for (QString* texto : {&t.notaFiscal, &t.banco, &t.agencia, &t.c3, &t.conta})
        *texto = le.value(coluna++).toString();
    return t;
}

// Marks each title still open as sent and reads it with its payer. A title
// no longer open is left out and reported; a title that does not join exactly
// one payer stops the generation, since it would be marked and left out of
// the file, or written twice.
Marcacao marcaTitulos(const TDTM& db, const QVector<int>& codigos, int lote, const QDate& hoje,
                      const GeracaoLoteQuorel::Progresso& progresso) {
    // The status = 'A' condition makes the update its own check: one row affected means the title
    // was open and is now marked.
    QSqlQuery marca =
        prepara(db, QStringLiteral("UPDATE titulo SET status = 'E', remessa = :lote, data_remessa = :hoje "
                                   "WHERE cod_titulo = :codigo AND status = 'A'"));
    QSqlQuery le = prepara(
        db, QStringLiteral(
                "SELECT s.nome_sacado, s.cpf_cnpj, s.endereco, s.bairro, s.cep, s.cidade, s.estado, s.fone, "
                "t.num_titulo, t.tipo_titulo, t.data_entrada, t.vencimento, t.valor_titulo, t.nota_fiscal, t.banco, "
                "t.agencia, t.c3, t.conta FROM titulo t JOIN sacado s ON s.cpf_cnpj = t.cpf_cnpj "
                "WHERE t.cod_titulo = :codigo"));
    QSqlQuery numero =
        prepara(db, QStringLiteral("SELECT num_titulo, cpf_cnpj FROM titulo WHERE cod_titulo = :codigo"));
    // Names a title for the reports; a missing row gives the code marked "excluído". It can also
    // hand back the title's CPF/CNPJ for the payer message.
    auto descricao = [&](int codigo, QString* cpfCnpj = nullptr) {
        numero.bindValue(QStringLiteral(":codigo"), codigo);
        executa(numero, QStringLiteral("Erro ao ler o título"));
        if (!numero.next()) return QStringLiteral("Seu Número %1 (excluído)").arg(codigo);
        if (cpfCnpj) *cpfCnpj = numero.value(1).toString();
        const QString texto = QStringLiteral("Nº %1 (Seu Número %2)").arg(numero.value(0).toString()).arg(codigo);
        // finish releases the result so the same prepared query can run again for the next title.
        numero.finish();
        return texto;
    };

    Marcacao m;
    for (int i = 0; i < codigos.size(); ++i) {
        const int codigo = codigos[i];
        marca.bindValue(QStringLiteral(":lote"), lote);
        TDTM::bindDate(marca, QStringLiteral(":hoje"), hoje);
        marca.bindValue(QStringLiteral(":codigo"), codigo);
        executa(marca, QStringLiteral("Erro ao marcar o título de Seu Número %1").arg(codigo));
        // Zero rows means the title is no longer open or no longer exists. It is listed as ignored
        // and the loop goes on.
        if (marca.numRowsAffected() != 1) {
            m.ignorados << descricao(codigo);
        } else {
            le.bindValue(QStringLiteral(":codigo"), codigo);
            executa(le, QStringLiteral("Erro ao ler o título de Seu Número %1").arg(codigo));
            QVector<TituloExportado> linhas;
            while (le.next()) linhas.append(linhaDoArquivo(le, db, codigo));
            le.finish();
            if (linhas.size() == 1) {
                m.titulos.append(linhas.first());
            } else {
                QString cpfCnpj;
                const QString titulo = descricao(codigo, &cpfCnpj);
                m.semSacadoUnico
                    << (linhas.isEmpty()
                            ? QStringLiteral("%1: nenhum sacado com o CPF/CNPJ \"%2\"").arg(titulo, cpfCnpj)
                            : QStringLiteral("%1: %2 sacados com o CPF/CNPJ \"%3\"")
                                  .arg(titulo)
                                  .arg(linhas.size())
                                  .arg(cpfCnpj));
            }
        }
        // Progress counts processed codes, e.g. 3 of 10 after the third. A false answer throws,
        // and the rollback undoes every mark made so far.
        if (progresso && !progresso(i + 1, static_cast<int>(codigos.size())))
            throw Falha::cancelamento(
                QStringLiteral("Geração cancelada. Nenhum título foi marcado e nenhum arquivo foi gerado."));
    }
    return m;
}

// The note kept beside a batch's file from the moment the file gets its
// name until the batch is stored: if the program dies in between, the next
// start finds the note and finishes the batch (concluirInterrompidos).
struct NotaLote {
    int lote = 0;
    QDate data;
    QVector<int> titulos;
};

QString caminhoDaNota(const QString& arquivo) {
    const QFileInfo info(arquivo);
    // "…/Remessa/Remessa<CNPJ>_7.rem" gives "…/Remessa/.Remessa<CNPJ>_7.rem.lote", matching the
    // dot-file pattern concluirInterrompidos lists.
    return info.dir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".lote"));
}

// The file a note belongs to: ".NAME.lote" beside "NAME".
QString arquivoDaNota(const QString& nota) {
    const QFileInfo info(nota);
    QString nome = info.fileName();
    // Drops the leading "." and the five-character ".lote", undoing caminhoDaNota.
    nome.remove(0, 1).chop(5);
    return info.dir().filePath(nome);
}

void gravaNota(const QString& caminho, const NotaLote& nota) {
    QStringList codigos;
    for (int c : nota.titulos) codigos << QString::number(c);
    // Three lines: "lote=7", "data=" with the ISO date, and "titulos=3,5,9".
    const QString texto = QStringLiteral("lote=%1\ndata=%2\ntitulos=%3\n")
                              .arg(nota.lote)
                              .arg(nota.data.toString(Qt::ISODate), codigos.join(QLatin1Char(',')));
    boleto::ArquivoAtomico arquivo(caminho.toStdString());
    arquivo.Escrever(texto.toStdString());
    arquivo.Confirmar();
}

std::optional<NotaLote> leNota(const QString& caminho) {
    QFile f(caminho);
    // An unreadable note, or one over 1 MiB, counts as no note, and concluirInterrompidos then
    // deletes it.
    if (!f.open(QIODevice::ReadOnly) || f.size() > 1 << 20) return std::nullopt;
    NotaLote nota;
    for (const QByteArray& linha : f.readAll().split('\n')) {
        const QString texto = QString::fromUtf8(linha).trimmed();
        // Everything after the first "=". Lines are trimmed, so CR LF endings still parse; unknown
        // lines are ignored.
        const QString valor = texto.section(QLatin1Char('='), 1);
        if (texto.startsWith(QLatin1String("lote=")))
            nota.lote = valor.toInt();
        else if (texto.startsWith(QLatin1String("data=")))
            nota.data = QDate::fromString(valor, Qt::ISODate);
        else if (texto.startsWith(QLatin1String("titulos=")))
            for (const QString& c : valor.split(QLatin1Char(','), Qt::SkipEmptyParts)) nota.titulos << c.toInt();
    }
    // A note needs a positive batch, a valid date and at least one title. The last also keeps
    // loteGravado's IN list from being empty.
    if (nota.lote <= 0 || !nota.data.isValid() || nota.titulos.isEmpty()) return std::nullopt;
    return nota;
}

// Stores a batch whose file was written and named but whose transaction never
// committed: the counter goes to its number and its titles are marked, if the
// counter and the titles are still where they were. False when anything moved.
bool gravaLoteInterrompido(const TDTM& db, const NotaLote& nota) {
    Transacao transacao(db.Conn());
    if (!transacao.started()) return false;
    // Moves the counter only while it stands just below the note's batch: batch 8 needs sequencial
    // 7, batch 1 a NULL or 0. Any batch numbered since then blocks it.
    QSqlQuery sobe = prepara(db, QStringLiteral("UPDATE parametros SET sequencial = :lote WHERE codigo = "
                                                "(SELECT MIN(codigo) FROM parametros) AND "
                                                "COALESCE(sequencial, 0) = :anterior"));
    sobe.bindValue(QStringLiteral(":lote"), nota.lote);
    sobe.bindValue(QStringLiteral(":anterior"), nota.lote - 1);
    executa(sobe, QStringLiteral("Erro ao concluir o lote"));
    // Returning false leaves the transaction uncommitted, so it rolls back with the counter
    // unchanged.
    if (sobe.numRowsAffected() != 1) return false;
    QSqlQuery marca =
        prepara(db, QStringLiteral("UPDATE titulo SET status = 'E', remessa = :lote, data_remessa = :data "
                                   "WHERE cod_titulo = :codigo AND status = 'A'"));
    for (int codigo : nota.titulos) {
        marca.bindValue(QStringLiteral(":lote"), nota.lote);
        TDTM::bindDate(marca, QStringLiteral(":data"), nota.data);
        marca.bindValue(QStringLiteral(":codigo"), codigo);
        executa(marca, QStringLiteral("Erro ao concluir o lote"));
        // Every title of the note must still be open. One that changed status or was deleted
        // refuses the whole batch, and the counter update rolls back too.
        if (marca.numRowsAffected() != 1) return false;
    }
    return bool(transacao.commit());
}

bool loteGravado(const TDTM& db, const NotaLote& nota) {
    QStringList marcadores;
    // One placeholder per title (:t0, :t1, …), since one bound value cannot stand for a list.
    for (int i = 0; i < nota.titulos.size(); ++i) marcadores << QStringLiteral(":t%1").arg(i);
    QSqlQuery q = prepara(db, QStringLiteral("SELECT COUNT(*) FROM titulo WHERE remessa = :lote AND status = 'E' "
                                             "AND cod_titulo IN (%1)")
                                  .arg(marcadores.join(QStringLiteral(", "))));
    q.bindValue(QStringLiteral(":lote"), nota.lote);
    for (int i = 0; i < nota.titulos.size(); ++i) q.bindValue(marcadores.at(i), nota.titulos.at(i));
    executa(q, QStringLiteral("Erro ao conferir um lote interrompido"));
    // One title of the note marked with this batch shows the generation committed, because the
    // marks and the counter were stored in the same transaction.
    return q.next() && q.value(0).toInt() > 0;
}

}  // namespace

Resultado<GeracaoLoteQuorel::LoteGerado> GeracaoLoteQuorel::gerar(QVector<int> codigos, ModeloArquivoQuorel modelo,
                                                                  const Progresso& progresso) const {
    // {5, 3, 5} becomes {3, 5}, so no title is marked or written twice and the file follows code
    // order.
    std::sort(codigos.begin(), codigos.end());
    codigos.erase(std::unique(codigos.begin(), codigos.end()), codigos.end());
    // Returns before any transaction opens, so no number is taken.
    if (codigos.isEmpty()) return Falha{QStringLiteral("Nenhum título marcado")};

    try {
        Transacao transacao(dm_.Conn());
        if (!transacao.started())
            throw Falha{QStringLiteral("Não foi possível iniciar a gravação do lote: ") + transacao.error()};

        // Company, number and marks are all read or written inside the transaction, so any Falha
        // from here on undoes them together.
        const Empresa empresa = leEmpresa(dm_);
        const int lote = proximoLote(dm_, empresa.codigo);
        const QDate hoje = DateBridge::toQDate(relogio_.today());
        Marcacao m = marcaTitulos(dm_, codigos, lote, hoje, progresso);
        // Checked before the empty case, so a payer problem is reported even when no title reached
        // the list.
        if (!m.semSacadoUnico.isEmpty())
            throw Falha{QStringLiteral("Os títulos abaixo não têm um, e só um, sacado cadastrado com o seu CPF/CNPJ. "
                                       "Corrija o cadastro e gere de novo; nenhum título foi marcado e nenhum "
                                       "arquivo foi gerado.\n\n") +
                        m.semSacadoUnico.join(QLatin1Char('\n'))};
        if (m.titulos.isEmpty())
            throw Falha{QStringLiteral("Nenhum dos títulos marcados está mais em aberto; nenhum arquivo foi "
                                       "gerado.\n\n") +
                        m.ignorados.join(QLatin1Char('\n'))};

        // The content is built before any folder or file is touched, so a value the Cnab writer
        // refuses stops the generation with nothing on disk.
        const QByteArray conteudo = ArquivoQuorel::conteudo(modelo, lote, empresa.cnpj, m.titulos);
        const QString pasta = ArquivoQuorel::pasta(modelo, dm_.dataFolder());
        const QString destino = ArquivoQuorel::caminho(modelo, dm_.dataFolder(), empresa.cnpj, lote);
        if (!QDir().mkpath(pasta)) throw Falha{QStringLiteral("Não foi possível criar a pasta %1.").arg(pasta)};
        // An existing file of this name belongs to an earlier batch that
        // Quorel may not have read yet: never overwrite it.
        if (QFileInfo::exists(destino))
            throw Falha{QStringLiteral("Já existe o arquivo %1. Mova-o para outra pasta e gere de novo.").arg(destino)};

        LoteGerado r;
        r.lote = lote;
        r.arquivo = destino;
        r.ignorados = m.ignorados;
        for (const TituloExportado& t : m.titulos) r.exportados.append(t.codTitulo);

        // The file gets its name, complete and on disk, before the batch is
        // stored, so no stored batch is ever without its file. Until the
        // commit a note beside it says which batch it is: a crash in between
        // leaves a named file the next start finishes (concluirInterrompidos).
        const QString nota = caminhoDaNota(destino);
        bool nomeado = false;
        bool gravado = false;
        // Runs on every exit from this scope. Before the commit it deletes the note and, once
        // named, the file. Being declared after the transaction, it runs before the rollback.
        const auto desfaz = qScopeGuard([&] {
            if (gravado) return;
            if (nomeado) QFile::remove(destino);
            QFile::remove(nota);
        });
        // The note is written before the file, so a crash after the file takes its name leaves the
        // note recovery needs. A note whose file never got its name is simply deleted on the next
        // start.
        gravaNota(nota, {lote, hoje, r.exportados});
        {
            boleto::ArquivoAtomico arquivo(destino.toStdString());
            arquivo.Escrever(std::string_view(conteudo.constData(), static_cast<std::size_t>(conteudo.size())));
            // para marks three points: bytes written but not yet named, file named, and batch
            // committed.
            para(Etapa::ArquivoGravado);
            arquivo.Confirmar(false);
            nomeado = true;
        }
        para(Etapa::ArquivoNomeado);
        // If the commit fails after the file was named, the guard deletes the file and the note,
        // so the failed batch leaves neither.
        if (const Resultado<> commit = transacao.commit(); !commit)
            throw Falha{QStringLiteral("Erro ao gravar o lote no banco de dados: ") + commit.mensagem() +
                        QStringLiteral("\nNenhum título foi marcado e o arquivo foi apagado.")};
        // From here the guard keeps the file; only the note goes, since the batch is stored.
        gravado = true;
        para(Etapa::LoteGravado);
        QFile::remove(nota);
        return r;
    } catch (const Falha& falha) {
        return falha;
    } catch (const std::exception& e) {
        // The file writer refuses a value that does not fit its field.
        return Falha{QStringLiteral("Erro ao gerar o arquivo: ") + QString::fromStdString(e.what())};
    }
}

void GeracaoLoteQuorel::para(Etapa etapa) const {
    // The hook is optional; without one each stage simply continues.
    if (parada_) parada_(etapa);
}

Resultado<QStringList> GeracaoLoteQuorel::concluirInterrompidos() const {
    QStringList avisos;
    try {
        // Both models' folders are scanned, since a crash may leave a note under either.
        for (const ModeloArquivoQuorel modelo : {ModeloArquivoQuorel::Padrao, ModeloArquivoQuorel::Cnab}) {
            const QString pasta = ArquivoQuorel::pasta(modelo, dm_.dataFolder());
            if (!QFileInfo(pasta).isDir()) continue;
            const QString extensao =
                modelo == ModeloArquivoQuorel::Cnab ? QStringLiteral(".rem") : QStringLiteral(".csv");
            boleto::ArquivoAtomico::LimparTemporarios(pasta.toStdString(), extensao.toStdString());
            // Notes are dot files, so QDir::Hidden is needed for them to be listed.
            const QStringList notas = QDir(pasta).entryList({QStringLiteral(".*") + extensao + QStringLiteral(".lote")},
                                                            QDir::Files | QDir::Hidden);
            for (const QString& nome : notas) {
                const QString nota = QDir(pasta).filePath(nome);
                const QString arquivo = arquivoDaNota(nota);
                const std::optional<NotaLote> lida = leNota(nota);
                // Killed before the file had its name: nothing was stored.
                if (!lida || !QFileInfo::exists(arquivo)) {
                    QFile::remove(nota);
                    continue;
                }
                // The commit did happen; only the note was left over.
                if (loteGravado(dm_, *lida)) {
                    QFile::remove(nota);
                    continue;
                }
                if (gravaLoteInterrompido(dm_, *lida)) {
                    QFile::remove(nota);
                    avisos << QStringLiteral(
                                  "O lote %1 para o Quorel foi interrompido antes de ser gravado e foi "
                                  "concluído agora: o arquivo %2 estava completo e os seus %3 título(s) "
                                  "foram marcados como enviados.")
                                  .arg(lida->lote)
                                  .arg(QDir::toNativeSeparators(arquivo))
                                  .arg(lida->titulos.size());
                    continue;
                }
                // The counter or the titles moved since: the file stands for
                // no batch and must not be sent.
                const QString posto = arquivo + QStringLiteral(".interrompido");
                QFile::remove(posto);
                QFile::rename(arquivo, posto);
                QFile::remove(nota);
                avisos << QStringLiteral(
                              "O arquivo %1 de um lote interrompido não pôde ser concluído, porque a "
                              "numeração dos lotes ou os títulos mudaram desde então. Ele foi renomeado "
                              "para %2 e não deve ser enviado ao Quorel; gere o lote de novo.")
                              .arg(QDir::toNativeSeparators(arquivo), QDir::toNativeSeparators(posto));
            }
        }
    } catch (const Falha& falha) {
        // A database error stops the scan, and the warnings gathered so far are dropped with it.
        return falha;
    }
    return avisos;
}
