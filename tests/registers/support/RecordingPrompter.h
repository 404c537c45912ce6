#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "registers/RegisterPrompter.h"

// Takes the place of the message boxes in screen tests: keeps every text
// shown and answers each confirmation from a queue (No when it runs dry).
class RecordingPrompter final : public RegisterPrompter {
public:
    struct Shown {
        QString kind;  // "warn", "inform", "error", "confirm"
        QString title;
        QString text;
    };

    void warn(QWidget*, const QString& text) override { shown.append({"warn", {}, text}); }
    void inform(QWidget*, const QString& text) override { shown.append({"inform", {}, text}); }
    void error(QWidget*, const QString& text) override { shown.append({"error", {}, text}); }
    bool confirm(QWidget*, const QString& title, const QString& text) override {
        shown.append({"confirm", title, text});
        return answers.isEmpty() ? false : answers.takeFirst();
    }

    // The texts shown, oldest first.
    QStringList texts() const {
        QStringList out;
        for (const Shown& s : shown) out << s.text;
        return out;
    }
    QString last() const { return shown.isEmpty() ? QString() : shown.last().text; }
    void clear() { shown.clear(); }

    QList<Shown> shown;
    QList<bool> answers;
};
