#pragma once

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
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

// The texts of one column of a grid, top to bottom.
inline QStringList columnTexts(const QAbstractItemView* grid, int column) {
    QStringList texts;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        texts << grid->model()->index(row, column).data().toString();
    return texts;
}

// Types into a grid's search box as the clerk does and lets the search run.
inline void search(QWidget* screen, const QString& keys) {
    auto* box = field<QLineEdit>(screen, QStringLiteral("busca"));
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, keys);
    if (keys.isEmpty()) QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Return);
}

// Clicks a grid's column header.
inline void clickHeader(QTableView* grid, int column) {
    QHeaderView* header = grid->horizontalHeader();
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, header->height() / 2));
}

// Leaves a field the way a focus change does.
inline void leave(QWidget* screen, const QString& name) {
    emit field<QLineEdit>(screen, name)->editingFinished();
}
