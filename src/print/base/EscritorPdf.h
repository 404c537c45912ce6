#pragma once

#include <QByteArray>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <memory>
#include <vector>

#include "ArquivoPdf.h"
#include "FontePdf.h"

// The document layer of the PDF output: pages, the resources they share
// (fonts, images, reusable drawings) and the content stream being written.
// Every page and drawing uses one resource dictionary, written at the end.
namespace cobrantex::relatorios::pdf {

class EscritorPdf {
public:
    explicit EscritorPdf(QIODevice& saida);

    // Finishes the current page (if any) and starts one of this size, in
    // points. The page's content starts in millimetres-free base space:
    // points, origin at the top-left corner, y downwards.
    void NovaPagina(QSizeF pontos);
    int Paginas() const { return static_cast<int>(paginas_.size()) + (paginaAberta_ ? 1 : 0); }

    // The stream the drawing goes to: the page, or the drawing being recorded.
    QByteArray& Conteudo() { return gravandoModelo_ ? modelo_ : pagina_; }
    // Counts state changes of the stream, so the paint engine knows when what
    // it emitted was reset (a new page, a drawing started or finished).
    int GeracaoConteudo() const { return geracao_; }

    // Index of the PDF font for a QFont (-1 when it cannot be embedded).
    int Fonte(const QFont& fonte);
    FontePdf& FonteNo(int indice) { return *fontes_[static_cast<std::size_t>(indice)]; }
    // Resource name of an image ("/Im3"); the image is written on first use.
    QByteArray Imagem(const QImage& imagem);

    // Reusable drawings (PDF form objects): recorded once, placed on any page.
    bool TemModelo(const QString& chave) const { return modelos_.contains(chave); }
    void IniciarModelo(const QString& chave);
    void TerminarModelo();
    QByteArray NomeModelo(const QString& chave) const { return modelos_.value(chave); }

    // Finishes the file: last page, fonts, resources, page tree, catalogue.
    bool Concluir(const QString& titulo);
    bool Falhou() const { return arquivo_.Falhou(); }

private:
    void FecharPagina();

    ArquivoPdf arquivo_;
    const int idPaginas_;
    const int idRecursos_;
    std::vector<int> paginas_;
    bool paginaAberta_ = false;
    QSizeF tamanhoPagina_;
    QByteArray pagina_;
    QByteArray modelo_;
    QString chaveModelo_;
    bool gravandoModelo_ = false;
    int geracao_ = 0;

    std::vector<std::unique_ptr<FontePdf>> fontes_;
    std::vector<int> idsFontes_;
    QHash<QString, int> indiceFonte_;
    QHash<qint64, QByteArray> imagens_;
    QHash<QString, QByteArray> modelos_;
    QByteArray xobjetos_;  // "/Im1 7 0 R /Fm1 9 0 R ..."
    int contadorXObjetos_ = 0;
};

}  // namespace cobrantex::relatorios::pdf
