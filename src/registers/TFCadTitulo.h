#pragma once

#include <QHash>
#include <functional>

#include "RegisterScreen.h"
#include "SacadoRepository.h"
#include "TituloRecord.h"
#include "TituloRepository.h"
#include "boleto/Date.h"

class MoneyEdit;
class NullableDateEdit;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RegisterGrid;
class TDTM;
class TituloListModel;

// The title register ("Títulos"): duplicatas, notas promissórias and
// cheques of the company's portfolio (status "A"), each tied to one active
// payer found by its document number.
class TFCadTitulo : public RegisterScreen {
    Q_OBJECT
public:
    // Opens the printed duplicata of a title (its preview lives elsewhere).
    using DuplicataPrinter = std::function<void(QWidget* parent, qint64 codTitulo)>;

    explicit TFCadTitulo(TDTM& dm, QWidget* parent = nullptr, const boleto::Clock& clock = boleto::Clock::system());
    ~TFCadTitulo() override;

    void setDuplicataPrinter(DuplicataPrinter printer) { printDuplicata_ = std::move(printer); }

public slots:
    void salvarNaLista();
    void excluirDaLista();
    void imprimirDuplicatas();

private slots:
    // Leaving "CPF ou CNPJ".
    void edtCPFCNPJExit();
    void tipoChanged();
    void sacadoChosen(int index);
    void documentoTyped(const QString& text);
    void currentTitleChanged();

protected:
    int listedCount() const override;
    QWidget* editArea() const override { return entryArea_; }
    void beginInsert() override;
    void beginEdit() override;
    bool checkBeforeSave() override;
    Resultado<> storeRow() override;
    Resultado<> removeSelected() override;
    void reloadAfterStore() override;
    void reloadAfterDelete() override;
    void reloadAfterConflict() override;
    void modeChanged(Mode mode) override;

private:
    void buildLayout();
    QWidget* buildEntryArea();
    void loadPayers();
    void reloadAndSelectLast();
    void showRecord(const TituloRecord& record);
    TituloRecord typedRecord() const;
    QString tipoTyped() const;
    // Labels and groups for a kind; `editable` enables the groups shown.
    void showGroupsFor(const QString& tipo, bool editable);
    // Every group hidden or disabled, as while browsing after a command.
    void resetGroups();
    // The one active payer that holds the typed document; false after a
    // message (unknown, inactive, more than one, invalid document).
    bool resolvePayer(bool emptyOnFailure);
    bool refuse(QWidget* field, const QString& message);
    // The same number, kind and payer as another title, or a due date before
    // the entry date: saved only when the clerk confirms.
    bool confirmUnusual();
    qint64 selectedKey() const;

    TDTM& dm_;
    const boleto::Clock& clock_;
    TituloRepository titulos_;
    SacadoRepository sacados_;
    TituloListModel* model_;
    TituloRecord record_;
    DuplicataPrinter printDuplicata_;
    QHash<QString, int> payerIndexByDocument_;
    bool checkingDocument_ = false;

    RegisterGrid* grid_;
    QWidget* entryArea_ = nullptr;
    QGroupBox* grpTitulo_;
    QGroupBox* grpSacado_;
    QGroupBox* grpDuplicata_;
    QGroupBox* grpCheque_;
    QComboBox* tipo_;
    QLabel* lblNumero_;
    QLineEdit* numTitulo_;
    NullableDateEdit* dataEntrada_;
    NullableDateEdit* vencimento_;
    MoneyEdit* valor_;
    QLineEdit* cpfCnpj_;
    QComboBox* nomeSacado_;
    QLineEdit* notaFiscal_;
    QLineEdit* banco_;
    QLineEdit* agencia_;
    QLineEdit* conta_;
    QLineEdit* compensacao_;
    QLineEdit* c3_;
    QPushButton* btnSalvarLista_;
    QPushButton* btnExcluirLista_;
    QPushButton* btnDuplicatas_;
};
