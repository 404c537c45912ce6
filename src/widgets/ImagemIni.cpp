/*
 * Loads pictures whose paths the ini's Hambiente section names, into a report QImage or a window
 * QLabel; picturePath turns an unset key, or a path that is not an existing file, into an empty
 * string.
 */
#include "widgets/ImagemIni.h"

#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "data/CobrantexIni.h"

namespace {

QString picturePath(const QString& chave) {
    const QString path = LerIni(QStringLiteral("Hambiente"), chave);
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

}  // namespace

void CarregaLogoRelatorio(QImage& imagem) {
    const QString path = picturePath(QStringLiteral("LOGO"));
    imagem = path.isEmpty() ? QImage() : QImage(path);
}

void CarregaImagem(QLabel* imagem, const QString& chave) {
    imagem->clear();
    const QString path = picturePath(chave);
    if (!path.isEmpty()) {
        const QPixmap picture(path);
        // A file that Qt cannot read as a picture leaves the label cleared.
        if (!picture.isNull()) {
            imagem->setScaledContents(true);
            imagem->setPixmap(picture);
        }
    }
    imagem->repaint();
}
