#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include "data/Resultado.h"

// A settings file in the INI format, read and written the way the Windows
// INI routines did, which QSettings does not do: section and key names are
// case-insensitive, values are trimmed and taken whole (commas, backslashes
// and quotes are plain characters), and the file keeps its lines, their
// order, its comments and its encoding (UTF-8, or Windows-1252 as older
// installations wrote it) when one key is changed. A new file is UTF-8.
//
// Each call opens, reads or writes, and closes the file; nothing is kept
// between calls, so two windows writing different keys never undo each
// other.
class IniFile {
public:
    explicit IniFile(QString path) : path_(std::move(path)) {}

    const QString& path() const { return path_; }

    // The value of the key, or `fallback` when the file, section or key is
    // missing or unreadable.
    QString read(const QString& section, const QString& key, const QString& fallback = {}) const;
    bool contains(const QString& section, const QString& key) const;
    // The keys of a section in file order.
    QStringList keys(const QString& section) const;

    // Writes the key, creating the file and the section when missing; the
    // file is replaced atomically. Line breaks in the value become blanks.
    // A failure says why the file could not be written.
    Resultado<> write(const QString& section, const QString& key, const QString& value) const;

    // A section name built from stored data (a bank agreement, say) with the
    // characters that would end or break the section line replaced by "_".
    static QString sanitizedSection(const QString& name);

private:
    struct Loaded {
        QStringList lines;
        bool cp1252 = false;
        bool bom = false;
        bool exists = false;
    };
    Loaded load() const;
    // Index of the key's line inside the section, or -1; *sectionEnd gets the
    // index after the section's last line (-1 when the section is missing).
    static int findKey(const QStringList& lines, const QString& section, const QString& key, int* sectionEnd);

    QString path_;
};
