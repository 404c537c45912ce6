#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

#include "boleto/Date.h"
#include "data/Resultado.h"
#include "export/ModeloArquivoQuorel.h"

class TDTM;

// Generates one Quorel batch: raises the batch counter, marks the ticked
// titles as sent ("E", batch, date) and writes the file of the chosen model.
// The three succeed or fail together: everything runs in one transaction, the
// file is written under a temporary name beside its final one, the database
// is committed and only then the file takes its name. On any failure nothing
// is marked, the counter is not raised and no file is left behind; a run the
// user stopped is a Falha with `cancelada` set.
class GeracaoLoteQuorel {
public:
    struct LoteGerado {
        int lote = 0;
        QString arquivo;
        QVector<int> exportados;  // title codes written to the file, in file order
        // Ticked titles left out because they were no longer open (remitted
        // to a bank or deleted meanwhile), as "Nº <num_titulo> (Seu Número <cod>)".
        QStringList ignorados;
        // The batch is stored but its file kept a temporary name (`arquivo`
        // says where): the user must rename it before sending it.
        QString aviso;
    };
    // Called after each title; false asks to stop, which rolls everything back.
    using Progresso = std::function<bool(int feitos, int total)>;

    // The file goes to the working folders of the data module's data folder.
    GeracaoLoteQuorel(const TDTM& dm, const boleto::Clock& relogio) : dm_(dm), relogio_(relogio) {}

    Resultado<LoteGerado> gerar(QVector<int> codigos, ModeloArquivoQuorel modelo,
                                const Progresso& progresso = {}) const;

private:
    const TDTM& dm_;
    const boleto::Clock& relogio_;
};
