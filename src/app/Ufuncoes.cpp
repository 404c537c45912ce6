/*
 * Helpers shared by screens: settings kept in Cobrantex.ini in the data folder, pictures named by
 * those settings, CPF and CNPJ checks and formatting passed to the boleto engine, an existence
 * query limited to schema names and run through the shared data module, and text padding. Nothing
 * is cached; every settings read or write goes through a new IniFile.
 */
#include "Ufuncoes.h"

#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSqlQuery>

#include "DataFolder.h"
#include "DatabaseConnection.h"
#include "IniFile.h"
#include "Schema.h"
#include "SqlDialect.h"
#include "TDTM.h"
#include "boleto/Documento.h"

namespace {

constexpr auto kSettingsSection = "Hambiente";

IniFile cobrantexIni() {
    return IniFile(DataFolder::filePath(QLatin1String(TDTM::kSettingsFile)));
}

// A setting naming a path that is not an existing file counts as no picture, so callers only have
// to test for empty.
QString logoPath(const QString& chave) {
    const QString path = LerIni(QLatin1String(kSettingsSection), chave);
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

}  // namespace

QString LerIni(const QString& secao, const QString& chave) {
    return cobrantexIni().read(secao, chave);
}

bool GravaIni(const QString& secao, const QString& chave, const QString& valor, QString* erro) {
    return cobrantexIni().write(secao, chave, valor, erro);
}

WebServiceCep ServicoCEP() {
    const QString value = LerIni(QLatin1String(kSettingsSection), QStringLiteral("cbWebServicesCep"));
    // The comparison is on exact text, so " 1" or "01" fall through to wsCorreios.
    if (value == QLatin1String("1")) return WebServiceCep::wsRepublicaVirtual;
    if (value == QLatin1String("2")) return WebServiceCep::wsCepLivre;
    if (value == QLatin1String("3")) return WebServiceCep::wsViaCep;
    return WebServiceCep::wsCorreios;
}

void CarregaLogoRelatorio(QImage& imagem) {
    const QString path = logoPath(QStringLiteral("LOGO"));
    imagem = path.isEmpty() ? QImage() : QImage(path);
}

void CarregaImagem(QLabel* imagem, const QString& chave) {
    imagem->clear();
    const QString path = logoPath(chave);
    if (!path.isEmpty()) {
        const QPixmap picture(path);
        // A file that exists but does not load as a picture leaves the label cleared.
        if (!picture.isNull()) {
            imagem->setScaledContents(true);
            imagem->setPixmap(picture);
        }
    }
    imagem->repaint();
}

bool ValidaCPF(const QString& texto) {
    return boleto::validaCPF(texto.toStdString());
}

bool ValidaCNPJ(const QString& texto) {
    return boleto::validaCNPJ(texto.toStdString());
}

std::optional<bool> GetExists(const QString& tabela, const QString& coluna, const QString& valor, QWidget* parent) {
    const QString unit = QStringLiteral("Unidade: Ufuncoes rotina: GetExists");
    const Column* column = Schema::column(tabela, coluna);
    // Names are looked up in the schema instead of being pasted into the SQL, so only schema
    // tables and columns reach the query text.
    if (!column) {
        TDTM::reportError(parent, QStringLiteral("Error: a coluna %1.%2 não existe.").arg(tabela, coluna) + unit);
        return std::nullopt;
    }
    TDTM& dm = TDTM::instance();
    // Both identifiers come from the schema entry and are quoted by the dialect; only the value is
    // bound as a parameter.
    const QString name = SqlDialect::identifier(QLatin1String(column->name));
    QSqlQuery q = dm.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = :valor")
                                 .arg(name, SqlDialect::identifier(QString::fromLatin1(Schema::table(tabela)->name))));
    q.bindValue(QStringLiteral(":valor"), valor);
    if (!q.exec()) {
        TDTM::reportError(parent, QStringLiteral("Error: ") + DatabaseConnection::describe(q.lastError()) + unit);
        return std::nullopt;
    }
    // One matching row is enough; next() answers true without reading further.
    return q.next();
}

QString CompletaDireita(const QString& texto, int largura) {
    const QString t = texto.trimmed();
    // The trim comes first, so " ab " with width 4 gives "ab" and two blanks, and a text longer
    // than the width is never cut.
    return t.size() >= largura ? t : t.leftJustified(largura, QLatin1Char(' '));
}

QString CompletaEsquerda(const QString& texto, int largura) {
    const QString t = texto.trimmed();
    return t.size() >= largura ? t : t.rightJustified(largura, QLatin1Char(' '));
}

QString ZerosEsquerda(const QString& texto, int largura) {
    const QString t = texto.trimmed();
    if (t.size() >= largura) return t;
    // The padding is capped at 50 zeros: "7" with width 60 gives 50 zeros then 7, 51 characters in
    // all.
    return QString(std::min<qsizetype>(largura - t.size(), 50), QLatin1Char('0')) + t;
}

QString Replicar(const QString& texto, int vezes) {
    return vezes <= 0 ? QString() : texto.repeated(vezes);
}

QString TiraPontuacao(const QString& texto) {
    QString out;
    out.reserve(texto.size());
    // Only these five characters are dropped; blanks and any other separator are kept.
    for (QChar c : texto)
        if (c != QLatin1Char('.') && c != QLatin1Char(',') && c != QLatin1Char('-') && c != QLatin1Char('/') &&
            c != QLatin1Char(':'))
            out += c;
    return out;
}

QString FormataDocumento(const QString& digitos) {
    const QString t = digitos.trimmed();
    // Blank or empty text stops here, so the engine is never asked to format it.
    if (t.isEmpty()) return {};
    return QString::fromStdString(boleto::formataDocumento(t.toStdString()));
}
