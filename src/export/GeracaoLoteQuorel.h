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
// The three succeed or fail together: everything runs in one transaction;
// the file is written under a temporary name beside its final one, flushed
// to disk and given its name, and only then the database is committed. On
// any failure nothing is marked, the counter is not raised and no file is
// left behind; a run the user stopped is a Falha with `cancelada` set.
//
// A note beside the named file (".NAME.lote": batch, date, titles) lives
// until the commit. Should the program die between the two, the file is
// complete and the batch not stored: concluirInterrompidos, at the next
// start, stores it, or sets the file aside when the counter or the titles
// have moved since. Files are created with the user's ordinary permissions.
class GeracaoLoteQuorel {
public:
    struct LoteGerado {
        int lote = 0;
        QString arquivo;
        QVector<int> exportados;  // title codes written to the file, in file order
        // Ticked titles left out because they were no longer open (remitted
        // to a bank or deleted meanwhile), as "Nº <num_titulo> (Seu Número <cod>)".
        QStringList ignorados;
        // Kept for callers; a batch is now stored only with its file named,
        // so it stays empty.
        QString aviso;
    };
    // Called after each title; false asks to stop, which rolls everything back.
    using Progresso = std::function<bool(int feitos, int total)>;

    // The file goes to the working folders of the data module's data folder.
    GeracaoLoteQuorel(const TDTM& dm, const boleto::Clock& relogio) : dm_(dm), relogio_(relogio) {}

    Resultado<LoteGerado> gerar(QVector<int> codigos, ModeloArquivoQuorel modelo,
                                const Progresso& progresso = {}) const;

    // Finishes the batches a crash left between naming their file and storing
    // them (see above) and clears temporary files of killed runs; the
    // messages for the user, one per batch found.
    Resultado<QStringList> concluirInterrompidos() const;

    // The steps of a generation after the titles are marked, for tests that
    // stop a run between two of them.
    enum class Etapa { ArquivoGravado, ArquivoNomeado, LoteGravado };
    void setParada(std::function<void(Etapa)> parada) { parada_ = std::move(parada); }

private:
    void para(Etapa etapa) const;

    std::function<void(Etapa)> parada_;
    const TDTM& dm_;
    const boleto::Clock& relogio_;
};
