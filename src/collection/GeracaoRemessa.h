#pragma once

#include <QDate>
#include <QString>
#include <QVector>
#include <functional>
#include <optional>

#include "boleto/Date.h"
#include "collection/BoletoIni.h"
#include "collection/ContaCobranca.h"
#include "collection/TituloRemessa.h"
#include "data/Resultado.h"

class TDTM;

// "Gerar Remessa": one remittance file for the marked titles of one account.
//
// One run is one transaction. The account row is locked first (its file
// sequence is raised by the run's first statement), so a second run of the
// same account, on this machine or another, waits for the first to end or
// is refused with a message; it never hands out the same numbers. Then the
// titles are put into a fresh engine, each title without a nosso número in
// "Nova Remessa" taking the next number of the account's counter in list
// order; the engine's pre-send check lists every problem of every title;
// the file is composed in memory; the titles are marked as remitted ("R",
// remittance number, date, nosso número, observations) and the counter
// stored; the file is written under a temporary name; then everything is
// committed and the file takes its name. On any failure or cancel nothing
// changes in the database or on the disk.
class GeracaoRemessa {
public:
    struct Pedido {
        int conta = 0;  // bancos.codigo
        // What "Visualizar" listed the titles for.
        ModoRemessa modo = ModoRemessa::Nova;
        // The marked rows, in list order.
        QVector<TituloRemessa> titulos;
        ConfiguracaoConta configuracao;
        // The file number the clerk confirmed: when another run took it
        // meanwhile, this run is refused instead of numbered differently.
        std::optional<int> numeroEsperado;
        // An existing file of the same name is replaced only when the clerk
        // said so.
        bool substituirArquivo = false;
    };

    // One thing that stops the remittance.
    struct Problema {
        int linha = -1;  // position in Pedido::titulos; -1 for the file as a whole
        QString titulo;  // how the bank check names the title
        QString mensagem;
    };

    struct RemessaGerada {
        int numero = 0;
        QString arquivo;  // the written file
        // The nosso número of each title, in the order of Pedido::titulos.
        QVector<QString> nossoNumeros;
        QDate data;
        // The run is stored but the file kept its temporary name (`arquivo`
        // says where): the clerk must rename it before sending it.
        QString aviso;
    };

    // The number and path the next run of an account would take.
    struct Proxima {
        int numero = 0;
        QString arquivo;
    };

    // Called after each title; false asks to stop, which changes nothing.
    using Progresso = std::function<bool(int feitos, int total)>;

    GeracaoRemessa(const TDTM& dm, const boleto::Clock& relogio) : dm_(dm), relogio_(relogio) {}

    Resultado<Proxima> proxima(int conta, const ConfiguracaoConta& configuracao) const;

    // The problems of a run stopped by the pre-send check go to `problemas`
    // as well as into the failure's message.
    Resultado<RemessaGerada> gerar(const Pedido& pedido, const Progresso& progresso = {},
                                   QVector<Problema>* problemas = nullptr) const;

    // Prefix of the bank + "ddmm" + number + ".REM" ("IT14125.REM").
    static QString nomeArquivo(const ContaCobranca& conta, const QDate& dia, int numero);
    // The folder of "Caminho Arquivo Remessa", or a failure saying why it
    // cannot hold the file.
    static Resultado<QString> pastaRemessa(const ConfiguracaoConta& configuracao);

private:
    const TDTM& dm_;
    const boleto::Clock& relogio_;
};
