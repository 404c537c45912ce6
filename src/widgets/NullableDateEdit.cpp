/*
 * Implements the empty-able date field on top of CheckedEdit. The date, the problem text and the
 * normalized text are all worked out again from the current text through TypedDate::read, and only
 * the last date announced is kept. Each text change is compared with that last date, and the two
 * change signals fire only when the parsed date differs. The calendar popup is built on first use
 * by calendarWidget() and placed below the field, or above it near the screen's bottom. A date
 * picked there is written back as text and ends the editing.
 */
#include "widgets/NullableDateEdit.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFrame>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QVBoxLayout>

#include "widgets/TypedDate.h"

namespace {

// The one text form the field writes back, in setNullableDate and in normalizedText, so a date set
// from code and a date typed and left look alike.
const QString kShownFormat = QStringLiteral("dd/MM/yyyy");

// A small calendar sheet for the drop-down button.
QIcon calendarIcon(const QPalette& palette) {
    // Draws a 16×16 sheet in the palette's colours: an outlined page, a highlighted header strip
    // and a 3×2 grid of day dots.
    QPixmap sheet(16, 16);
    sheet.fill(Qt::transparent);
    QPainter p(&sheet);
    const QColor ink = palette.color(QPalette::Text);
    p.setPen(ink);
    p.setBrush(palette.color(QPalette::Base));
    p.drawRect(1, 2, 13, 12);
    p.fillRect(2, 3, 12, 3, palette.color(QPalette::Highlight));
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column) p.fillRect(3 + column * 4, 8 + row * 3, 2, 2, ink);
    return QIcon(sheet);
}

}  // namespace

NullableDateEdit::NullableDateEdit(QWidget* parent) : CheckedEdit(parent) {
    // The validator only limits the characters (digits and the three separators) and the length
    // (10). Whether the text is a date is left to TypedDate, so an impossible date can be typed
    // and is reported rather than blocked.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral(R"([0-9/.\-]{0,10})")), this));
    setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    QAction* drop = addAction(calendarIcon(palette()), QLineEdit::TrailingPosition);
    drop->setObjectName(QStringLiteral("abrirCalendario"));
    drop->setToolTip(QStringLiteral("Calendário (Alt+Seta para baixo)"));
    connect(drop, &QAction::triggered, this, &NullableDateEdit::showCalendar);
    // Room for a date with a spare digit, plus about 40 pixels for the trailing calendar action.
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 40);
    connect(this, &QLineEdit::textChanged, this, &NullableDateEdit::textWasChanged);
}

QDate NullableDateEdit::nullableDate() const {
    return TypedDate::read(text()).date;
}

void NullableDateEdit::setNullableDate(const QDate& date) {
    setText(date.isValid() ? date.toString(kShownFormat) : QString());
}

QString NullableDateEdit::problem() const {
    const QString why = TypedDate::read(text()).problem;
    return why.isEmpty() ? QString() : fieldLabel() + QStringLiteral(": ") + why;
}

// Empty both for an empty field and for a text that is no date. A valid date is rewritten in
// kShownFormat, so "5/1/27" becomes "05/01/2027".
QString NullableDateEdit::normalizedText() const {
    const QDate date = nullableDate();
    return date.isValid() ? date.toString(kShownFormat) : QString();
}

void NullableDateEdit::textWasChanged() {
    const QDate date = nullableDate();
    // lastDate_ starts invalid, so typing into an empty field signals nothing until the text first
    // reads as a date. Going from "15/01/27" to "15/01/2027" gives the same date and signals
    // nothing. Going from a valid date to an unreadable text signals an invalid date.
    if (date == lastDate_) return;
    lastDate_ = date;
    emit nullableDateChanged(date);
    emit dateChanged(date);
}

void NullableDateEdit::keyPressEvent(QKeyEvent* event) {
    // Alt+Down is handled here before CheckedEdit sees it; every other key goes to the base class.
    if (event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier)) {
        showCalendar();
        return;
    }
    CheckedEdit::keyPressEvent(event);
}

QCalendarWidget* NullableDateEdit::calendarWidget() {
    // popup_ and calendar_ are created together, so checking popup_ alone is enough. The frame is
    // a child of the field with Qt::Popup, so it closes on a click outside it.
    if (!popup_) {
        popup_ = new QFrame(this, Qt::Popup);
        popup_->setObjectName(QStringLiteral("calendario"));
        popup_->setFrameShape(QFrame::StyledPanel);
        calendar_ = new QCalendarWidget(popup_);
        calendar_->setGridVisible(true);
        auto* layout = new QVBoxLayout(popup_);
        layout->setContentsMargins(1, 1, 1, 1);
        layout->addWidget(calendar_);
        // Both a single click and activation (double click or Enter) choose the date.
        connect(calendar_, &QCalendarWidget::clicked, this, &NullableDateEdit::calendarChose);
        connect(calendar_, &QCalendarWidget::activated, this, &NullableDateEdit::calendarChose);
    }
    return calendar_;
}

void NullableDateEdit::showCalendar() {
    if (isReadOnly() || !isEnabled()) return;
    QCalendarWidget* calendar = calendarWidget();
    const QDate shown = nullableDate().isValid() ? nullableDate() : QDate::currentDate();
    calendar->setSelectedDate(shown);
    // Sizes the popup first, so the width and height used for placing it below are its real ones.
    popup_->adjustSize();
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (const QScreen* s = screen()) {
        const QRect room = s->availableGeometry();
        // If the popup would pass the bottom of the screen's available area, it opens above the
        // field: its top is the field's top minus the popup's height. The x is pulled left so the
        // right edge stays on screen.
        if (at.y() + popup_->height() > room.bottom()) at.setY(mapToGlobal(QPoint(0, 0)).y() - popup_->height());
        at.setX(std::min(at.x(), room.right() - popup_->width()));
    }
    popup_->move(at);
    popup_->show();
    calendar->setFocus();
}

void NullableDateEdit::calendarChose(const QDate& date) {
    // The popup is hidden and focus returns to the field. editingFinished is emitted here because
    // a date set from code does not end the editing the way Enter or leaving the field does.
    popup_->hide();
    setNullableDate(date);
    setFocus(Qt::PopupFocusReason);
    emit editingFinished();
}
