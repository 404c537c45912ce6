/*
 * Exercises the application's custom widgets and helpers through Qt Test: the state-code combo,
 * the notes dialog, Enter-as-Tab focus handling, upper-case and digits-only input rules, the
 * clearable date edit and the document check run on leaving a field. Each test builds its widgets
 * on the stack, drives them with real key events or queued clicks, and checks the visible text,
 * focus, signals and return values.
 */
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "support/KeyboardInput.h"
#include "support/ModalCatcher.h"
#include "widgets/DocumentoCheck.h"
#include "widgets/EnterMovesFocus.h"
#include "widgets/EntryRules.h"
#include "widgets/NullableDateEdit.h"
#include "widgets/TDBEstadoCombo.h"
#include "widgets/TfrmObsNota.h"

// Each private slot runs as one test case, in declaration order, under the runner created by
// QTEST_MAIN below.
class WidgetsTest : public QObject {
    Q_OBJECT
private slots:
    // The combo is checked at both ends and one middle position, and against duplicates; a fresh
    // combo must have no selection and must not accept typed text.
    void estadoComboListsTheCodesOnceWithNoSelection() {
        TDBEstadoCombo combo;
        QCOMPARE(combo.count(), 28);
        QCOMPARE(combo.itemText(0), QStringLiteral("AC"));
        QCOMPARE(combo.itemText(8), QStringLiteral("FN"));
        QCOMPARE(combo.itemText(27), QStringLiteral("TO"));
        QStringList items;
        for (int i = 0; i < combo.count(); ++i) items << combo.itemText(i);
        // removeDuplicates returns how many entries it dropped, so 0 means all 28 texts are
        // distinct.
        QCOMPARE(items.removeDuplicates(), 0);
        QCOMPARE(combo.currentIndex(), -1);
        QCOMPARE(combo.estado(), QString());
        QVERIFY(!combo.isEditable());
    }

    void estadoComboSelectsTheStoredCode() {
        TDBEstadoCombo combo;
        QSignalSpy changed(&combo, &TDBEstadoCombo::estadoChanged);
        // Lower-case input must still match, so the stored code comes back upper-cased as "SP".
        combo.setEstado(QStringLiteral("sp"));
        QCOMPARE(combo.estado(), QStringLiteral("SP"));
        QCOMPARE(changed.count(), 1);
        // An unknown code clears the selection instead of keeping the previous "SP".
        combo.setEstado(QStringLiteral("XX"));
        QCOMPARE(combo.currentIndex(), -1);
        QCOMPARE(combo.estado(), QString());
    }

