/*
 * Drives the date and amount fields with QtTest the way a clerk would: clicking, typing, pressing
 * Enter or Tab. It then checks the stored value, the text shown, where focus goes and any refusal
 * message. Form builds a dialog with the field under test followed by a plain line edit, makes
 * Enter move focus, and collects each inputRefused message instead of showing it. Data-driven
 * tests list accepted and refused inputs. The others cover selection on entering a field, emptying
 * it, the calendar popup, checking a whole form, the keypad decimal key, and FormSnapshot's change
 * detection and carry-over of typed values.
 */
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include "support/ModalCatcher.h"
#include "widgets/EnterMovesFocus.h"
#include "widgets/FormSnapshot.h"
#include "widgets/MoneyEdit.h"
#include "widgets/NullableDateEdit.h"

using boleto::Money;

namespace {

// A form as the screens build them: a labelled field under test, then
// another field, Enter moving between them; refusals are recorded instead of
// shown.
template <typename Field>
class Form : public QDialog {
public:
    // Builds the rows, installs the Enter handler and connects inputRefused before showing, then
    // waits until the window is active so key and focus events reach it.
    explicit Form(const QString& label) {
        auto* layout = new QFormLayout(this);
        field = new Field;
        field->setObjectName(QStringLiteral("campo"));
        layout->addRow(label, field);
        next = new QLineEdit;
        next->setObjectName(QStringLiteral("seguinte"));
        layout->addRow(QStringLiteral("Seguinte"), next);
        EnterMovesFocus::install(this);
        QObject::connect(field, &CheckedEdit::inputRefused, this, [this](const QString& m) { refusals << m; });
        show();
        QVERIFY(QTest::qWaitForWindowActive(this));
    }
    // Clicks into the middle of the field, as a clerk does, and types.
    void clickAndType(const QString& keys) {
        // The click lands inside the text; the tests show the field then selects all of it, so the
        // keys replace what was there.
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
        QTest::keyClicks(field, keys);
    }
    // Enter, then lets the focus settle.
    void enter() {
        // The key goes to whichever widget has focus, and processEvents lets a queued focus change
        // finish before the test looks.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    Field* field;
    QLineEdit* next;
    QStringList refusals;
};

Money cents(qint64 c) {
    return Money::fromCents(c);
}

// Raw value of an amount given in cents, for the raw column of amountTyped_data, which compares in
// Money's raw unit rather than in cents.
qint64 rawCents(qint64 c) {
    return qint64(cents(c).raw());
}

}  // namespace

class TypingTest : public QObject {
    Q_OBJECT
private slots:
    void dateTyped_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QDate>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("refusal");
        const QDate none;
        // Columns: keys typed, date stored (invalid when refused or empty), text left in the
        // field, and the expected refusal, empty for none.
        QTest::newRow("com barras") << "15/01/2027" << QDate(2027, 1, 15) << "15/01/2027"
                                    << "";
        QTest::newRow("sem barras") << "15012027" << QDate(2027, 1, 15) << "15/01/2027"
                                    << "";
        // One-digit day and month and a two-digit year are padded and expanded when shown: 5/1/27
        // becomes 05/01/2027.
        QTest::newRow("d/m/aa") << "5/1/27" << QDate(2027, 1, 5) << "05/01/2027"
                                << "";
        QTest::newRow("ddmmaa") << "050127" << QDate(2027, 1, 5) << "05/01/2027"
                                << "";
        QTest::newRow("pontos") << "5.1.2027" << QDate(2027, 1, 5) << "05/01/2027"
                                << "";
        // A two-digit year is read as 20yy, so 99 gives 2099, not 1999.
        QTest::newRow("aa é 20aa") << "31/12/99" << QDate(2099, 12, 31) << "31/12/2099"
                                   << "";
        QTest::newRow("29 de fevereiro bissexto") << "29/02/2028" << QDate(2028, 2, 29) << "29/02/2028"
                                                  << "";
        // On refusal the text stays as typed and is not reformatted, while the message writes the
        // date with slashes and gives the month's length.
        QTest::newRow("31 de fevereiro") << "31022027" << none << "31022027"
                                         << "Data Vencimento: 31/02/2027 não existe (02/2027 tem 28 dias).";
        QTest::newRow("29 de fevereiro comum") << "29/02/2027" << none << "29/02/2027"
                                               << "Data Vencimento: 29/02/2027 não existe (02/2027 tem 28 dias).";
        QTest::newRow("dia 32") << "32/01/2027" << none << "32/01/2027"
                                << "Data Vencimento: 32/01/2027 não existe (01/2027 tem 31 dias).";
        QTest::newRow("mês 13") << "15/13/2027" << none << "15/13/2027"
                                << "Data Vencimento: 15/13/2027 não existe (o mês vai de 01 a 12).";
        // Two numbers without a year are not read as a date, so the message lists the accepted
        // forms.
        QTest::newRow("sem ano") << "15/01" << none << "15/01"
                                 << "Data Vencimento: \"15/01\" não é uma data. Digite dia, mês e ano, como "
                                    "15/01/2027, 15012027 ou 15/1/27.";
        // A four-digit year outside the accepted range is refused, not read as a two-digit year.
        QTest::newRow("ano 0027") << "15/01/0027" << none << "15/01/0027"
                                  << "Data Vencimento: o ano 0027 está fora dos anos aceitos (1900 a 2099).";
        // Empty input is accepted as no date: nothing is stored and nothing is refused.
        QTest::newRow("vazio") << "" << none << ""
                               << "";
    }
    // Typed into an empty field and left with one Enter.
    void dateTyped() {
        QFETCH(QString, keys);
        QFETCH(QDate, stored);
        QFETCH(QString, shown);
        QFETCH(QString, refusal);
        Form<NullableDateEdit> form(QStringLiteral("Data Vencimento"));
        form.field->setFocus();
        QTest::keyClicks(form.field, keys);
        form.enter();
        QCOMPARE(form.field->nullableDate(), stored);
        QCOMPARE(form.field->text(), shown);
        if (refusal.isEmpty()) {
            QCOMPARE(form.refusals, QStringList());
            // An accepted value lets Enter move focus on to the next field.
            QCOMPARE(QApplication::focusWidget(), form.next);
        } else {
            QCOMPARE(form.refusals, QStringList{refusal});
            QCOMPARE(form.field->problem(), refusal);
            // Back on the field, its text selected: the clerk retypes it.
            QCOMPARE(QApplication::focusWidget(), form.field);
            // The whole text is selected, so the next keys replace it.
            QCOMPARE(form.field->selectedText(), shown);
        }
    }

