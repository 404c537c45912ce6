#include <iostream>

#include "ComandoBoleto.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    return cobrantex::cli::ExecutarComando(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
