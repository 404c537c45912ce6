#pragma once

#include <QAction>
#include <QApplication>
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

// How a clerk leaves a row in edit: Esc, the window's close box, or a
// function key of the screen.
enum class WayOut { Esc, CloseBox, Key };
Q_DECLARE_METATYPE(WayOut)

// Leaves the way given (`key` for WayOut::Key).
inline void leaveBy(QWidget* screen, WayOut way, Qt::Key key = Qt::Key_unknown) {
    switch (way) {
        case WayOut::Esc:
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : screen, Qt::Key_Escape);
            break;
        case WayOut::CloseBox:
            screen->close();
            break;
        case WayOut::Key:
            QTest::keyClick(screen, key);
            break;
    }
}

// Leaves a field the way a focus change does.
inline void leave(QWidget* screen, const QString& name) {
    emit field<QLineEdit>(screen, name)->editingFinished();
}
