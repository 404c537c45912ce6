#include <csignal>
#include <iostream>

#include "ComandoBoleto.h"
#ifdef COBRANTEX_BOLETO_PDF
#include "ComandoPdf.h"
#endif

int main(int argc, char** argv) {
#ifdef SIGXFSZ
    // Past a file-size limit, writing fails with a message instead of
    // killing the process halfway through a file.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    std::ios::sync_with_stdio(false);
#ifdef COBRANTEX_BOLETO_PDF
    if (cobrantex::cli::EhComandoPdf(std::vector<std::string>(argv + 1, argv + argc)))
        return cobrantex::cli::ExecutarPdf(argc, argv, std::cout, std::cerr);
#endif
    return cobrantex::cli::ExecutarComando(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
