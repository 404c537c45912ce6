#pragma once

#include <QtGlobal>

class QWidget;
class TDTM;

// "Duplicatas" of the title register: the printed duplicatas of the
// register's list in the print preview (print, save as PDF), opened on the
// page of the title chosen in the list.
void ImprimirDuplicatas(QWidget* pai, const TDTM& dm, qint64 codTituloEscolhido);
