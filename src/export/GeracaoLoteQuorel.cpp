#include "export/GeracaoLoteQuorel.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <exception>

#include "boleto/Documento.h"
#include "data/ArquivoProvisorio.h"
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

// The company row, read fresh inside the transaction. Its CNPJ names the file,
// so it must be 14 digits before anything is written.
Empresa leEmpresa(const TDTM& db) {
    QSqlQuery q = prepara(db, QStringLiteral("SELECT codigo, cnpj_empresa FROM parametros ORDER BY codigo LIMIT 1"));
    executa(q, QStringLiteral("Erro ao ler os dados da empresa"));
    if (!q.next())
        throw Falha{QStringLiteral(
            "Os dados da empresa não foram cadastrados. Informe-os em Configurações antes de gerar o arquivo.")};
    const QString cnpj = q.value(1).toString();
    const QString digitos = QString::fromStdString(boleto::somenteDigitos(cnpj.toStdString()));
    if (digitos.size() != 14)
        throw Falha{QStringLiteral("O CNPJ da empresa em Configurações (\"%1\") deve ter 14 dígitos. "
                                   "Corrija-o antes de gerar o arquivo.")
                        .arg(cnpj)};
    return {q.value(0).toInt(), digitos};
}

int proximoLote(const TDTM& db, int codigoEmpresa) {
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
    for (QString* texto : textos) *texto = le.value(coluna++).toString();
    t.dataEntrada = TDTM::date(le.value(10));
    t.vencimento = TDTM::date(le.value(11));
    if (!le.value(12).isNull()) {
        t.valorTitulo = db.dialect().money(le.value(12));
        if (!t.valorTitulo)
            throw Falha{QStringLiteral("O valor do título de Seu Número %1 não pôde ser lido.").arg(codigo)};
    }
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
    auto descricao = [&](int codigo, QString* cpfCnpj = nullptr) {
        numero.bindValue(QStringLiteral(":codigo"), codigo);
        executa(numero, QStringLiteral("Erro ao ler o título"));
        if (!numero.next()) return QStringLiteral("Seu Número %1 (excluído)").arg(codigo);
        if (cpfCnpj) *cpfCnpj = numero.value(1).toString();
        const QString texto = QStringLiteral("Nº %1 (Seu Número %2)").arg(numero.value(0).toString()).arg(codigo);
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
        if (progresso && !progresso(i + 1, static_cast<int>(codigos.size())))
            throw Falha::cancelamento(
                QStringLiteral("Geração cancelada. Nenhum título foi marcado e nenhum arquivo foi gerado."));
    }
    return m;
}

}  // namespace

Resultado<GeracaoLoteQuorel::LoteGerado> GeracaoLoteQuorel::gerar(QVector<int> codigos, ModeloArquivoQuorel modelo,
                                                                  const Progresso& progresso) const {
    std::sort(codigos.begin(), codigos.end());
    codigos.erase(std::unique(codigos.begin(), codigos.end()), codigos.end());
    if (codigos.isEmpty()) return Falha{QStringLiteral("Nenhum título marcado")};

    try {
        Transacao transacao(dm_.Conn());
        if (!transacao.started())
            throw Falha{QStringLiteral("Não foi possível iniciar a gravação do lote: ") + transacao.error()};

        const Empresa empresa = leEmpresa(dm_);
        const int lote = proximoLote(dm_, empresa.codigo);
        Marcacao m = marcaTitulos(dm_, codigos, lote, DateBridge::toQDate(relogio_.today()), progresso);
        if (!m.semSacadoUnico.isEmpty())
            throw Falha{QStringLiteral("Os títulos abaixo não têm um, e só um, sacado cadastrado com o seu CPF/CNPJ. "
                                       "Corrija o cadastro e gere de novo; nenhum título foi marcado e nenhum "
                                       "arquivo foi gerado.\n\n") +
                        m.semSacadoUnico.join(QLatin1Char('\n'))};
        if (m.titulos.isEmpty())
            throw Falha{QStringLiteral("Nenhum dos títulos marcados está mais em aberto; nenhum arquivo foi "
                                       "gerado.\n\n") +
                        m.ignorados.join(QLatin1Char('\n'))};

        const QByteArray conteudo = ArquivoQuorel::conteudo(modelo, lote, empresa.cnpj, m.titulos);
        const QString pasta = ArquivoQuorel::pasta(modelo, dm_.dataFolder());
        const QString destino = ArquivoQuorel::caminho(modelo, dm_.dataFolder(), empresa.cnpj, lote);
        if (!QDir().mkpath(pasta)) throw Falha{QStringLiteral("Não foi possível criar a pasta %1.").arg(pasta)};
        // An existing file of this name belongs to an earlier batch that
        // Quorel may not have read yet: never overwrite it.
        if (QFileInfo::exists(destino))
            throw Falha{QStringLiteral("Já existe o arquivo %1. Mova-o para outra pasta e gere de novo.").arg(destino)};

        ArquivoProvisorio arquivo(destino);
        if (Resultado<> gravado = arquivo.gravar(conteudo); !gravado) throw gravado.falha();

        if (const Resultado<> gravado = transacao.commit(); !gravado)
            throw Falha{QStringLiteral("Erro ao gravar o lote no banco de dados: ") + gravado.mensagem()};

        LoteGerado r;
        r.lote = lote;
        r.arquivo = destino;
        r.ignorados = m.ignorados;
        for (const TituloExportado& t : m.titulos) r.exportados.append(t.codTitulo);

        if (Resultado<> publicado = arquivo.publicar(false); !publicado) {
            // The batch is stored and its file complete; only the name is
            // missing, so the file is kept where the user can find it.
            arquivo.manter();
            r.arquivo = arquivo.temporario();
            r.aviso = QStringLiteral(
                          "O lote %1 foi gravado, mas o arquivo não pôde receber o nome %2 (%3). "
                          "Ele está em %4: renomeie-o antes de enviá-lo ao Quorel.")
                          .arg(lote)
                          .arg(destino, publicado.mensagem(), arquivo.temporario());
        }
        return r;
    } catch (const Falha& falha) {
        return falha;
    } catch (const std::exception& e) {
        // The file writer refuses a value that does not fit its field.
        return Falha{QStringLiteral("Erro ao gerar o arquivo: ") + QString::fromStdString(e.what())};
    }
}