    void obsNotaConfirmsOrCancels() {
        TfrmObsNota dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Observações"));
        dialog.setTexto(QStringLiteral("linha 1\nlinha 2"));
        auto* confirmar = dialog.findChild<QPushButton*>(QStringLiteral("btnConfirmar"));
        auto* cancelar = dialog.findChild<QPushButton*>(QStringLiteral("btnCancelar"));
        QVERIFY(confirmar && cancelar);
        QCOMPARE(confirmar->text(), QStringLiteral("Confirmar"));
        QCOMPARE(cancelar->text(), QStringLiteral("Cancelar"));
        // exec() blocks in its own event loop, so the click is queued with a zero timer to fire
        // inside that loop; clicking before exec would leave it waiting forever.
        QTimer::singleShot(0, confirmar, &QPushButton::click);
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.texto(), QStringLiteral("linha 1\nlinha 2"));
        // The same dialog is reused, showing it can be executed again after being accepted.
        QTimer::singleShot(0, cancelar, &QPushButton::click);
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    }

    void obsNotaKeepsEnterForNewLines() {
        TfrmObsNota dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* memo = dialog.findChild<QPlainTextEdit*>();
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("a"));
        // Return inside the memo must add a line break and leave the dialog open rather than
        // confirm it.
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, QStringLiteral("b"));
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.texto(), QStringLiteral("a\nb"));
    }

    void enterMovesToTheNextFieldButNotInAMemo() {
        QDialog form;
        auto* first = new QLineEdit(&form);
        auto* second = new QLineEdit(&form);
        auto* memo = new QPlainTextEdit(&form);
        auto* layout = new QVBoxLayout(&form);
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(memo);
        EnterMovesFocus::install(&form);
        form.show();
        // Keyboard focus only moves in an active window, so the test waits for activation before
        // typing.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        first->setFocus();
        QSignalSpy finished(first, &QLineEdit::editingFinished);
        QTest::keyClicks(first, QStringLiteral("x"));
        QTest::keyClick(first, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), second);
        // Moving focus must still let the line edit report the end of editing exactly once.
        QCOMPARE(finished.count(), 1);
        // The keypad Enter key must behave like Return.
        QTest::keyClick(second, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(QApplication::focusWidget(), memo);
        // In a multi-line editor Return keeps its normal meaning, so focus stays put.
        QTest::keyClick(memo, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), memo);
        QVERIFY(form.isVisible());
    }

    void upperCaseAndDigitsOnly() {
        QLineEdit name, doc;
        EntryRules::upperCase(&name);
        EntryRules::digitsOnly(&doc, 14);
        typeText(&name, QStringLiteral("rua são joão"));
        QCOMPARE(name.text(), QStringLiteral("RUA SÃO JOÃO"));
        QTest::keyClicks(&doc, QStringLiteral("12a.3-4 5"));
        QCOMPARE(doc.text(), QStringLiteral("12345"));
        doc.clear();
        // insert() fills the field like a paste; emitting textEdited by hand then runs the digits
        // filter the same way a user edit would, stripping dots, slash and dash.
        doc.insert(QStringLiteral("11.222.333/0001-81"));  // a paste
        emit doc.textEdited(doc.text());
        QCOMPARE(doc.text(), QStringLiteral("11222333000181"));
        // The field now holds 14 digits, the limit passed to digitsOnly, so a further digit is
        // refused.
        QTest::keyClicks(&doc, QStringLiteral("9"));
        QCOMPARE(doc.text(), QStringLiteral("11222333000181"));
    }

    void nullableDateStartsEmptyAndCanBeEmptiedAgain() {
        NullableDateEdit edit;
        QVERIFY(edit.isEmpty());
        QVERIFY(!edit.nullableDate().isValid());
        QCOMPARE(edit.text().trimmed(), QString());
        // A leap day is used and must be shown as day/month/year with zero padding.
        edit.setNullableDate(QDate(2024, 2, 29));
        QCOMPARE(edit.nullableDate(), QDate(2024, 2, 29));
        QCOMPARE(edit.text(), QStringLiteral("29/02/2024"));
        edit.selectAll();
        // Selecting everything and deleting it returns the edit to the empty state.
        QTest::keyClick(&edit, Qt::Key_Delete);
        QVERIFY(!edit.nullableDate().isValid());
        edit.setNullableDate(QDate());
        QVERIFY(edit.isEmpty());
    }

    void documentCheckEmptiesTheFieldAndWarns() {
        QDialog form;
        auto* field = new QLineEdit(&form);
        field->setText(QStringLiteral("1122233300018"));
        // The catcher is created before aoSair so it records the message box raised during the
        // call.
        ModalCatcher boxes;
        // A 13-digit value fails, producing one warning and an emptied field.
        QVERIFY(!DocumentoCheck::aoSair(field, &form));
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("CNPJ ou CPF Inválido")});
        QCOMPARE(boxes.icons().value(0), QMessageBox::Warning);
        QCOMPARE(field->text(), QString());
        field->setText(QStringLiteral("52998224725"));
        QVERIFY(DocumentoCheck::aoSair(field, &form));
        QCOMPARE(field->text(), QStringLiteral("52998224725"));
    }
};

// Supplies main(); the generated moc include is needed because the Q_OBJECT class is defined in
// this source file.
QTEST_MAIN(WidgetsTest)
#include "WidgetsTest.moc"
