#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include "boleto/Date.h"
#include "collection/BoletoIni.h"
#include "collection/TituloRemessa.h"
#include "data/Resultado.h"

class TDTM;

namespace cobrantex::relatorios {
class SaidaInterativa;
}

// "Imprimir Boletos": the marked titles of the working list as boletos, in
// the account's print layout, to the preview (and from there the printer)
// or to "boleto.pdf" in the "Boletos" folder of the data folder. A print
// run only reads: it never gives out a nosso número nor writes a title row,
// so a title not yet remitted (no nosso número) is left out and named.
class ImpressaoBoletos {
public:
    static constexpr auto kImpressora = "Boletos";
    static constexpr auto kSoftwareHouse = "Zentrix";

    struct Pedido {
        int conta = 0;                   // bancos.codigo
        QVector<TituloRemessa> titulos;  // the marked rows, in list order
        ConfiguracaoConta configuracao;  // layout and logo folder of the account
        bool gerarPdf = false;           // "Gerar PDF": the file instead of the preview
    };
    struct Impressos {
        int boletos = 0;
        // The rows left out for lack of a nosso número: "Nº NF1 (Seu Número 7)".
        QStringList semNossoNumero;
        // The PDF written, when one was asked for.
        QString arquivoPdf;
    };

    // `tela` shows the preview and the printer; without one only the PDF
    // can be produced.
    ImpressaoBoletos(TDTM& dm, const boleto::Clock& relogio, cobrantex::relatorios::SaidaInterativa* tela);

    // Nothing is printed when a title cannot be laid out (the engine's
    // messages, every title at once), when the beneficiary lacks agency or
    // account data, or when no marked title has a nosso número.
    Resultado<Impressos> imprimir(const Pedido& pedido) const;

    // Where the PDF goes.
    static QString arquivoPdf(const QString& pastaDados);

private:
    TDTM& dm_;
    const boleto::Clock& relogio_;
    cobrantex::relatorios::SaidaInterativa* tela_;
};
