#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <string>

#include "boleto/VisaoBoleto.h"
#include "print/base/PaginaMm.h"

// The parts of a boleto page, in millimetres from the band's top-left
// corner. Each band has a fixed part (lines and captions, the same on every
// boleto, recorded once in a PDF) and the values of one title.
namespace cobrantex::boletos {

using relatorios::Fonte;
using relatorios::PaginaMm;

inline constexpr Fonte kLegenda{5.5, false};
inline constexpr Fonte kValor{8, false};
inline constexpr Fonte kValorForte{8.5, true};
inline constexpr Fonte kInstrucao{7.5, false};
inline constexpr Fonte kNumeroBanco{14, true};
inline constexpr Fonte kLinhaDigitavel{10.5, true};
inline constexpr Fonte kTituloBanda{10, true};

// What a page needs besides the titles' texts.
struct RecursosBoleto {
    QImage logoBanco;
    // Company logo of a title (ArquivoLogoEmp), loaded once per file.
    std::function<QImage(const std::string& arquivo)> logoEmpresa;
    QString softwareHouse;
};

QString Q(const std::string& texto);

// Paints `desenhar` with the origin moved to (x, y).
void NaPosicao(PaginaMm& p, qreal x, qreal y, const std::function<void()>& desenhar);

// A dashed cut line across the page with its caption.
void LinhaCorte(PaginaMm& p, qreal y, qreal x0, qreal x1);
// The software house, read upwards along the left edge of the page.
void SoftwareHouse(PaginaMm& p, const QString& texto, qreal alturaPagina, qreal x = 4.5, qreal pontos = 6);
// "[   ] Mudou-se" and the other reasons of non-delivery, in columns.
void ChecklistEntrega(PaginaMm& p, qreal x, qreal y, qreal largura, int colunas);

// Header of a band: bank logo (or name), bank number, and at the right the
// digitable line (linhaDigitavel) or a fixed title.
struct Cabecalho {
    qreal largura = 190;
    qreal altura = 10;
    qreal logo = 40;    // end of the logo box
    qreal numero = 58;  // end of the bank number box
    Fonte fonteLinha = kLinhaDigitavel;
};
void CabecalhoFixo(PaginaMm& p, const Cabecalho& c, const QString& titulo);
void CabecalhoValores(PaginaMm& p, const Cabecalho& c, const boleto::VisaoBoleto& v, const RecursosBoleto& r,
                      bool linhaDigitavel);

// Payer's receipt ("Recibo do Pagador"), 190 mm wide. With a checklist it
// carries the non-delivery reasons beside the instructions.
inline constexpr qreal kAlturaRecibo = 74;
void Recibo(PaginaMm& p, qreal x, qreal y, const boleto::VisaoBoleto& v, const RecursosBoleto& r,
            bool checklist = false);

// A short payer's receipt for the detailed invoice.
inline constexpr qreal kAlturaReciboCompacto = 28;
void ReciboCompacto(PaginaMm& p, qreal x, qreal y, const boleto::VisaoBoleto& v, const RecursosBoleto& r);

// The compensation part ("Ficha de Compensação") with the bar code.
struct GeometriaFicha {
    qreal largura = 190;
    qreal direita = 45;     // width of the right column
    qreal linha = 8;        // height of a row
    qreal instrucoes = 40;  // height of the instructions box
    qreal pagador = 15;     // height of the payer box
    bool carne = false;     // the carnê's beneficiary and payer blocks
    Cabecalho cabecalho{};
    QString chave = QStringLiteral("ficha");

    qreal Altura() const;
};
void Ficha(PaginaMm& p, qreal x, qreal y, const boleto::VisaoBoleto& v, const RecursosBoleto& r,
           const GeometriaFicha& g = {});

// Delivery receipts: the first style goes above the boleto; the second,
// below it, also carries the digitable line and the value boxes.
inline constexpr qreal kAlturaEntrega = 54;
inline constexpr qreal kAlturaEntrega2 = 62;
void Entrega(PaginaMm& p, qreal x, qreal y, const boleto::VisaoBoleto& v, const RecursosBoleto& r, bool estilo2);

}  // namespace cobrantex::boletos
