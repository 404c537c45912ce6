#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include "boleto/Date.h"
#include "collection/BoletoIni.h"
#include "collection/ContaCobranca.h"
#include "collection/TituloRemessa.h"
#include "data/Parametros.h"
#include "data/Resultado.h"

namespace boleto {
class TBoleto;
class TTitulo;
}  // namespace boleto

// What a run of the collection screen puts into the engine besides the
// titles: the account, the company and the account's settings.
struct DadosCobranca {
    ContaCobranca conta;
    Parametros empresa;
    ConfiguracaoConta configuracao;
};

// A remittance adds the engine's standard instruction lines to each boleto;
// a print run does not, and never gives out nosso números.
enum class FinalidadeMontagem { Remessa, Impressao };

// Chooses the engine's bank from the account's bank number through the
// engine's registry: every bank the engine has a layout for is accepted;
// any other number is refused, so a run never goes out in the layout of
// the bank the engine had before.
Resultado<> DefinirBanco(boleto::TBoleto& boleto, const QString& codBanco);

// Puts the marked rows of the working list into a fresh engine, for a
// remittance (GeracaoRemessa), a print run or an e-mail run: the same
// bank, beneficiary and boleto fields for all three.
class MontagemBoletos {
public:
    MontagemBoletos(boleto::TBoleto& boleto, const DadosCobranca& dados, const boleto::Clock& relogio);

    // The bank, the beneficiary from the account and the company, and the
    // run's settings. Fails for a bank without a layout, a company without
    // name or CNPJ, or a CNPJ the engine refuses.
    Resultado<> preparar();

    // A new title at the end of the engine's list, filled from the row with
    // the given nosso número. A value the engine refuses raises
    // boleto::EBoleto and nothing is added.
    boleto::TTitulo& preencher(const TituloRemessa& linha, const QString& nossoNumero, FinalidadeMontagem finalidade);

    // A print or e-mail run: every row with the number it already has. Rows
    // without a nosso número (not yet remitted) are left out and named.
    struct Impressao {
        QVector<int> linhas;         // the rows put in the engine, in its order
        QStringList semNossoNumero;  // "Nº <documento> (Seu Número <n>)"
        QStringList problemas;       // values the engine refused
    };
    Impressao montarParaImpressao(const QVector<TituloRemessa>& marcados);

    // The instruction code of a position of the bank's list; empty when the
    // position is beyond it.
    static QString codigoInstrucao(const ContaCobranca& conta, int posicao);
    // The observation line of a boleto: trimmed, CR LF pairs removed, other
    // control characters blanked, at most 60 characters.
    static QString linhaObservacoes(const QString& observacoes);

private:
    boleto::TBoleto& boleto_;
    const DadosCobranca& dados_;
    const boleto::Clock& relogio_;
};
