/*
 * Builds the PDF's document layer over ArquivoPdf. Page content gathers in pagina_ and is written
 * as a compressed stream when the page closes. Images and recorded drawings (modelos) become
 * XObjects written at once. The page tree and the one resource dictionary shared by all pages get
 * their numbers in the constructor, so pages can refer to them. They are written only in Concluir,
 * after the fonts, when every name is known. geracao_ goes up on each page or model change.
 */
#include "EscritorPdf.h"

#include <QDateTime>
#include <QRawFont>

namespace cobrantex::relatorios::pdf {

EscritorPdf::EscritorPdf(QIODevice& saida)
    : arquivo_(saida), idPaginas_(arquivo_.ReservarObjeto()), idRecursos_(arquivo_.ReservarObjeto()) {
    pagina_.reserve(64 * 1024);
}

void EscritorPdf::NovaPagina(QSizeF pontos) {
    FecharPagina();
    tamanhoPagina_ = pontos;
    paginaAberta_ = true;
    pagina_.clear();
    // Base space: y downwards from the top-left corner, as QPainter draws.
    pagina_ += "1 0 0 -1 0 ";
    AnexarNumero(pagina_, pontos.height());
    pagina_ += " cm\n";
    ++geracao_;
}

void EscritorPdf::FecharPagina() {
    if (!paginaAberta_) return;
    // A model still recording when the page closes is finished first, so its drawing is not lost.
    if (gravandoModelo_) TerminarModelo();
    const int idConteudo = arquivo_.ReservarObjeto();
    arquivo_.GravarStream(idConteudo, {}, pagina_, true, 1);
    const int idPagina = arquivo_.ReservarObjeto();
    // Every page points to the same /Resources object, which holds all the document's fonts and
    // XObjects.
    QByteArray pagina = "<< /Type /Page /Parent " + QByteArray::number(idPaginas_) + " 0 R /MediaBox [0 0 ";
    AnexarNumero(pagina, tamanhoPagina_.width());
    pagina += ' ';
    AnexarNumero(pagina, tamanhoPagina_.height());
    pagina += "] /Resources " + QByteArray::number(idRecursos_) + " 0 R /Contents " + QByteArray::number(idConteudo) +
              " 0 R >>";
    arquivo_.GravarObjeto(idPagina, pagina);
    paginas_.push_back(idPagina);
    paginaAberta_ = false;
    ++geracao_;
}

int EscritorPdf::Fonte(const QFont& fonte) {
    // The key leaves out size, so one embedded font serves every size of that family, weight and
    // style.
    const QString chave = fonte.families().join(QLatin1Char(',')) + QLatin1Char('|') + QString::number(fonte.weight()) +
                          QLatin1Char('|') + QString::number(fonte.style());
    auto it = indiceFonte_.constFind(chave);
    if (it != indiceFonte_.constEnd()) return *it;
    QFont grande(fonte);
    // A 1000-pixel font gives metrics at 1000 units per em, the scale of PDF glyph space.
    grande.setPixelSize(1000);
    auto nova = std::make_unique<FontePdf>(QRawFont::fromFont(grande));
    int indice = -1;
    if (nova->Valida()) {
        indice = static_cast<int>(fontes_.size());
        fontes_.push_back(std::move(nova));
        idsFontes_.push_back(arquivo_.ReservarObjeto());
    }
    // A font that cannot be embedded is cached as -1 too, so later calls do not retry it.
    indiceFonte_.insert(chave, indice);
    return indice;
}

QByteArray EscritorPdf::Imagem(const QImage& imagem) {
    // Images are shared by cacheKey: the same QImage drawn on many pages is stored once.
    auto it = imagens_.constFind(imagem.cacheKey());
    if (it != imagens_.constEnd()) return *it;
    const bool transparente = imagem.hasAlphaChannel();
    const QImage rgb = imagem.convertToFormat(transparente ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const int w = rgb.width(), h = rgb.height();
    QByteArray cores;
    QByteArray alfa;
    cores.reserve(w * h * 3);
    for (int y = 0; y < h; ++y) {
        const char* linha = reinterpret_cast<const char*>(rgb.constScanLine(y));
        if (!transparente) {
            // Only the first w*3 bytes of a scan line are copied, leaving out any padding at its
            // end.
            cores.append(linha, w * 3);
            continue;
        }
        for (int x = 0; x < w; ++x) {
            // RGBA pixels are split: three colour bytes go to the image, and the alpha byte goes
            // to a separate grey mask.
            cores.append(linha + x * 4, 3);
            alfa.append(linha[x * 4 + 3]);
        }
    }
    const QByteArray dimensoes =
        " /Width " + QByteArray::number(w) + " /Height " + QByteArray::number(h) + " /BitsPerComponent 8";
    QByteArray dicionario = "/Type /XObject /Subtype /Image" + dimensoes + " /ColorSpace /DeviceRGB";
    if (transparente) {
        // The mask is written first, so its number is known for the image's /SMask entry.
        const int idMascara = arquivo_.ReservarObjeto();
        arquivo_.GravarStream(idMascara, "/Type /XObject /Subtype /Image" + dimensoes + " /ColorSpace /DeviceGray",
                              alfa, true);
        dicionario += " /SMask " + QByteArray::number(idMascara) + " 0 R";
    }
    const int id = arquivo_.ReservarObjeto();
    arquivo_.GravarStream(id, dicionario, cores, true);
    // One counter numbers both images and forms, so each resource name is unique.
    const QByteArray nome = "/Im" + QByteArray::number(++contadorXObjetos_);
    xobjetos_ += nome + ' ' + QByteArray::number(id) + " 0 R ";
    imagens_.insert(imagem.cacheKey(), nome);
    return nome;
}

void EscritorPdf::IniciarModelo(const QString& chave) {
    // Starting a model while another is recording finishes the earlier one.
    if (gravandoModelo_) TerminarModelo();
    chaveModelo_ = chave;
    modelo_.clear();
    gravandoModelo_ = true;
    ++geracao_;
}

void EscritorPdf::TerminarModelo() {
    if (!gravandoModelo_) return;
    gravandoModelo_ = false;
    const int id = arquivo_.ReservarObjeto();
    // The drawing is in the pages' base space; the box only has to hold it.
    arquivo_.GravarStream(id,
                          "/Type /XObject /Subtype /Form /BBox [-100000 -100000 100000 100000] /Resources " +
                              QByteArray::number(idRecursos_) + " 0 R",
                          modelo_, true);
    const QByteArray nome = "/Fm" + QByteArray::number(++contadorXObjetos_);
    xobjetos_ += nome + ' ' + QByteArray::number(id) + " 0 R ";
    // The key now maps to the form's resource name, for placing it on later pages.
    modelos_.insert(chaveModelo_, nome);
    modelo_.clear();
    ++geracao_;
}

bool EscritorPdf::Concluir(const QString& titulo) {
    FecharPagina();
    // Fonts are written only now, when every character drawn in them is known.
    for (std::size_t i = 0; i < fontes_.size(); ++i) fontes_[i]->Gravar(arquivo_, idsFontes_[i]);

    QByteArray recursos = "<< /ProcSet [/PDF /Text /ImageB /ImageC] /Font <<";
    for (std::size_t i = 0; i < fontes_.size(); ++i)
        recursos += " /F" + QByteArray::number(static_cast<qulonglong>(i + 1)) + ' ' +
                    QByteArray::number(idsFontes_[i]) + " 0 R";
    recursos += " >> /XObject << " + xobjetos_ + ">> >>";
    arquivo_.GravarObjeto(idRecursos_, recursos);

    QByteArray arvore =
        "<< /Type /Pages /Count " + QByteArray::number(static_cast<qulonglong>(paginas_.size())) + " /Kids [";
    for (int id : paginas_) arvore += QByteArray::number(id) + " 0 R ";
    arvore += "] >>";
    arquivo_.GravarObjeto(idPaginas_, arvore);

    // Catalog and info come last and are passed to Finalizar for the trailer.
    const int idCatalogo = arquivo_.ReservarObjeto();
    arquivo_.GravarObjeto(idCatalogo, "<< /Type /Catalog /Pages " + QByteArray::number(idPaginas_) + " 0 R >>");
    const int idInfo = arquivo_.ReservarObjeto();
    QByteArray info = "<< /Producer ";
    AnexarTextoUnicode(info, QStringLiteral("Cobrantex"));
    if (!titulo.isEmpty()) {
        info += " /Title ";
        AnexarTextoUnicode(info, titulo);
    }
    const QDateTime agora = QDateTime::currentDateTimeUtc();
    // The date is taken in UTC as yyyyMMddHHmmss and marked with a trailing Z.
    info += " /CreationDate (D:" + agora.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z) >>";
    arquivo_.GravarObjeto(idInfo, info);
    return arquivo_.Finalizar(idCatalogo, idInfo);
}

}  // namespace cobrantex::relatorios::pdf
