#pragma once

#include <QDateTime>
#include <QString>
#include <QVector>

#include "collection/ItemRetorno.h"
#include "print/base/DocumentoRelatorio.h"

// "Imprimir Retorno": the conference report of an imported return, A4
// landscape. Page header, the title line, the columns of every row, and at
// the end the count and the sum of the face values, followed by the
// payments for receivables already settled, which the clerk must refund or
// keep.
class RelatorioConferenciaRetorno : public cobrantex::relatorios::DocumentoRelatorio {
public:
    // `descricaoConta`: the account as the selector shows it.
    RelatorioConferenciaRetorno(QVector<ItemRetorno> itens, const QString& descricaoConta, QDateTime emissao);

    int QuantidadePaginas() const override;
    QSizeF TamanhoPagina(int pagina) const override;
    void PintarPagina(int pagina, QPainter& painter) const override;
    QString Titulo() const override;

    QString linhaTitulo() const { return titulo_; }

private:
    struct Pagina {
        int primeira = 0;  // first row
        int quantidade = 0;
        bool resumo = false;  // the summary goes on this page
    };
    QVector<ItemRetorno> itens_;
    QVector<int> duplicados_;
    QString titulo_;
    QDateTime emissao_;
    QVector<Pagina> paginas_;
};
