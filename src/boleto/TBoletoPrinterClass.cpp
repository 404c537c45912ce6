/*
 * Implements the print component's shared behaviour: layout names, logo and output-file paths, the
 * choice of titles to print, and the file outputs. The drawing itself is left to Imprimir, which
 * derived classes provide. GerarPDF, GerarHTML and GerarJPG all go through GerarArquivos. It
 * switches the component into unattended file mode, renames the output, calls Imprimir and puts
 * the settings back. NomeArquivo caches its resolved path, and every setNomeArquivo drops that
 * cache.
 */
#include "TBoletoPrinterClass.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "EBoleto.h"
#include "Mensagens.h"
#include "TBoleto.h"
#include "Texto.h"

namespace boleto {

namespace {

// Indexed by the TBolLayOut value, so the order must follow the enum.
constexpr std::array<std::string_view, 8> kNomesLayOut = {
    "lPadrao", "lCarne", "lFatura", "lPadraoEntrega", "lReciboTopo", "lPadraoEntrega2", "lFaturaDetal", "lTermica80mm"};

std::size_t UltimoSeparador(const std::string& caminho) {
    // Both separators count, so Windows and POSIX paths split alike. Returns npos when there is
    // none.
    return caminho.find_last_of("/\\");
}

// The path without the extension of its file name ("C:\Saida\boleto.pdf"
// gives "C:\Saida\boleto"); a dot in a folder name is not an extension.
std::string SemExtensao(const std::string& caminho) {
    const std::size_t barra = UltimoSeparador(caminho);
    const std::size_t ponto = caminho.rfind('.');
    // A dot before the last separator belongs to a folder: "C:\a.b\boleto" is returned unchanged.
    if (ponto == std::string::npos || (barra != std::string::npos && ponto < barra)) return caminho;
    return caminho.substr(0, ponto);
}

// A document number as part of a file name: characters that separate
// folders or that Windows refuses in names become "-", so "NF1234/01"
// never names a folder.
std::string ParteDeNome(std::string_view texto) {
    // Trimmed first, then control characters and reserved characters are replaced, so "NF1234/01"
    // becomes "NF1234-01".
    std::string parte(Aparar(texto));
    for (char& c : parte)
        if (static_cast<unsigned char>(c) < 0x20 || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos)
            c = '-';
    return parte;
}

void Exigir(bool condicao, std::string_view mensagem) {
    if (!condicao) throw EBoleto(std::string(mensagem));
}

}  // namespace

std::string_view NomeLayOut(TBolLayOut layout) {
    // Values outside the table give an empty view.
    return layout < kNomesLayOut.size() ? kNomesLayOut[layout] : std::string_view();
}

std::optional<TBolLayOut> LayOutPorNome(std::string_view nome) {
    for (std::size_t i = 0; i < kNomesLayOut.size(); ++i)
        if (MesmoTextoSemCaixa(kNomesLayOut[i], nome)) return static_cast<TBolLayOut>(i);
    return std::nullopt;
}

TBoletoPrinterClass::TBoletoPrinterClass() {
    layOut_ = lPadrao;
    mostrarPreview_ = true;
    mostrarSetup_ = true;
    mostrarProgresso_ = true;
    filtro_ = fiNenhum;
    novaEscala_ = 96;
}

std::string TBoletoPrinterClass::DiretorioAplicacao() const {
    std::error_code erro;
    // Reads the executable's link under /proc and falls back to the current directory. The
    // error_code overloads report failure instead of throwing.
    std::filesystem::path pasta = std::filesystem::read_symlink("/proc/self/exe", erro).parent_path();
    if (erro || pasta.empty()) pasta = std::filesystem::current_path(erro);
    std::string texto = pasta.string();
    if (texto.empty() || (texto.back() != '/' && texto.back() != '\\'))
        texto += static_cast<char>(std::filesystem::path::preferred_separator);
    return texto;
}

std::string TBoletoPrinterClass::DirLogo() const {
    // With the program in "/opt/app/", an empty setting reads as "/opt/app/Logos".
    return dirLogo_.empty() ? DiretorioAplicacao() + "Logos" : dirLogo_;
}

void TBoletoPrinterClass::setDirLogo(const std::string& valor) {
    std::string pasta(Aparar(valor));
    while (!pasta.empty() && (pasta.back() == '/' || pasta.back() == '\\')) pasta.pop_back();
    dirLogo_ = pasta;
}

std::string TBoletoPrinterClass::ArquivoLogo() const {
    const std::string pasta = DirLogo();
    // A backslash is used only when the folder has backslashes and no slash. Bank 237 with
    // "C:\Logos" gives "C:\Logos\237.bmp"; with no engine linked the number is 0, giving
    // "000.bmp".
    const char separador = pasta.find('\\') != std::string::npos && pasta.find('/') == std::string::npos ? '\\' : '/';
    const int numero = boleto_ ? boleto_->Banco().Numero() : 0;
    return pasta + separador + NumeroComZeros(numero, 3) + ".bmp";
}

std::string TBoletoPrinterClass::NomeArquivo() const {
    // Resolved once, at the first read, not at assignment. "saida.pdf" becomes the program folder
    // + "saida.pdf", and "/tmp/" becomes "/tmp/boleto".
    if (!nomeArquivoResolvido_) {
        const std::size_t barra = UltimoSeparador(nomeArquivo_);
        const std::string pasta = barra == std::string::npos ? DiretorioAplicacao() : nomeArquivo_.substr(0, barra + 1);
        std::string arquivo = barra == std::string::npos ? nomeArquivo_ : nomeArquivo_.substr(barra + 1);
        if (arquivo.empty()) arquivo = "boleto";
        nomeArquivoResolvido_ = std::string(Aparar(pasta + arquivo));
    }
    return *nomeArquivoResolvido_;
}

void TBoletoPrinterClass::setNomeArquivo(const std::string& valor) {
    nomeArquivo_ = std::string(Aparar(valor));
    // Drops the cache so the next read resolves the new value.
    nomeArquivoResolvido_.reset();
}

std::string TBoletoPrinterClass::TituloRelatorio() const {
    if (!boleto_) return "Boleto";
    const TCedente& c = boleto_->Cedente();
    return "Boleto - " + boleto_->Banco().Nome() + " Ag:" + c.Agencia() + "-" + c.AgenciaDigito() +
           " Conta:" + c.Conta() + "-" + c.ContaDigito();
}

std::vector<const TTitulo*> TBoletoPrinterClass::TitulosAImprimir() const {
    Exigir(boleto_ != nullptr, mensagens::kComponenteNaoAssociado);
    const TListadeBoletos& lista = boleto_->ListadeBoletos();
    Exigir(!lista.empty(), mensagens::kListaVazia);
    std::vector<const TTitulo*> titulos;
    if (IndiceImprimirIndividual >= 0) {
        // A non-negative index outside the list throws instead of falling back to all titles.
        Exigir(IndiceImprimirIndividual < lista.Count(), mensagens::kListaSemTitulos);
        titulos.push_back(&lista[IndiceImprimirIndividual]);
    } else {
        titulos.reserve(static_cast<std::size_t>(lista.Count()));
        for (const auto& t : lista) titulos.push_back(t.get());
    }
    return titulos;
}

// Runs Imprimir as a file output, restoring the component's settings
// afterwards whatever happens.
void TBoletoPrinterClass::GerarArquivos(TBoletoPrinterFiltro filtro, const char* extensao) {
    Exigir(!NomeArquivo().empty(), mensagens::kNomeArquivoNaoEspecificado);
    Exigir(boleto_ != nullptr, mensagens::kComponenteNaoAssociado);
    // Saves the four settings the run changes. restaurar puts them back on both the normal and the
    // exceptional path.
    const TBoletoPrinterFiltro filtroAnterior = filtro_;
    const bool previewAnterior = mostrarPreview_;
    const bool setupAnterior = mostrarSetup_;
    const std::string impressoraAnterior = printerName_;
    const auto restaurar = [&] {
        filtro_ = filtroAnterior;
        mostrarPreview_ = previewAnterior;
        mostrarSetup_ = setupAnterior;
        printerName_ = impressoraAnterior;
    };
    // File output needs no preview, no setup dialog and no printer name.
    filtro_ = filtro;
    mostrarPreview_ = false;
    mostrarSetup_ = false;
    printerName_.clear();
    try {
        const TListadeBoletos& lista = boleto_->ListadeBoletos();
        Exigir(!lista.empty(), mensagens::kListaVazia);
        if (IndiceImprimirIndividual < 0 || filtro != fiPDF) {
            // For the whole list, and for HTML or JPG of one title, the extension of NomeArquivo
            // is replaced and the new name stays afterwards: "/tmp/boleto" becomes
            // "/tmp/boleto.pdf".
            setNomeArquivo(SemExtensao(NomeArquivo()) + extensao);
            Imprimir();
        } else {
            Exigir(IndiceImprimirIndividual < lista.Count(), mensagens::kListaSemTitulos);
            // A single PDF is named after the title's document number. NomeArquivo
            // "/tmp/saida.pdf" with document "NF12/3" gives "/tmp/saida_NF12-3.pdf"; with no name
            // set, the result is the program folder + "NF12-3.pdf".
            const std::string documento = ParteDeNome(lista[IndiceImprimirIndividual].NumeroDocumento());
            // Keeps the raw, unresolved name so it is restored exactly, both after success and
            // after an exception.
            const std::string anterior = nomeArquivo_;
            setNomeArquivo(anterior.empty() ? DiretorioAplicacao() + documento + ".pdf"
                                            : SemExtensao(NomeArquivo()) + "_" + documento + ".pdf");
            try {
                Imprimir();
            } catch (...) {
                setNomeArquivo(anterior);
                throw;
            }
            setNomeArquivo(anterior);
        }
    } catch (...) {
        restaurar();
        throw;
    }
    restaurar();
}

void TBoletoPrinterClass::GerarPDF() {
    GerarArquivos(fiPDF, ".pdf");
}

void TBoletoPrinterClass::GerarHTML() {
    GerarArquivos(fiHTML, ".html");
}

void TBoletoPrinterClass::GerarJPG() {
    GerarArquivos(fiJPG, ".jpg");
}

}  // namespace boleto
