/*
 * Maps each command icon to one of the current Qt style's standard pixmaps, so the icons follow
 * whichever platform style is in use.
 */
#include "widgets/ImageList.h"

#include <QApplication>
#include <QStyle>

QIcon ImageList::icon(Icone icone) {
    // SP_FileIcon is kept if icone holds a value that no case matches.
    QStyle::StandardPixmap p = QStyle::SP_FileIcon;
    // The switch has no default, so an enumerator added without a case here falls back to the file
    // icon.
    switch (icone) {
        case Icone::Sacado:
            p = QStyle::SP_DirHomeIcon;
            break;
        case Icone::Banco:
            p = QStyle::SP_DriveHDIcon;
            break;
        case Icone::Titulos:
            p = QStyle::SP_FileDialogDetailedView;
            break;
        case Icone::GerarArquivo:
            p = QStyle::SP_DialogSaveButton;
            break;
        case Icone::Remessa:
            p = QStyle::SP_ArrowRight;
            break;
        case Icone::Relatorios:
            p = QStyle::SP_FileDialogInfoView;
            break;
        case Icone::Configuracoes:
            p = QStyle::SP_ComputerIcon;
            break;
        case Icone::Sair:
            p = QStyle::SP_DialogCloseButton;
            break;
        case Icone::Incluir:
            p = QStyle::SP_FileDialogNewFolder;
            break;
        case Icone::Editar:
            p = QStyle::SP_FileDialogContentsView;
            break;
        case Icone::Excluir:
            p = QStyle::SP_TrashIcon;
            break;
        case Icone::Salvar:
            p = QStyle::SP_DialogApplyButton;
            break;
        case Icone::Cancelar:
            p = QStyle::SP_DialogCancelButton;
            break;
        case Icone::Imprimir:
            p = QStyle::SP_FileDialogListView;
            break;
    }
    // The icon is asked of the style on each call and nothing is cached, so a style change shows
    // in icons fetched afterwards.
    return QApplication::style()->standardIcon(p);
}
