#pragma once

#include <QDateTime>
#include <QVector>

#include "collection/EnvioBoletosEmail.h"
#include "print/base/DocumentoRelatorio.h"

// "Conferência de Emails Enviados": the sending log on paper, with
// "Emissão: " and the date and time, "Pag:" and the page number on every
// page, and the columns Cliente, Email, Status and Títulos.
class RelatorioEmailsEnviados : public cobrantex::relatorios::DocumentoRelatorio {
public:
    RelatorioEmailsEnviados(QVector<LinhaEnvioEmail> linhas, QDateTime emissao);

    int QuantidadePaginas() const override;
    void PintarPagina(int pagina, QPainter& painter) const override;
    QString Titulo() const override { return QStringLiteral("Conferência de Emails Enviados"); }
    QString TextoPagina(int pagina) const override;

    static constexpr int kLinhasPorPagina = 48;

private:
    QVector<LinhaEnvioEmail> linhas_;
    QDateTime emissao_;
};
