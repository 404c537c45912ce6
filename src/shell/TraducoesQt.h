#pragma once

class QCoreApplication;

// Qt's own texts (the Yes/No/OK/Cancel buttons, the file dialogs, the text
// fields' context menus) in Brazilian Portuguese: the translations Qt ships
// (Debian's qt6-translations-l10n), installed on the application. False
// when they are not installed; the program then goes on with Qt's English.
bool carregaTraducoesQt(QCoreApplication& app);
