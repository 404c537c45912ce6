/*
 * Reads and writes the e-mail sending settings in the Internet section of the data folder's ini
 * file, and combines them with the mail account settings into the SMTP server to send through.
 * Subject and body may span lines, so paraLinha escapes them onto one ini line and deLinha, used
 * by ler, undoes that.
 */
#include "collection/ConfiguracaoEmail.h"

#include <QDir>

#include "data/IniFile.h"

namespace {

const QString kInternet = QStringLiteral("Internet");

// One INI line holds the body: "\n" stands for a line break, "\\" for a
// backslash.
QString paraLinha(const QString& texto) {
    // Carriage returns go first, then backslashes are doubled before line breaks become "\n"; the
    // other order would double the backslash just inserted. Example: a\b, a line break and c is
    // stored as a\\b\nc.
    QString s = texto;
    s.remove(QLatin1Char('\r'));
    return s.replace(QLatin1String("\\"), QLatin1String("\\\\")).replace(QLatin1String("\n"), QLatin1String("\\n"));
}

QString deLinha(const QString& linha) {
    QString s;
    // A backslash takes the next character as is, except that "n" gives a line break; a backslash
    // at the very end is kept.
    for (int i = 0; i < linha.size(); ++i) {
        if (linha[i] == QLatin1Char('\\') && i + 1 < linha.size()) {
            s += linha[i + 1] == QLatin1Char('n') ? QLatin1Char('\n') : linha[i + 1];
            ++i;
        } else {
            s += linha[i];
        }
    }
    return s;
}

}  // namespace

int ConfiguracaoEmail::portaPadrao(SegurancaSmtp seguranca) {
    switch (seguranca) {
        case SegurancaSmtp::Nenhuma:
            return 25;
        case SegurancaSmtp::StartTls:
            return 587;
        case SegurancaSmtp::TlsImplicito:
            return 465;
    }
    // Reached only for a value outside the enum's three cases.
    return 587;
}

ConfiguracaoEmail ConfiguracaoEmail::ler(const QString& pastaDados, const ConfiguracaoInternet& internet) {
    const IniFile ini(QDir(pastaDados).filePath(QString::fromLatin1(BoletoIni::kArquivo)));
    ConfiguracaoEmail c;
    bool ok = false;
    const int seguranca = ini.read(kInternet, QStringLiteral("Seguranca")).toInt(&ok);
    // Only 0, 1 and 2 are taken; a missing or other value falls back to the old SSL flag and port.
    if (ok && seguranca >= 0 && seguranca <= 2)
        c.seguranca = static_cast<SegurancaSmtp>(seguranca);
    else
        c.seguranca = internet.ssl && internet.porta.trimmed() == QLatin1String("465") ? SegurancaSmtp::TlsImplicito
                                                                                       : SegurancaSmtp::StartTls;
    // Assunto and Corpo replace the defaults only when the key exists, so an absent key keeps
    // kAssuntoPadrao and kCorpoPadrao.
    if (ini.contains(kInternet, QStringLiteral("Assunto")))
        c.assunto = deLinha(ini.read(kInternet, QStringLiteral("Assunto")));
    if (ini.contains(kInternet, QStringLiteral("Corpo")))
        c.corpo = deLinha(ini.read(kInternet, QStringLiteral("Corpo")));
    const int limite = ini.read(kInternet, QStringLiteral("TempoLimite")).toInt(&ok);
    // Zero, negative or non-numeric values keep the 30-second default.
    if (ok && limite > 0) c.tempoLimite = limite;
    c.autoridades = ini.read(kInternet, QStringLiteral("Autoridades"));
    return c;
}

Resultado<> ConfiguracaoEmail::gravar(const QString& pastaDados) const {
    const IniFile ini(QDir(pastaDados).filePath(QString::fromLatin1(BoletoIni::kArquivo)));
    const std::pair<QString, QString> valores[] = {
        {QStringLiteral("Seguranca"), QString::number(static_cast<int>(seguranca))},
        {QStringLiteral("Assunto"), paraLinha(assunto)},
        {QStringLiteral("Corpo"), paraLinha(corpo)},
        {QStringLiteral("TempoLimite"), QString::number(tempoLimite)},
    };
    // Keys are written in array order; the first failed write is returned and the later keys are
    // not written.
    for (const auto& [chave, valor] : valores)
        if (Resultado<> r = ini.write(kInternet, chave, valor); !r) return r;
    return {};
}

ServidorSmtp ConfiguracaoEmail::servidor(const ConfiguracaoInternet& internet) const {
    ServidorSmtp s;
    s.host = internet.host.trimmed();
    bool ok = false;
    const int porta = internet.porta.trimmed().toInt(&ok);
    // A port that is not a number or is outside 1..65535 falls back to the mode's port; for
    // example, an empty port with TlsImplicito gives 465.
    s.porta = ok && porta > 0 && porta < 65536 ? porta : portaPadrao(seguranca);
    s.seguranca = seguranca;
    s.autenticacao = internet.autenticacao;
    s.usuario = internet.user;
    s.senha = internet.senha;
    s.tempoLimiteSegundos = tempoLimite;
    s.autoridades = autoridades;
    return s;
}
