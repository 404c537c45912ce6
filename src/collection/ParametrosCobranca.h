#pragma once

#include <QWidget>

#include "collection/BoletoIni.h"
#include "collection/ContaCobranca.h"
#include "data/Resultado.h"

class MoneyEdit;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// The "Parametros" tab of the collection screen: the account's collection
// settings ("Dados Remessa", stored in `bancos`), the layout, instruction and
// folder settings ("Lay-Out", stored in "Boleto.Ini") and the e-mail
// settings ("Internet", shown but not editable here: no command of the
// screen sends e-mail yet). It shows and reads back values; the screen
// stores them.
class ParametrosCobranca : public QWidget {
    Q_OBJECT
public:
    explicit ParametrosCobranca(QWidget* parent = nullptr);

    // The print layouts of the boleto engine, in the order "LayOut" stores.
    static const QStringList& layoutsImpressao();

    void mostrarConta(const ContaCobranca& conta);
    // Fills both instruction lists with the account's bank's list first.
    void mostrarConfiguracao(const ContaCobranca& conta, const ConfiguracaoConta& configuracao);
    void mostrarInternet(const ConfiguracaoInternet& internet);
    // The instruction lists of the bank (before an account is chosen: Itaú's).
    void carregarInstrucoes(const QString& codBanco);

    // The values on screen over `base`; a value that cannot be stored is a
    // failure naming the field, which takes the focus.
    Resultado<ContaCobranca> contaEditada(const ContaCobranca& base);
    Resultado<ConfiguracaoConta> configuracao();
    ConfiguracaoInternet internet() const;
    bool gerarPdf() const;

    QLineEdit* campoSequencial() const { return sequencial_; }
    QLineEdit* campoNossoNumero() const { return nossoNumero_; }

signals:
    void salvar();
    void voltar();

private:
    QWidget* montaDadosRemessa();
    QWidget* montaLayout();
    QWidget* montaInternet();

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

    QComboBox* layout_;
    QComboBox* layRel_;
    QLineEdit* demonstrativo_[3];
    QComboBox* buscaBaixa_;
    QLineEdit* pathRemessa_;
    QLineEdit* pathRetorno_;
    QComboBox* instrucao1_;
    QComboBox* instrucao2_;
    QLineEdit* dirLogo_;
    QComboBox* layoutBoleto_;
    QLineEdit* localPagamento_;
    QCheckBox* gerarPdf_;

    QWidget* internetPagina_;
    QLineEdit* host_;
    QLineEdit* user_;
    QLineEdit* senha_;
    QLineEdit* email_;
    QLineEdit* porta_;
    QCheckBox* autenticacao_;
    QCheckBox* ssl_;
    QCheckBox* enviaEmail_;
    ConfiguracaoInternet internetMostrada_;
    bool senhaEditada_ = false;
};
