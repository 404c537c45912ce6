#pragma once

class QImage;
class QLabel;
class QString;

// Pictures named in "Cobrantex.ini", section "Hambiente".

// The company logo ("Hambiente"/"LOGO") into a report image; the image is
// emptied when the setting names no readable picture.
void CarregaLogoRelatorio(QImage& imagem);
// The picture named by the "Hambiente" key `chave` into a window image,
// stretched to it; emptied first, repainted in both cases.
void CarregaImagem(QLabel* imagem, const QString& chave);
