/*
 * Builds a DocumentoBoletos from the titles to print and sends it to the output that Filtro
 * selects. MontarDocumento computes one view per title and gathers the resources: bank logo,
 * software house text and a caching loader for company logos. Imprimir then uses the screen object
 * for printing or preview, or writes a PDF, an HTML file or images. A progress display is shown
 * only when a screen is set and MostrarProgresso is on. Report errors are rethrown as
 * boleto::EBoleto.
 */
#include "TBoletoReport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>

#include "DocumentoBoletos.h"
#include "boleto/EBoleto.h"
#include "boleto/TBoleto.h"
#include "boleto/Texto.h"
#include "print/base/SaidaArquivo.h"
#include "print/base/SaidaInterativa.h"

namespace cobrantex::boletos {

namespace {

constexpr const char* kSemTela =
    "Não há tela para visualizar ou imprimir os boletos: gere um arquivo (PDF, HTML ou imagens).";

// Only a dot in the file name counts, not one in a directory name: "/a.b/out.pdf" gives
// "/a.b/out", and "/a.b/out" is returned unchanged.
QString SemExtensao(const QString& caminho) {
    const QFileInfo info(caminho);
    const QString nome = info.fileName();
    const int ponto = static_cast<int>(nome.lastIndexOf(QLatin1Char('.')));
    return ponto < 0 ? caminho : caminho.left(caminho.size() - (nome.size() - ponto));
}

}  // namespace

TBoletoReport::TBoletoReport(relatorios::SaidaInterativa* tela) : tela_(tela) {}

TBoletoReport::~TBoletoReport() = default;

std::string TBoletoReport::DiretorioAplicacao() const {
    // Without a QCoreApplication there is no application path, so the base class supplies the
    // directory.
    if (!QCoreApplication::instance()) return TBoletoPrinterClass::DiretorioAplicacao();
    return (QCoreApplication::applicationDirPath() + QLatin1Char('/')).toStdString();
}

void TBoletoReport::CarregaLogo(QImage& logo, int numeroBanco) const {
    if (OnObterLogo) {
        OnObterLogo(logo, numeroBanco);
        return;
    }
    const QString pasta = QString::fromStdString(DirLogo()) + QLatin1Char('/');
    const QString numero = QString::fromStdString(boleto::NumeroComZeros(numeroBanco, 3));
    // The lowercase extension is tried first. The first file that exists ends the search, even
    // when it fails to load, and `logo` then keeps its previous value.
    for (const QString& extensao : {QStringLiteral(".bmp"), QStringLiteral(".BMP")}) {
        const QString arquivo = pasta + numero + extensao;
        if (QFileInfo::exists(arquivo)) {
            QImage lida(arquivo);
            if (!lida.isNull()) logo = lida;
            return;
        }
    }
}

std::unique_ptr<DocumentoBoletos> TBoletoReport::MontarDocumento() const {
    const std::vector<const boleto::TTitulo*> titulos = TitulosAImprimir();
    std::vector<boleto::VisaoBoleto> visoes;
    visoes.reserve(titulos.size());
    for (const boleto::TTitulo* t : titulos) visoes.push_back(boleto::MontarVisaoBoleto(*t));

    RecursosBoleto recursos;
    CarregaLogo(recursos.logoBanco, Boleto()->Banco().Numero());
    recursos.softwareHouse = QString::fromStdString(SoftwareHouse());
    // The cache is held through a shared_ptr, so it outlives this call and every copy of the
    // lambda shares it. Each path is loaded once, a file that fails to load is cached as a null
    // image, and an empty path returns a null image without caching.
    auto logos = std::make_shared<QHash<QString, QImage>>();
    recursos.logoEmpresa = [logos](const std::string& arquivo) {
        const QString caminho = QString::fromStdString(arquivo);
        if (caminho.isEmpty()) return QImage();
        auto it = logos->constFind(caminho);
        if (it == logos->constEnd()) it = logos->insert(caminho, QImage(caminho));
        return *it;
    };
    return std::make_unique<DocumentoBoletos>(std::move(visoes), LayOut(), std::move(recursos),
                                              QString::fromStdString(TituloRelatorio()));
}

void TBoletoReport::Imprimir() {
    const std::unique_ptr<DocumentoBoletos> documento = MontarDocumento();
    const QString arquivo = QString::fromStdString(NomeArquivo());
    // Without a screen, or with progress turned off, `f` runs directly with a default Progresso.
    // Callers ignore the bool it returns.
    const auto comProgresso = [&](const QString& texto, const std::function<bool(const relatorios::Progresso&)>& f) {
        if (tela_ && MostrarProgresso()) return tela_->ComProgresso(texto, f);
        return f({});
    };
    try {
        switch (Filtro()) {
            case boleto::fiNenhum: {
                // Printing and preview both need the screen object; the file outputs below do not.
                if (!tela_) throw boleto::EBoleto(kSemTela);
                const relatorios::OpcoesImpressao impressao{QString::fromStdString(PrinterName()), NumCopias(),
                                                            MostrarSetup(), MostrarProgresso(),
                                                            QString::fromStdString(TituloRelatorio())};
                if (MostrarPreview())
                    tela_->Visualizar(*documento, {QString::fromStdString(TituloPreview()), arquivo, impressao});
                else
                    tela_->Imprimir(*documento, impressao);
                break;
            }
            case boleto::fiPDF:
                comProgresso(QStringLiteral("Gravando PDF"), [&](const relatorios::Progresso& progresso) {
                    return relatorios::GravarPdf(*documento, arquivo, progresso);
                });
                break;
            case boleto::fiHTML:
                comProgresso(QStringLiteral("Gravando HTML"), [&](const relatorios::Progresso& progresso) {
                    return relatorios::GravarHtml(*documento, arquivo, progresso);
                });
                break;
            case boleto::fiJPG:
                comProgresso(QStringLiteral("Gravando imagens"), [&](const relatorios::Progresso& progresso) {
                    // The images are named from the output path without its extension; the step
                    // succeeds when at least one file was written.
                    return !relatorios::GravarImagens(*documento, SemExtensao(arquivo), relatorios::kDpiImagens,
                                                      progresso)
                                .isEmpty();
                });
                break;
        }
    } catch (const relatorios::ErroRelatorio& e) {
        throw boleto::EBoleto(e.what());
    }
}

}  // namespace cobrantex::boletos
