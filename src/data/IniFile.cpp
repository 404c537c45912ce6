/*
 * Reads and edits single keys of an INI settings file while leaving every other line as it was.
 * load turns the file into a list of lines and notes how it was encoded and whether it had a
 * byte-order mark. findKey walks those lines to find a key and the end of its section. read,
 * contains and keys query that list, and write edits it and saves it back in the encoding it was
 * read in. Every public call loads the file afresh.
 */
#include "data/IniFile.h"

#include <QFile>
#include <QSaveFile>

#include "boleto/Cp1252.h"

namespace {

// A trimmed line that opens with '[' and holds a ']' anywhere; text after the ']' is allowed and
// ignored by sectionName.
bool isSectionLine(const QString& trimmed) {
    return trimmed.startsWith(QLatin1Char('[')) && trimmed.contains(QLatin1Char(']'));
}

// The text between the '[' and the first ']', trimmed: "[ Banco ]x" gives "Banco".
QString sectionName(const QString& trimmed) {
    return trimmed.mid(1, trimmed.indexOf(QLatin1Char(']')) - 1).trimmed();
}

// Section and key names are compared without regard to letter case.
bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

IniFile::Loaded IniFile::load() const {
    Loaded loaded;
    QFile file(path_);
    // A file that cannot be opened gives no lines and exists false, so read falls back and write
    // starts a new file.
    if (!file.open(QIODevice::ReadOnly)) return loaded;
    loaded.exists = true;
    QByteArray bytes = file.readAll();
    // A leading UTF-8 byte-order mark is dropped from the text and remembered, so write can put it
    // back.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        loaded.bom = true;
        bytes.remove(0, 3);
    }
    const std::string_view raw(bytes.constData(), size_t(bytes.size()));
    QString text;
    // Bytes that are not valid UTF-8 are taken as Windows-1252, and cp1252 makes write encode them
    // back the same way.
    if (boleto::isValidUtf8(raw)) {
        text = QString::fromUtf8(bytes);
    } else {
        loaded.cp1252 = true;
        text = QString::fromStdString(boleto::cp1252ToUtf8(raw));
    }
    // CRLF becomes LF before splitting, so no line keeps a trailing \r; a lone \r stays inside its
    // line.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    loaded.lines = text.split(QLatin1Char('\n'));
    // The final line break leaves an empty last element. "a\r\nb\r\n" splits into "a", "b" and "",
    // and dropping the "" keeps write from adding a blank line on each save, since write puts CRLF
    // after every line.
    if (!loaded.lines.isEmpty() && loaded.lines.last().isEmpty()) loaded.lines.removeLast();
    return loaded;
}

// The first matching key line wins and later duplicates are ignored. sectionEnd is set at the
// header that closes the matching section and reset to -1 when that section appears again. It
// therefore marks the end of the last occurrence, or lines.size() when that section runs to the
// end of the file.
int IniFile::findKey(const QStringList& lines, const QString& section, const QString& key, int* sectionEnd) {
    bool inSection = false;
    int found = -1;
    if (sectionEnd) *sectionEnd = -1;
    for (int i = 0; i < lines.size(); ++i) {
        const QString trimmed = lines[i].trimmed();
        if (isSectionLine(trimmed)) {
            if (inSection && sectionEnd && *sectionEnd < 0) *sectionEnd = i;
            inSection = sameName(sectionName(trimmed), section);
            if (inSection && sectionEnd) *sectionEnd = -1;
            continue;
        }
        // Lines outside the section, and comment lines starting with ';', are skipped.
        if (!inSection || trimmed.startsWith(QLatin1Char(';'))) continue;
        const int eq = trimmed.indexOf(QLatin1Char('='));
        // eq > 0 requires a non-empty name before '=', so a line "=x" never matches.
        if (eq > 0 && sameName(trimmed.left(eq).trimmed(), key) && found < 0) found = i;
    }
    if (inSection && sectionEnd && *sectionEnd < 0) *sectionEnd = int(lines.size());
    return found;
}

