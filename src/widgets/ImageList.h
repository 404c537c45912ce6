#pragma once

#include <QIcon>

// The icons shared by the main window and the screens' toolbars, so one
// command looks the same everywhere. They come from the platform's style.
class ImageList {
public:
    enum class Icone {
        Sacado,
        Banco,
        Titulos,
        GerarArquivo,
        Remessa,
        Relatorios,
        Configuracoes,
        Sair,
        Incluir,
        Editar,
        Excluir,
        Salvar,
        Cancelar,
        Imprimir,
    };
    static QIcon icon(Icone icone);
};
