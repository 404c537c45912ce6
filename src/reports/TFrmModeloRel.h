#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "boleto/Date.h"
#include "data/Resultado.h"
#include "print/base/SaidaInterativa.h"
#include "reports/DocumentoModeloRel.h"

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class TDTM;

// The window every listing report shares: a small child window of the main
// window with the report's filters above three buttons. "Imprimir" runs the
// report into the print preview (print, save as PDF); "Salvar CSV" saves
// the same rows as a spreadsheet file; "Cancelar" closes the window, which
// is destroyed on closing. A report derived from it adds its filters to
// Filtros() and builds its document from them in Gerar().
class TFrmModeloRel : public QWidget {
    Q_OBJECT
public:
    // Shows the preview (replaceable so tests can read the document).
    using Visualizador = std::function<void(QWidget* pai, const cobrantex::relatorios::DocumentoRelatorio& documento,
                                            const cobrantex::relatorios::OpcoesVisualizacao& opcoes)>;
    // Asks where to save a file; empty when the user gave up.
    using EscolhaArquivo = std::function<QString(QWidget* pai, const QString& sugerido)>;

    void setVisualizador(Visualizador visualizador) { visualizador_ = std::move(visualizador); }
    void setEscolhaArquivo(EscolhaArquivo escolha) { escolhaArquivo_ = std::move(escolha); }

public slots:
    void Imprimir();
    void SalvarCsv();

protected:
    // `caption` is the window's caption and the report's title line;
    // `nomeArquivo` the name offered for the PDF and CSV files.
    TFrmModeloRel(TDTM& dm, const boleto::Clock& relogio, const QString& caption, const QString& nomeArquivo,
                  QWidget* parent);

    // Where a derived report puts its filters.
    QVBoxLayout* Filtros() const { return filtros_; }
    TDTM& dm() const { return dm_; }
    const boleto::Clock& relogio() const { return relogio_; }

    // Queries the rows of the filters and builds the document.
    virtual Resultado<std::unique_ptr<DocumentoModeloRel>> Gerar(EmpresaRelatorio empresa, const QString& titulo,
                                                                 const QDateTime& emissao) = 0;

private:
    // The document of the current filters; null after a message (database
    // error, no row).
    std::unique_ptr<DocumentoModeloRel> Executar(const QString& semLinhas);
    void Avisar(const QString& texto);

    TDTM& dm_;
    const boleto::Clock& relogio_;
    QString nomeArquivo_;
    QVBoxLayout* filtros_;
    Visualizador visualizador_;
    EscolhaArquivo escolhaArquivo_;
};