QString IniFile::read(const QString& section, const QString& key, const QString& fallback) const {
    const Loaded loaded = load();
    const int i = findKey(loaded.lines, section, key, nullptr);
    if (i < 0) return fallback;
    const QString& line = loaded.lines[i];
    // Everything after the first '=' is trimmed and returned, so "Nome = a=b " reads as "a=b";
    // quotes and escapes are not processed.
    return line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
}

bool IniFile::contains(const QString& section, const QString& key) const {
    return findKey(load().lines, section, key, nullptr) >= 0;
}

QStringList IniFile::keys(const QString& section) const {
    QStringList result;
    bool inSection = false;
    // Same scan as findKey but it never stops at a match, so a key present twice in the section is
    // listed twice.
    for (const QString& line : load().lines) {
        const QString trimmed = line.trimmed();
        if (isSectionLine(trimmed)) {
            inSection = sameName(sectionName(trimmed), section);
            continue;
        }
        const int eq = trimmed.indexOf(QLatin1Char('='));
        if (inSection && eq > 0 && !trimmed.startsWith(QLatin1Char(';'))) result << trimmed.left(eq).trimmed();
    }
    return result;
}

Resultado<> IniFile::write(const QString& section, const QString& key, const QString& value) const {
    Loaded loaded = load();
    // Line breaks become blanks so the value stays on one line: "a\r\nb" becomes "a b", with one
    // blank, not two.
    QString clean = value;
    clean.replace(QLatin1String("\r\n"), QLatin1String(" "));
    clean.replace(QLatin1Char('\r'), QLatin1Char(' '));
    clean.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString entry = key + QLatin1Char('=') + clean;

    int sectionEnd = -1;
    const int i = findKey(loaded.lines, section, key, &sectionEnd);
    if (i >= 0) {
        loaded.lines[i] = entry;
    } else if (sectionEnd >= 0) {
        // After the section's last non-blank line, so a blank separator
        // line stays between sections.
        int at = sectionEnd;
        while (at > 0 && loaded.lines[at - 1].trimmed().isEmpty()) --at;
        // Example: with lines "[A]", "x=1", "", "[B]", sectionEnd is 3 and at steps back to 2, so
        // the entry lands after "x=1" and the blank line before "[B]" remains.
        loaded.lines.insert(at, entry);
    } else {
        // A missing section goes at the end of the file, after a blank line unless the file is
        // empty or already ends with one.
        if (!loaded.lines.isEmpty() && !loaded.lines.last().trimmed().isEmpty()) loaded.lines << QString();
        loaded.lines << QLatin1Char('[') + section + QLatin1Char(']') << entry;
    }

    QByteArray bytes;
    // Every line, including the last, is written with CRLF, whatever line endings the file had.
    const QString text = loaded.lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n");
    if (loaded.cp1252) {
        bytes = QByteArray::fromStdString(boleto::utf8ToCp1252(text.toStdString()));
    } else {
        // The byte-order mark is restored only for UTF-8; a Windows-1252 file is written back
        // without one.
        if (loaded.bom) bytes = "\xEF\xBB\xBF";
        bytes += text.toUtf8();
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file as it was.
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return Falha{
            QStringLiteral("Não foi possível gravar o arquivo de configuração %1: %2").arg(path_, file.errorString())};
    return {};
}

// " Conv[1]=A " gives "Conv_1__A": the text is trimmed, then each listed character becomes '_'.
QString IniFile::sanitizedSection(const QString& name) {
    QString clean = name.trimmed();
    for (QChar& c : clean)
        if (c == QLatin1Char('[') || c == QLatin1Char(']') || c == QLatin1Char('=') || c == QLatin1Char('\r') ||
            c == QLatin1Char('\n'))
            c = QLatin1Char('_');
    return clean;
}
