#pragma once

#include <QString>

// The two file models Quorel imports, in the order of the screen's choice list.
enum class ModeloArquivoQuorel { Padrao = 0, Cnab = 1 };

// "Padrão" or "Cnab", as the choice list shows them.
QString nomeModelo(ModeloArquivoQuorel modelo);
