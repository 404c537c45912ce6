/*
 * Supplies the default page size: portrait A4 for every page.
 */
#include "DocumentoRelatorio.h"

namespace cobrantex::relatorios {

QSizeF DocumentoRelatorio::TamanhoPagina(int) const {
    return kA4Mm;
}

}  // namespace cobrantex::relatorios
