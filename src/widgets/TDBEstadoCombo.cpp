/*
 * Fills a non-editable combo box once with the fixed list of codes and keeps index -1 as the empty
 * state, which estado() turns into empty text. Every index change, whether from the user or from
 * setEstado, is passed on as estadoChanged with the code.
 */
#include "widgets/TDBEstadoCombo.h"

TDBEstadoCombo::TDBEstadoCombo(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    addItems(codigos());
    // Resetting to -1 makes the field start with no code selected.
    setCurrentIndex(-1);
    connect(this, &QComboBox::currentIndexChanged, this, [this] { emit estadoChanged(estado()); });
}

const QStringList& TDBEstadoCombo::codigos() {
    static const QStringList list{
        QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AM"), QStringLiteral("AP"), QStringLiteral("BA"),
        QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("FN"), QStringLiteral("GO"),
        QStringLiteral("MA"), QStringLiteral("MG"), QStringLiteral("MS"), QStringLiteral("MT"), QStringLiteral("PA"),
        QStringLiteral("PB"), QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("PR"), QStringLiteral("RJ"),
        QStringLiteral("RN"), QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("RS"), QStringLiteral("SC"),
        QStringLiteral("SE"), QStringLiteral("SP"), QStringLiteral("TO")};
    return list;
}

QString TDBEstadoCombo::estado() const {
    return currentIndex() < 0 ? QString() : currentText();
}

void TDBEstadoCombo::setEstado(const QString& codigo) {
    // The code is trimmed and upper-cased, so " sp" selects "SP". indexOf gives -1 for an unknown
    // or empty code, which clears the selection.
    setCurrentIndex(codigos().indexOf(codigo.trimmed().toUpper()));
}
