/*
 * Reads and writes single keys of the settings file in the current data folder, building a fresh
 * IniFile for each call.
 */
#include "data/CobrantexIni.h"

#include "data/DataFolder.h"
#include "data/IniFile.h"
#include "data/TDTM.h"

namespace {

IniFile cobrantexIni() {
    return IniFile(DataFolder::filePath(QLatin1String(TDTM::kSettingsFile)));
}

}  // namespace

QString LerIni(const QString& secao, const QString& chave) {
    return cobrantexIni().read(secao, chave);
}

Resultado<> GravaIni(const QString& secao, const QString& chave, const QString& valor) {
    return cobrantexIni().write(secao, chave, valor);
}