    void aClickIntoAFilledDateSelectsItSoTypingReplacesIt() {
        Form<NullableDateEdit> form(QStringLiteral("Data Entrada"));
        form.field->setNullableDate(QDate(2026, 10, 10));
        form.next->setFocus();
        // The field holds a date and focus is elsewhere; the click has to select the old text, or
        // the typed digits would mix with it.
        form.clickAndType(QStringLiteral("15012027"));
        form.enter();
        QCOMPARE(form.field->nullableDate(), QDate(2027, 1, 15));
        QCOMPARE(QApplication::focusWidget(), form.next);
        // By Tab (Shift+Tab back) too.
        QTest::keyClick(form.next, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), form.field);
        // Coming back with Shift+Tab selects the text too, so 1/2/27 replaces it and is read as
        // day 1, month 2.
        QTest::keyClicks(form.field, QStringLiteral("1/2/27"));
        form.enter();
        QCOMPARE(form.field->nullableDate(), QDate(2027, 2, 1));
        QCOMPARE(form.refusals, QStringList());
    }

    void aDateFieldIsEmptiedByDeletingItsText() {
        Form<NullableDateEdit> form(QStringLiteral("Data Entrada"));
        form.field->setNullableDate(QDate(2026, 10, 10));
        QSignalSpy changed(form.field, &NullableDateEdit::nullableDateChanged);
        form.next->setFocus();
        // Empty keys make this only a click, which selects the date; Delete then removes the whole
        // selection.
        form.clickAndType(QString());
        QTest::keyClick(form.field, Qt::Key_Delete);
        form.enter();
        QVERIFY(form.field->isEmpty());
        QVERIFY(!form.field->nullableDate().isValid());
        // Emptying the field emits nullableDateChanged exactly once.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(form.refusals, QStringList());
        QCOMPARE(QApplication::focusWidget(), form.next);
    }

    void leavingAnImpossibleDateByClickShowsTheBoxWhenNobodyListens() {
        QDialog form;
        auto* layout = new QFormLayout(&form);
        auto* date = new NullableDateEdit;
        auto* other = new QLineEdit;
        layout->addRow(QStringLiteral("Data Final"), date);
        layout->addRow(QStringLiteral("Outro"), other);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        date->setFocus();
        QTest::keyClicks(date, QStringLiteral("30/02/2027"));
        // Nothing listens to inputRefused here, so the refusal is shown as a message box, which
        // the catcher answers with its default Ok.
        ModalCatcher boxes;
        // Leaving the field by a mouse click checks the text just as Enter does.
        QTest::mouseClick(other, Qt::LeftButton);
        QTRY_COMPARE(boxes.texts(),
                     QStringList{QStringLiteral("Data Final: 30/02/2027 não existe (02/2027 tem 28 dias).")});
        // The window's focus is back on the field (the box took the window's activation with it).
        QTRY_COMPARE(form.focusWidget(), date);
        QCOMPARE(date->text(), QStringLiteral("30/02/2027"));
    }

    void theCalendarOpensOnTodayForAnEmptyFieldAndFillsIt() {
        Form<NullableDateEdit> form(QStringLiteral("Data Entrada"));
        form.field->setFocus();
        // Alt+Down opens the calendar popup, which starts on today for an empty field.
        QTest::keyClick(form.field, Qt::Key_Down, Qt::AltModifier);
        QCalendarWidget* calendar = form.field->calendarWidget();
        QTRY_VERIFY(calendar->isVisible());
        QCOMPARE(calendar->selectedDate(), QDate::currentDate());
        // Emitting activated acts as picking a day: the popup closes and the field takes the date.
        emit calendar->activated(QDate(2027, 3, 4));
        QVERIFY(!calendar->isVisible());
        QCOMPARE(form.field->nullableDate(), QDate(2027, 3, 4));
        QCOMPARE(form.field->text(), QStringLiteral("04/03/2027"));
    }

    void checkAllRefusesTheFirstUnreadableFieldInFocusOrder() {
        QDialog form;
        auto* layout = new QFormLayout(&form);
        auto* entrada = new NullableDateEdit;
        auto* valor = new MoneyEdit;
        auto* vencimento = new NullableDateEdit;
        layout->addRow(QStringLiteral("Entrada"), entrada);
        layout->addRow(QStringLiteral("Valor"), valor);
        layout->addRow(QStringLiteral("Vencimento"), vencimento);
        QStringList refusals;
        // All three fields report into one list, so the test sees which field refuses first and
        // that only one does.
        for (CheckedEdit* e : std::initializer_list<CheckedEdit*>{entrada, valor, vencimento})
            connect(e, &CheckedEdit::inputRefused, &form, [&refusals](const QString& m) { refusals << m; });
        entrada->setText(QStringLiteral("15/01/2027"));
        valor->setText(QStringLiteral("1,500"));
        vencimento->setText(QStringLiteral("31/04/2027"));
        // Valor and Vencimento are both unreadable, yet only Valor, which comes first in focus
        // order, is refused.
        QVERIFY(!CheckedEdit::checkAll(&form));
        QCOMPARE(refusals,
                 QStringList{QStringLiteral("Valor: \"1,500\" pode ser 1,50 ou 1.500,00; escreva um dos dois.")});
        // With a dot, 1.500 is read as fifteen hundred, so the check moves on and refuses the
        // impossible date.
        valor->setText(QStringLiteral("1.500"));
        QVERIFY(!CheckedEdit::checkAll(&form));
        QCOMPARE(refusals.last(), QStringLiteral("Vencimento: 31/04/2027 não existe (04/2027 tem 30 dias)."));
        vencimento->clear();
        // An empty date is acceptable, so the whole form now passes.
        QVERIFY(CheckedEdit::checkAll(&form));
    }

    void amountTyped_data() {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<qint64>("raw");  // ten-thousandths; -1: refused
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("refusal");
        // The shown text is padded to at least two decimals and keeps up to the field's setting:
        // with 4 decimals, 1,5 shows as 1,50 while 0,0333 keeps four.
        QTest::newRow("1,5") << 4 << "1,5" << rawCents(150) << "1,50"
                             << "";
        QTest::newRow("2,5") << 4 << "2,5" << rawCents(250) << "2,50"
                             << "";
        QTest::newRow("1.234,56") << 2 << "1.234,56" << rawCents(123456) << "1.234,56"
                                  << "";
        QTest::newRow("1234,56") << 2 << "1234,56" << rawCents(123456) << "1.234,56"
                                 << "";
        // A dot followed by exactly three digits is a thousands separator, so 1.500 is 1.500,00.
        QTest::newRow("1.500 é mil e quinhentos") << 2 << "1.500" << rawCents(150000) << "1.500,00"
                                                  << "";
        QTest::newRow("taxa 0,0333") << 4 << "0,0333" << qint64(333) << "0,0333"
                                     << "";
        QTest::newRow("negativo") << 2 << "-5" << rawCents(-500) << "-5,00"
                                  << "";
        // When a dot cannot be a thousands separator it is taken as the decimal point: 1500.75
        // reads as 1.500,75.
        QTest::newRow("1500.75: só pode ser ponto decimal") << 2 << "1500.75" << rawCents(150075) << "1.500,75"
                                                            << "";
        QTest::newRow("1234.56: só pode ser ponto decimal") << 2 << "1234.56" << rawCents(123456) << "1.234,56"
                                                            << "";
        QTest::newRow("taxa 0.0333") << 4 << "0.0333" << qint64(333) << "0,0333"
                                     << "";
        // A dot after a comma, or three digits after a dot in an ungrouped number, is refused with
        // a message asking for the comma form.
        QTest::newRow("1,234.56: ponto depois da vírgula")
            << 2 << "1,234.56" << qint64(-1) << "1,234.56"
            << "Valor: em \"1,234.56\" o ponto está no lugar da vírgula; escreva os centavos depois da vírgula, como "
               "1.234,56.";
        QTest::newRow("1234.567: ponto com três casas")
            << 2 << "1234.567" << qint64(-1) << "1234.567"
            << "Valor: em \"1234.567\" o ponto está no lugar da vírgula; escreva os centavos depois da vírgula, como "
               "1.234,56.";
        // A single comma followed by three digits could mean cents or thousands, so it is refused
        // rather than guessed.
        QTest::newRow("1,500 ambíguo") << 2 << "1,500" << qint64(-1) << "1,500"
                                       << "Valor: \"1,500\" pode ser 1,50 ou 1.500,00; escreva um dos dois.";
        // Three decimals exceed the two this field allows; 0,03333 below is refused for going past
        // four.
        QTest::newRow("fração de centavo") << 2 << "1234,567" << qint64(-1) << "1234,567"
                                           << "Valor: \"1234,567\" tem fração de centavo; use no máximo 2 casas "
                                              "decimais.";
        QTest::newRow("cinco casas") << 4 << "0,03333" << qint64(-1) << "0,03333"
                                     << "Valor: \"0,03333\" tem mais de 4 casas decimais.";
        QTest::newRow("duas vírgulas") << 2 << "1,2,3" << qint64(-1) << "1,2,3"
                                       << "Valor: \"1,2,3\" não é um valor; escreva como 1.234,56.";
    }
    // Typed into a field that shows "0,00" (a new bank account's rates), after
    // a click, and left with Enter.
    void amountTyped() {
        QFETCH(int, decimals);
        QFETCH(QString, keys);
        QFETCH(qint64, raw);
        QFETCH(QString, shown);
        QFETCH(QString, refusal);
        Form<MoneyEdit> form(QStringLiteral("Valor"));
        form.field->setDecimals(decimals);
        // A default Money shows as 0,00, the starting text the click has to replace.
        form.field->setMoney(Money());
        QCOMPARE(form.field->text(), QStringLiteral("0,00"));
        form.next->setFocus();
        form.clickAndType(keys);
        form.enter();
        QCOMPARE(form.field->text(), shown);
        if (raw == -1) {
            // A refused amount leaves money() empty and focus on the field.
            QVERIFY(!form.field->money());
            QCOMPARE(form.refusals, QStringList{refusal});
            QCOMPARE(QApplication::focusWidget(), form.field);
        } else {
            // An accepted amount equals its row's raw value, and Enter moves focus on.
            QCOMPARE(form.field->money(), std::optional<Money>(Money::fromRaw(raw)));
            QCOMPARE(form.refusals, QStringList());
            QCOMPARE(QApplication::focusWidget(), form.next);
        }
    }

    void tabbingIntoAnAmountSelectsIt() {
        Form<MoneyEdit> form(QStringLiteral("Juros / Mês"));
        form.field->setMoney(Money());
        form.next->setFocus();
        // Shift+Tab from the next field comes back into the amount with its text selected.
        QTest::keyClick(form.next, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(form.field->selectedText(), QStringLiteral("0,00"));
        QTest::keyClicks(form.field, QStringLiteral("2,5"));
        // money() already reads 2,50 before Enter, so the value follows each key.
        QCOMPARE(form.field->money(), std::optional<Money>(cents(250)));
    }

    void theKeypadDecimalKeyTypesTheComma() {
        Form<MoneyEdit> form(QStringLiteral("Valor"));
        form.field->setFocus();
        QTest::keyClick(form.field, Qt::Key_1, Qt::KeypadModifier);
        // The keypad's decimal key types a comma; Enter then pads the result to two decimals.
        QTest::keyClick(form.field, Qt::Key_Period, Qt::KeypadModifier);
        QTest::keyClick(form.field, Qt::Key_5, Qt::KeypadModifier);
        QCOMPARE(form.field->text(), QStringLiteral("1,5"));
        form.enter();
        QCOMPARE(form.field->text(), QStringLiteral("1,50"));
    }

    void aSnapshotTellsWhetherAFieldChanged() {
        QDialog form;
        auto* layout = new QFormLayout(&form);
        auto* name = new QLineEdit;
        auto* date = new NullableDateEdit;
        name->setObjectName(QStringLiteral("nome"));
        date->setObjectName(QStringLiteral("data"));
        layout->addRow(QStringLiteral("Nome"), name);
        layout->addRow(QStringLiteral("Data"), date);
        name->setText(QStringLiteral("ANA"));
        // A snapshot records the fields' current content, and an unchanged form compares equal to
        // it.
        const FormSnapshot before = FormSnapshot::of(&form);
        QCOMPARE(FormSnapshot::of(&form), before);
        date->setText(QStringLiteral("1"));
        QVERIFY(!(FormSnapshot::of(&form) == before));
        // Clearing the date brings back the state at the snapshot, so the form counts as unchanged
        // again.
        date->clear();
        QCOMPARE(FormSnapshot::of(&form), before);
    }

    // A row read again because someone else changed it: the clerk's changes
    // go back on top, every other field shows the row as it is now, and the
    // fields both changed are named.
    void whatTheClerkTypedIsCarriedOverARowReadAgain() {
        QDialog form;
        auto* layout = new QFormLayout(&form);
        auto* name = new QLineEdit;
        auto* city = new QLineEdit;
        auto* phone = new QLineEdit;
        auto* kind = new QComboBox;
        auto* active = new QCheckBox;
        auto* notes = new QPlainTextEdit;
        auto* due = new NullableDateEdit;
        kind->addItems({QStringLiteral("DUPLICATA"), QStringLiteral("CHEQUE")});
        int i = 0;
        // Each field gets an object name, f0 to f6, and a label, Campo 0: to Campo 6:; the
        // conflict list names a field by its label without the colon.
        for (QWidget* w : std::initializer_list<QWidget*>{name, city, phone, kind, active, notes, due}) {
            w->setObjectName(QStringLiteral("f%1").arg(i));
            layout->addRow(QStringLiteral("Campo %1:").arg(i++), w);
        }
        // Fills the seven fields from a row; column 4 is the tick box, 1 for checked.
        const auto show = [&](const QStringList& row) {
            name->setText(row[0]);
            city->setText(row[1]);
            phone->setText(row[2]);
            kind->setCurrentText(row[3]);
            active->setChecked(row[4] == QLatin1String("1"));
            notes->setPlainText(row[5]);
            due->setText(row[6]);
        };
        // Reads the fields back in the same order and format that show takes.
        const auto shown = [&] {
            return QStringList{name->text(),
                               city->text(),
                               phone->text(),
                               kind->currentText(),
                               active->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
                               notes->toPlainText(),
                               due->text()};
        };
        show({"ANA", "RIO", "1111", "DUPLICATA", "0", "", "15/01/2027"});
        const FormSnapshot loaded = FormSnapshot::of(&form);
        // The clerk changes the phone, the kind, the tick and the notes.
        show({"ANA", "RIO", "2222", "CHEQUE", "1", "ligar antes", "15/01/2027"});
        const FormSnapshot typed = FormSnapshot::of(&form);
        // Meanwhile the other clerk changed the city, the phone and the date.
        show({"ANA", "VITORIA", "3333", "DUPLICATA", "0", "", "20/01/2027"});
        // Trace: the clerk changed fields 2 to 5 and the other clerk changed 1, 2 and 6. Fields 3
        // to 5 take the typed values, 1 and 6 keep the current row, and field 2, changed by both,
        // takes the typed 2222 and is the only one named.
        const QStringList both = FormSnapshot::carryOver(loaded, typed);
        QCOMPARE(shown(), (QStringList{"ANA", "VITORIA", "2222", "CHEQUE", "1", "ligar antes", "20/01/2027"}));
        QCOMPARE(both, QStringList{QStringLiteral("Campo 2")});
    }
};

QTEST_MAIN(TypingTest)
#include "TypingTest.moc"
