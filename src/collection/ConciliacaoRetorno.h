#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>

#include "collection/BoletoIni.h"
#include "collection/ContaCobranca.h"
#include "collection/ItemRetorno.h"
#include "data/Resultado.h"

namespace boleto {
class TBoleto;
}
class RepositorioReceber;

// "Iniciar importação": reads a return file of the chosen account through a
// fresh engine and matches every title with its receivable.
namespace ConciliacaoRetorno {

struct Pedido {
    ContaCobranca conta;
    QString cnpjEmpresa;  // the beneficiary document the file must carry
    ConfiguracaoConta configuracao;
    QString arquivo;
};

// The file as read, and how it differs from the chosen account.
struct ArquivoLido {
    std::shared_ptr<boleto::TBoleto> motor;  // a fresh engine per reading
    QString arquivo;
    QString nomeBanco;
    int numeroBanco = 0;
    // "Banco do arquivo: 237; banco da conta: 341", one line per difference;
    // empty when the file is the account's.
    QStringList divergencias;
};

// Reads the file; an unreadable file, a bank without a layout or a file the
// bank's reader refuses gives the engine's message.
Resultado<ArquivoLido> ler(const Pedido& pedido);
// The differences between the file's bank, agency, account and document and
// the account's (a value the file leaves blank is not compared).
QStringList conferirConta(const boleto::TBoleto& lido, const ContaCobranca& conta, const QString& cnpjEmpresa);

// Called before each title (done, total); false stops the run.
using Progresso = std::function<bool(int, int)>;

struct Opcoes {
    bool porSeuNumero = false;  // "Busca na Baixa": Seu Número; otherwise nosso número
    // The file is another account's and the user did not confirm: nothing
    // is marked.
    bool contaConfere = true;
};

// The rows, in file order, with the lookups in batches. The outside database
// failing stops with its message; cancelling stops with a cancellation.
Resultado<QVector<ItemRetorno>> conciliar(const ArquivoLido& lido, const RepositorioReceber& receber,
                                          const Opcoes& opcoes, const Progresso& progresso = {});

// The matching key of a title: Seu Número as a number (nullopt when it is
// not one), or the nosso número's tail (11 characters for bank 104, 10 for
// the others).
std::optional<qint64> chaveSeuNumero(const QString& seuNumero);
QString chaveNossoNumero(const QString& nossoNumero, int numeroBanco);

}  // namespace ConciliacaoRetorno
