#pragma once

#include <QDialog>
#include <QVector>

#include "collection/GeracaoRemessa.h"

// What the bank check found in a remittance that was not generated: one row
// per problem, the title as the clerk knows it (number and Seu Número) and
// what is wrong, so every title can be corrected before trying again.
class ProblemasRemessaDialog : public QDialog {
    Q_OBJECT
public:
    ProblemasRemessaDialog(const QVector<GeracaoRemessa::Problema>& problemas, QWidget* parent = nullptr);
};
