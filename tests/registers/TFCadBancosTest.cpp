/*
 * Qt Test cases for the bank-account register screen. Each case runs once per global data row that
 * RegisterTestDatabase::addEngineRows adds. init opens the database and a fresh screen before each
 * case, and cleanup closes everything. Cases drive the screen through its slots, keys and widgets.
 * They check the messages prompter_ recorded and the answers queued in prompter_.answers. They
 * read the bancos table straight back with stored and accounts, so each check compares what the
 * screen did with what reached the table.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "registers/TFCadBancos.h"
#include "support/ScreenDriver.h"
#include "support/ScreenFixture.h"

// QObject comes first among the bases, as moc requires for a Q_OBJECT class.
class TFCadBancosTest : public QObject, private ScreenFixture<TFCadBancos> {
    Q_OBJECT

    QString stored(const QString& column) {
        // value() reads one result, so this compares against the table's single account, the only
        // situation its callers use it in.
        return db_.value(QStringLiteral("SELECT %1 FROM bancos").arg(column)).toString();
    }
    int accounts() { return db_.value(QStringLiteral("SELECT COUNT(*) FROM bancos")).toInt(); }
    void addAccount(const QString& nossoNumero, int sequencial) {
        // The row is inserted in SQL, behind the screen's back. The screen is then reopened so it
        // loads the new row.
        db_.exec(QStringLiteral("INSERT INTO bancos (cod_banco, nome_banco, "
                                "status, nosso_numero, sequencial) "
                                "VALUES ('341', 'ITAU', 'A', '%1', %2)")
                     .arg(nossoNumero)
                     .arg(sequencial));
        openScreen();
    }

private slots:
    // As global data, these rows make every test function run once per engine.
    void initTestCase_data() { RegisterTestDatabase::addEngineRows(); }
    void init() {
        // When the database does not open, no screen is created for this case.
        if (!openDatabase()) return;
        openScreen();
    }
    void cleanup() { closeAll(); }

    void aNewAccountHoldsTheDefaults() {
        screen_->show();
        QVERIFY(QTest::qWaitForWindowActive(screen_.get()));
        // incluir moves focus to cod_banco. Saving with only a code and a name must store every
        // listed default. The four money columns must be zero, and the grid's column 1 must show
        // the name.
        screen_->incluir();
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cod_banco"));
        type(screen_.get(), QStringLiteral("cod_banco"), QStringLiteral("341"));
        field<QLineEdit>(screen_.get(), "nome_banco")->setText(QStringLiteral("Itaú"));
        screen_->salvar();
        QCOMPARE(prompter_.texts(), QStringList{QStringLiteral("Banco Cadastrado com Sucesso!")});
        const QList<QPair<QString, QString>> defaults = {
            {"status", "A"},      {"aceite", "Sim"},      {"sac_avalista", "S"}, {"tipo_avalista", "E"},
            {"cod_cedente", "0"}, {"convenio", "0"},      {"dias_pro", "5"},     {"resp_emissao", "4"},
            {"sequencial", "0"},  {"nome_banco", "Itaú"}, {"cod_banco", "341"}};
        for (const auto& [column, value] : defaults) QCOMPARE(stored(column), value);
        const TDTM& dm = db_.dm();
        for (const char* money : {"juros", "multa", "tarifa", "desconto"})
            QCOMPARE(dm.money(db_.value(QStringLiteral("SELECT %1 FROM bancos").arg(money))), boleto::Money());
        auto* grid = field<QTableView>(screen_.get(), QStringLiteral("grid"));
        QCOMPARE(grid->model()->index(0, 1).data().toString(), QStringLiteral("Itaú"));
    }

    void choiceListsStoreTheirCodes() {
        screen_->incluir();
        type(screen_.get(), QStringLiteral("cod_banco"), QStringLiteral("1"));
        type(screen_.get(), QStringLiteral("nome_banco"), QStringLiteral("BANCO DO BRASIL"));
        choose(screen_.get(), QStringLiteral("sac_avalista"), QStringLiteral("Não"));
        choose(screen_.get(), QStringLiteral("tipo_avalista"), QStringLiteral("Cliente"));
        choose(screen_.get(), QStringLiteral("resp_emissao"), QStringLiteral("Banco Reemite"));
        choose(screen_.get(), QStringLiteral("aceite"), QStringLiteral("Não"));
        // "Espécie Doc" also keeps a code typed by hand.
        field<QComboBox>(screen_.get(), QStringLiteral("esp_doc"))->setEditText(QStringLiteral("XY"));
        type(screen_.get(), QStringLiteral("juros"), QStringLiteral("2,5"));
        type(screen_.get(), QStringLiteral("tarifa"), QStringLiteral("1.234,56"));
        screen_->salvar();
        QCOMPARE(prompter_.texts(), QStringList{QStringLiteral("Banco Cadastrado com Sucesso!")});
        // Choices are stored as codes ("Não" → "N", "Cliente" → "C", "Banco Reemite" → "3"), while
        // aceite keeps the word "Não". Juros 2,5 is raw 25000 (2.5×10000, ten-thousandths), and
        // tarifa 1.234,56 is 123456 cents.
        QCOMPARE(stored("sac_avalista"), QStringLiteral("N"));
        QCOMPARE(stored("tipo_avalista"), QStringLiteral("C"));
        QCOMPARE(stored("resp_emissao"), QStringLiteral("3"));
        QCOMPARE(stored("aceite"), QStringLiteral("Não"));
        QCOMPARE(stored("esp_doc"), QStringLiteral("XY"));
        QCOMPARE(stored("cod_banco"), QStringLiteral("1"));
        QCOMPARE(db_.dm().money(db_.value("SELECT juros FROM bancos")), boleto::Money::fromRaw(25000));
        QCOMPARE(db_.dm().money(db_.value("SELECT tarifa FROM bancos")), boleto::Money::fromCents(123456));
        // Shown again as typed, with two decimals.
        screen_->editar();
        // Editing redisplays the amount with thousands point and two decimals, and turns stored
        // codes back into labels. The hand-typed "XY" survives too.
        QCOMPARE(field<QLineEdit>(screen_.get(), "tarifa")->text(), QStringLiteral("1.234,56"));
        QCOMPARE(field<QComboBox>(screen_.get(), "resp_emissao")->currentText(), QStringLiteral("Banco Reemite"));
        QCOMPARE(field<QComboBox>(screen_.get(), "esp_doc")->currentText(), QStringLiteral("XY"));
    }

    void requiredFields_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focused");
        QTest::newRow("sem código") << ""
                                    << "ITAU"
                                    << "Informe o Código do Banco!"
                                    << "cod_banco";
        QTest::newRow("código com letras") << "Itau"
                                           << "ITAU"
                                           << "O Código do Banco deve ter de 1 a 3 dígitos!"
                                           << "cod_banco";
        QTest::newRow("sem nome") << "341"
                                  << ""
                                  << "Informe o Nome!"
                                  << "nome_banco";
    }
    void requiredFields() {
        QFETCH(QString, codigo);
        QFETCH(QString, nome);
        QFETCH(QString, message);
        QFETCH(QString, focused);
        screen_->show();
        QVERIFY(QTest::qWaitForWindowActive(screen_.get()));
        screen_->incluir();
        // Set as pasted text would arrive, past the digits-only rule.
        field<QLineEdit>(screen_.get(), "cod_banco")->setText(codigo);
        field<QLineEdit>(screen_.get(), "nome_banco")->setText(nome);
        // Through the salvar action, as a toolbar click would go. Each failing row shows exactly
        // one message, focuses the offending field, stays Inserting and stores no row.
        screen_->actions()->salvar()->trigger();
        QCOMPARE(prompter_.texts(), QStringList{message});
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
        QCOMPARE(screen_->mode(), RegisterScreen::Mode::Inserting);
        QCOMPARE(accounts(), 0);
    }

    void typedAmountsAreStoredAsMeant_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<qint64>("raw");  // ten-thousandths; -1: refused
        QTest::addColumn<QString>("refusal");
        // Accepted: 2,5 → 25000; 0,0333 → 333; and 1.234,56, 1234,56 and 1234.56 all → 12345600
        // (1234.56×10000). So a lone dot before two digits reads as a decimal. Refused: a dot
        // after a comma, more than two decimals on desconto, and the ambiguous 1,500.
        QTest::newRow("juros 2,5") << "juros"
                                   << "2,5" << qint64(25000) << "";
        QTest::newRow("multa 1,5") << "multa"
                                   << "1,5" << qint64(15000) << "";
        QTest::newRow("juros 0,0333") << "juros"
                                      << "0,0333" << qint64(333) << "";
        QTest::newRow("tarifa 1.234,56") << "tarifa"
                                         << "1.234,56" << qint64(12345600) << "";
        QTest::newRow("desconto 1234,56") << "desconto"
                                          << "1234,56" << qint64(12345600) << "";
        QTest::newRow("tarifa 1234.56") << "tarifa"
                                        << "1234.56" << qint64(12345600) << "";
        QTest::newRow("tarifa 1,234.56") << "tarifa"
                                         << "1,234.56" << qint64(-1)
                                         << "Tarifa Boleto: em \"1,234.56\" o ponto está no lugar da vírgula; escreva "
                                            "os centavos depois da vírgula, como 1.234,56.";
        QTest::newRow("desconto 2,5055") << "desconto"
                                         << "2,5055" << qint64(-1)
                                         << "Desconto R$: \"2,5055\" tem fração de centavo; use no máximo 2 casas "
                                            "decimais.";
        QTest::newRow("juros 1,500") << "juros"
                                     << "1,500" << qint64(-1)
                                     << "Juros / Mês: \"1,500\" pode ser 1,50 ou 1.500,00; escreva um dos dois.";
    }
    // A new account shows its rates as 0,00; the clerk clicks into one and
    // types, then saves with F6.
    void typedAmountsAreStoredAsMeant() {
        QFETCH(QString, column);
        QFETCH(QString, keys);
        QFETCH(qint64, raw);
        QFETCH(QString, refusal);
        screen_->show();
        QVERIFY(QTest::qWaitForWindowActive(screen_.get()));
        // F2 starts an insert with focus on the code. Return moves focus to the name, which is
        // typed next.
        QTest::keyClick(screen_.get(), Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("341"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ITAU"));
        auto* amount = field<QLineEdit>(screen_.get(), column);
        QCOMPARE(amount->text(), QStringLiteral("0,00"));
        QTest::mouseClick(amount, Qt::LeftButton, Qt::NoModifier, amount->rect().center());
        QTest::keyClicks(amount, keys);
        // Return on the amount runs its check before saving. A refused value stays as typed, with
        // focus back in the field. QTRY waits because the focus comes back after the events are
        // processed.
        QTest::keyClick(amount, Qt::Key_Return);
        QCoreApplication::processEvents();
        if (raw < 0) {
            QCOMPARE(prompter_.texts(), QStringList{refusal});
            QCOMPARE(amount->text(), keys);
            QTRY_COMPARE(QApplication::focusWidget(), amount);
            // Saving refuses it again, and stores nothing.
            prompter_.clear();
            // F6 repeats the same single refusal and stores no row.
            QTest::keyClick(screen_.get(), Qt::Key_F6);
            QCOMPARE(prompter_.texts(), QStringList{refusal});
            QCOMPARE(accounts(), 0);
            return;
        }
        QCOMPARE(prompter_.texts(), QStringList());
        QTest::keyClick(screen_.get(), Qt::Key_F6);
        QCOMPARE(prompter_.texts(), QStringList{QStringLiteral("Banco Cadastrado com Sucesso!")});
        // An accepted value shows no message. F6 saves it, and the stored raw value matches the
        // row's.
        QCOMPARE(db_.dm().money(db_.value(QStringLiteral("SELECT %1 FROM bancos").arg(column))),
                 boleto::Money::fromRaw(raw));
    }

    void leavingAnEditWithChangesAsksFirst_data() {
        QTest::addColumn<WayOut>("way");
        QTest::addColumn<bool>("closes");
        // Esc and F7 cancel the edit and leave the window open. The close box closes the window.
        QTest::newRow("Esc cancela") << WayOut::Esc << false;
        QTest::newRow("F7-Cancelar") << WayOut::Key << false;
        QTest::newRow("botão fechar") << WayOut::CloseBox << true;
    }
    void leavingAnEditWithChangesAsksFirst() {
        QFETCH(WayOut, way);
        QFETCH(bool, closes);
        addAccount(QStringLiteral("1"), 1);
        screen_->show();
        QVERIFY(QTest::qWaitForWindowActive(screen_.get()));
        screen_->incluir();
        // A new row nobody typed into is left without a question.
        leaveBy(screen_.get(), way, Qt::Key_F7);
        QVERIFY(prompter_.shown.isEmpty());
        QCOMPARE(screen_->isVisible(), !closes);
        if (closes) {
            screen_->show();
            QVERIFY(QTest::qWaitForWindowActive(screen_.get()));
        }
        screen_->editar();
        field<QComboBox>(screen_.get(), "resp_emissao")->setCurrentIndex(0);
        leaveBy(screen_.get(), way, Qt::Key_F7);
        // After a combo change, the first way out asks to discard. With no answer queued, the edit
        // stays in Editing.
        QCOMPARE(prompter_.texts(), QStringList{QStringLiteral("Descartar as alterações?")});
        QCOMPARE(screen_->mode(), RegisterScreen::Mode::Editing);
        prompter_.answers = {true};
        leaveBy(screen_.get(), way, Qt::Key_F7);
        QCOMPARE(screen_->isVisible(), !closes);
        // Answering yes returns to Browsing without deleting: the one row remains.
        QCOMPARE(screen_->mode(), RegisterScreen::Mode::Browsing);
        QCOMPARE(accounts(), 1);
    }

    void theListIsSearchedByNameOrNumber() {
        db_.exec(
            QStringLiteral("INSERT INTO bancos (cod_banco, nome_banco, conta, status) VALUES "
                           "('341', 'ITAU', '12345', 'A'), ('237', 'BRADESCO', '777', 'A'), "
                           "('001', 'BANCO DO BRASIL', '4321', 'I')"));
        openScreen();
        screen_->show();
        QVERIFY(QTest::qWaitForWindowActive(screen_.get()));
        auto* grid = field<QTableView>(screen_.get(), QStringLiteral("grid"));
        // "brad" and "banco" match names regardless of case. "432" matches only the account 4321.
        // The inactive BANCO DO BRASIL row is still listed. An empty search brings back all three
        // in insertion order.
        const QList<QPair<QString, QStringList>> searches = {
            {QStringLiteral("brad"), {"BRADESCO"}},
            {QStringLiteral("34"), {"ITAU"}},
            {QStringLiteral("432"), {"BANCO DO BRASIL"}},
            {QStringLiteral("banco"), {"BANCO DO BRASIL"}},
            {QString(), {"ITAU", "BRADESCO", "BANCO DO BRASIL"}},
        };
        for (const auto& [typed, expected] : searches) {
            search(screen_.get(), typed);
            QCOMPARE(columnTexts(grid, 1), expected);
        }
        // Clicking header 0 sorts the codes in ascending order.
        clickHeader(grid, 0);
        QCOMPARE(columnTexts(grid, 0), (QStringList{"001", "237", "341"}));
    }

    // The collection screen raises the counters with plain UPDATEs while the
    // account is open here.
    void aRemittanceRunWhileEditingIsNeverUndone() {
        addAccount(QStringLiteral("100"), 7);
        screen_->editar();
        type(screen_.get(), QStringLiteral("carteira"), QStringLiteral("109"));
        // Another clerk moves the counters from 100/7 to 105/8 after the edit began.
        db_.execAsOtherClerk(QStringLiteral("UPDATE bancos SET nosso_numero = '105', sequencial = 8"));
        screen_->salvar();
        // The first save refuses with one message naming the other user. sequencial stays 8 in the
        // table. The form reloads nosso_numero as 105 but keeps the typed carteira.
        QCOMPARE(prompter_.texts().size(), 1);
        QVERIFY2(prompter_.last().contains(QStringLiteral("alterado por outro usuário")), qPrintable(prompter_.last()));
        QCOMPARE(stored("sequencial"), QStringLiteral("8"));
        QCOMPARE(field<QLineEdit>(screen_.get(), "nosso_numero")->text(), QStringLiteral("105"));
        QCOMPARE(field<QLineEdit>(screen_.get(), "carteira")->text(), QStringLiteral("109"));
        prompter_.clear();
        // The second save stores carteira together with the other clerk's counters.
        screen_->salvar();
        QCOMPARE(prompter_.texts(), QStringList{QStringLiteral("Banco Cadastrado com Sucesso!")});
        QCOMPARE(stored("carteira"), QStringLiteral("109"));
        QCOMPARE(stored("nosso_numero"), QStringLiteral("105"));
        QCOMPARE(stored("sequencial"), QStringLiteral("8"));
    }

    void aFourDigitBankCodeIsRefusedNotCut() {
        screen_->show();
        QVERIFY(QTest::qWaitForWindowActive(screen_.get()));
        QTest::keyClick(screen_.get(), Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3411"));
        // The field keeps all four typed digits rather than cutting them. Saving then refuses with
        // the 1-to-3 digits message, focus on the code, and no row.
        QCOMPARE(field<QLineEdit>(screen_.get(), "cod_banco")->text(), QStringLiteral("3411"));
        type(screen_.get(), QStringLiteral("nome_banco"), QStringLiteral("ITAU"));
        QTest::keyClick(screen_.get(), Qt::Key_F6);
        QCOMPARE(prompter_.texts(), QStringList{QStringLiteral("O Código do Banco deve ter de 1 a 3 dígitos!")});
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cod_banco"));
        QCOMPARE(accounts(), 0);
        // A pasted punctuated number keeps its digits, all of them.
        auto* codigo = field<QLineEdit>(screen_.get(), "cod_banco");
        codigo->setText(QStringLiteral("0-341"));
        // Emitted by hand because setText does not emit textEdited. Non-digits are stripped:
        // "0-341" becomes "0341", all four digits kept.
        emit codigo->textEdited(codigo->text());
        QCOMPARE(codigo->text(), QStringLiteral("0341"));
    }

    void loweringACounterAsksFirst_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("lower");
        // Both values are below the 100 and 7 that addAccount stores.
        QTest::newRow("nosso número") << "nosso_numero"
                                      << "99";
        QTest::newRow("sequencial") << "sequencial"
                                    << "6";
    }
    void loweringACounterAsksFirst() {
        QFETCH(QString, column);
        QFETCH(QString, lower);
        addAccount(QStringLiteral("100"), 7);
        screen_->editar();
        type(screen_.get(), column, lower);
        prompter_.answers = {false};
        // Lowering a counter asks one "confirm" question. Answering false keeps Editing and leaves
        // both counters at 100/7.
        screen_->salvar();
        QCOMPARE(prompter_.shown.size(), 1);
        QCOMPARE(prompter_.shown.first().kind, QStringLiteral("confirm"));
        QCOMPARE(screen_->mode(), RegisterScreen::Mode::Editing);
        QCOMPARE(stored("nosso_numero"), QStringLiteral("100"));
        QCOMPARE(stored("sequencial"), QStringLiteral("7"));
        prompter_.clear();
        prompter_.answers = {true};
        // Answering true saves the lower value. The success message is the last one shown.
        screen_->salvar();
        QCOMPARE(prompter_.last(), QStringLiteral("Banco Cadastrado com Sucesso!"));
        QCOMPARE(stored(column), lower);
    }

    void raisingACounterDoesNotAsk() {
        addAccount(QStringLiteral("100"), 7);
        screen_->editar();
        type(screen_.get(), QStringLiteral("nosso_numero"), QStringLiteral("101"));
        // Raising 100 to 101 saves with only the success message and no question.
        screen_->salvar();
        QCOMPARE(prompter_.texts(), QStringList{QStringLiteral("Banco Cadastrado com Sucesso!")});
        QCOMPARE(stored("nosso_numero"), QStringLiteral("101"));
    }

    void cancelAndDelete() {
        addAccount(QStringLiteral("1"), 1);
        screen_->editar();
        type(screen_.get(), QStringLiteral("nome_banco"), QStringLiteral("OUTRO"));
        prompter_.answers = {true};
        // Cancelling with a change asks, and answering true discards it, so the name stays ITAU.
        screen_->cancelar();
        QCOMPARE(stored("nome_banco"), QStringLiteral("ITAU"));
        prompter_.answers = {false};
        // Answering false keeps the row, and answering true deletes it.
        screen_->excluir();
        QCOMPARE(accounts(), 1);
        prompter_.answers = {true};
        screen_->excluir();
        QCOMPARE(accounts(), 0);
        prompter_.clear();
        screen_->editar();
        // With no rows left, editar and excluir each show their own message and do nothing else.
        screen_->excluir();
        QCOMPARE(prompter_.texts(), (QStringList{QStringLiteral("Não existe Bancos para Editar!"),
                                                 QStringLiteral("Não existe Bancos para Excluir!")}));
    }

    void aFailedStoreIsShownAndKeepsTheRowInEdit() {
        addAccount(QStringLiteral("1"), 1);
        // From here on, writes to bancos fail.
        db_.failWritesTo(QStringLiteral("bancos"));
        screen_->editar();
        type(screen_.get(), QStringLiteral("nome_banco"), QStringLiteral("NOVO NOME"));
        // The failure shows one "error" prompt, stays in Editing, keeps the typed name on screen
        // and leaves the stored name unchanged.
        screen_->salvar();
        QCOMPARE(prompter_.shown.size(), 1);
        QCOMPARE(prompter_.shown.first().kind, QStringLiteral("error"));
        QCOMPARE(screen_->mode(), RegisterScreen::Mode::Editing);
        QCOMPARE(field<QLineEdit>(screen_.get(), "nome_banco")->text(), QStringLiteral("NOVO NOME"));
        QCOMPARE(stored("nome_banco"), QStringLiteral("ITAU"));
    }
};

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TFCadBancosTest)
#include "TFCadBancosTest.moc"
