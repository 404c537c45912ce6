#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "collection/BoletoIni.h"
#include "collection/ContaCobranca.h"

class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class TDTM;
class TitulosRetornoModel;

// The "Retorno" tab of the collection screen: the return file of the chosen
// account, the list of the titles it reports matched with the receivables
// database, the settlement run ("Executar ") and the conference report.
class AbaRetorno : public QWidget {
    Q_OBJECT
public:
    // The account chosen on the screen and its settings, asked at each
    // import.
    struct Escolha {
        ContaCobranca conta;
        ConfiguracaoConta configuracao;
    };
    using ContaAtual = std::function<std::optional<Escolha>()>;

    AbaRetorno(TDTM& dm, ContaAtual contaAtual, QWidget* parent = nullptr);
    ~AbaRetorno() override;

    QTableView* grade() const { return grade_; }
    TitulosRetornoModel* modelo() const { return modelo_; }
    QString tituloRelatorio() const { return tituloRelatorio_; }

public slots:
    void escolherArquivo();
    void importar();
    void executar();
    void imprimir();

private:
    void avisa(const QString& texto, bool erro = false);
    void habilitaComandos(bool comLista);

    TDTM& dm_;
    ContaAtual contaAtual_;
    QLineEdit* arquivo_ = nullptr;
    QPushButton* importa_ = nullptr;
    QPushButton* executar_ = nullptr;
    QPushButton* imprimir_ = nullptr;
    QTableView* grade_ = nullptr;
    QMenu* popup_ = nullptr;
    TitulosRetornoModel* modelo_ = nullptr;
    // Of the last import: for the history of the entries and the report.
    QString nomeBanco_;
    QString arquivoLido_;
    QString descricaoConta_;
    QString tituloRelatorio_;
};
