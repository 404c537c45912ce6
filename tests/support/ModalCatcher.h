#pragma once

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Answers the message boxes a screen opens while a Qt test drives it: every
// box that appears is recorded (title and text) and closed with `answer`
// (or, when the box has no such button, with its escape button). Lives for
// one test step:
//
//   ModalCatcher boxes(QMessageBox::No);
//   menu.close();
//   QCOMPARE(boxes.texts(), QStringList{"Deseja Sair do Sistema"});
class ModalCatcher : public QObject {
    Q_OBJECT
public:
    explicit ModalCatcher(QMessageBox::StandardButton answer = QMessageBox::Ok);

    QStringList texts() const { return texts_; }
    QStringList titles() const { return titles_; }
    QList<QMessageBox::Icon> icons() const { return icons_; }
    void setAnswer(QMessageBox::StandardButton answer) { answer_ = answer; }

private:
    void poll();

    QMessageBox::StandardButton answer_;
    QTimer timer_;
    QStringList texts_;
    QStringList titles_;
    QList<QMessageBox::Icon> icons_;
};
