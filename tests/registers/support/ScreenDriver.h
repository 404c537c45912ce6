#pragma once

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

// Small helpers to reach a screen's fields by their names and to act as the
// clerk would.
template <typename T>
T* field(QWidget* screen, const QString& name) {
    T* found = screen->findChild<T*>(name);
    if (!found) QTest::qFail(qPrintable(QStringLiteral("campo não encontrado: ") + name), __FILE__, __LINE__);
    return found;
}

inline void type(QWidget* screen, const QString& name, const QString& text) {
    auto* edit = field<QLineEdit>(screen, name);
    edit->clear();
    QTest::keyClicks(edit, text);
}

// Chooses the entry shown as `shown` in a choice list.
inline void choose(QWidget* screen, const QString& name, const QString& shown) {
    auto* combo = field<QComboBox>(screen, name);
    const int index = combo->findText(shown);
    if (index < 0) QTest::qFail(qPrintable(QStringLiteral("opção não encontrada: ") + shown), __FILE__, __LINE__);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Leaves a field the way a focus change does.
inline void leave(QWidget* screen, const QString& name) {
    emit field<QLineEdit>(screen, name)->editingFinished();
}
