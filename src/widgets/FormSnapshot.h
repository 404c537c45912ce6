#pragma once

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

    bool isEmpty() const { return values_.isEmpty(); }
    bool operator==(const FormSnapshot& other) const = default;

private:
    QStringList values_;
};
