#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;

// What the fields of a form hold at one moment (line edits, drop-downs, text
// boxes, check boxes), to tell later whether the clerk changed anything: a
// screen takes one when a row goes into edit and compares it with the fields
// before it throws the edit away.
class FormSnapshot {
public:
    FormSnapshot() = default;
    static FormSnapshot of(const QWidget* form);

    bool isEmpty() const { return fields_.isEmpty(); }
    bool operator==(const FormSnapshot& other) const = default;

    // Puts back into the form's fields what the clerk had typed (`typed`)
    // wherever it differs from the row as it was first shown (`loaded`),
    // leaving every other field as it is now: after a row was read again
    // because someone else changed it, the clerk's own changes go on top of
    // the row as it is now and nothing typed is lost. Answers the labels of
    // the fields the other change had touched too, whose value the clerk's
    // now replaces on screen.
    static QStringList carryOver(const FormSnapshot& loaded, const FormSnapshot& typed);

private:
    struct Field {
        QPointer<QWidget> widget;
        QString value;
        bool operator==(const Field& other) const { return widget == other.widget && value == other.value; }
    };
    QList<Field> fields_;
};
