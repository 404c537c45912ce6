#pragma once

#include <QByteArray>
#include <QString>

#include "data/Resultado.h"

// A file that must appear together with the rows that record it (a bank
// remittance, an export batch). It is written under a temporary name in the
// folder of its final name and flushed to disk; the command then commits its
// transaction and only then gives the file its name with publicar(). So a
// failure before the commit leaves no file, and the final name never holds
// a file the database does not know.
//
//   ArquivoProvisorio arquivo(destino);
//   if (Resultado<> r = arquivo.gravar(bytes); !r) return r.falha();   // rolls back
//   if (Resultado<> r = transacao.commit(); !r) return r.falha();       // no file left
//   if (Resultado<> r = arquivo.publicar(false); !r) {
//       arquivo.manter();   // stored rows, complete file under arquivo.temporario()
//       ...tell the user where it is...
//   }
class ArquivoProvisorio {
public:
    explicit ArquivoProvisorio(QString destino);
    // Removes the temporary file unless it was published or kept.
    ~ArquivoProvisorio();
    ArquivoProvisorio(const ArquivoProvisorio&) = delete;
    ArquivoProvisorio& operator=(const ArquivoProvisorio&) = delete;

    // Creates the temporary file and writes the bytes to the disk.
    Resultado<> gravar(const QByteArray& conteudo);
    // Gives the file its final name; an existing file of that name is
    // replaced only with `substituir`. The folder is flushed afterwards.
    Resultado<> publicar(bool substituir);
    // Leaves the temporary file where it is (after a failed publicar).
    void manter() { manter_ = true; }

    const QString& destino() const { return destino_; }
    const QString& temporario() const { return temporario_; }

private:
    QString destino_;
    QString temporario_;
    bool publicado_ = false;
    bool manter_ = false;
};
