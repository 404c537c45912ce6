#pragma once

#include "BancoRecord.h"
#include "BancoRepository.h"
#include "ListEditRegister.h"

class MoneyEdit;
class QComboBox;
class QLineEdit;
class TDTM;

// The bank account register ("Cadastro de Bancos"): the company's collection
// accounts and the conditions and counters the collection screen uses.
class TFCadBancos : public ListEditRegister {
    Q_OBJECT
public:
    explicit TFCadBancos(TDTM& dm, QWidget* parent = nullptr);

protected:
    void beginInsert() override;
    void beginEdit() override;
    bool checkBeforeSave() override;
    Resultado<> storeRow() override;
    Resultado<> removeSelected() override;
    void reloadAfterStore() override;

private:
    QWidget* buildForm();
    void showRecord(const BancoRecord& record);
    // The typed row; absent after a message about a field that holds no
    // valid value.
    std::optional<BancoRecord> typedRecord();
    // Lowering a counter can repeat numbers at the bank: asks first.
    bool confirmCounterDecreases(const BancoRecord& typed);
    bool refuse(QWidget* field, const QString& message);

    BancoRepository repository_;
    BancoRecord record_;

    QLineEdit* codBanco_;
    QLineEdit* nomeBanco_;
    QLineEdit* carteira_;
    QLineEdit* varCat_;
    QComboBox* espDoc_;
    QComboBox* aceite_;
    QComboBox* sacAvalista_;
    QComboBox* tipoAvalista_;
    QLineEdit* codCedente_;
    QLineEdit* convenio_;
    QLineEdit* modalidade_;
    QLineEdit* prefixo_;
    QLineEdit* conta_;
    QLineEdit* dc_;
    QLineEdit* agencia_;
    QLineEdit* dg_;
    QComboBox* respEmissao_;
    MoneyEdit* juros_;
    QLineEdit* diasPro_;
    MoneyEdit* multa_;
    MoneyEdit* tarifa_;
    MoneyEdit* desconto_;
    QLineEdit* sequencial_;
    QLineEdit* nossoNumero_;
};
