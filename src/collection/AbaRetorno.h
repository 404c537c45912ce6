#pragma once

#include <QWidget>

class QTableView;

// The "Retorno" tab of the collection screen: the return file, the list of
// titles it reports and the settlement commands. Laid out as the screen shows
// it; the import is not built yet, so its controls are disabled and say so.
class AbaRetorno : public QWidget {
    Q_OBJECT
public:
    explicit AbaRetorno(QWidget* parent = nullptr);

    QTableView* grade() const { return grade_; }

private:
    QTableView* grade_;
};
