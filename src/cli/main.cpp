#include <csignal>
#include <iostream>

#include "ComandoBoleto.h"

int main(int argc, char** argv) {
#ifdef SIGXFSZ
    // Past a file-size limit, writing fails with a message instead of
    // killing the process halfway through a file.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    std::ios::sync_with_stdio(false);
    return cobrantex::cli::ExecutarComando(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
