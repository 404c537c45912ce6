/*
 * Maps a file model to its display name; anything but Cnab reads "Padrão".
 */
#include "export/ModeloArquivoQuorel.h"

QString nomeModelo(ModeloArquivoQuorel modelo) {
    return modelo == ModeloArquivoQuorel::Cnab ? QStringLiteral("Cnab") : QStringLiteral("Padrão");
}
