#pragma once

#include <stdexcept>
#include <string>

namespace boleto {

// Every failure of the engine: one Portuguese text for the clerk, no code.
// The engine never catches its own errors; the caller shows the text and
// abandons the command.
class EBoleto : public std::runtime_error {
public:
    explicit EBoleto(const std::string& mensagem) : std::runtime_error(mensagem) {}
};

// A value that does not fit its field of a bank record. The remittance
// writer adds the title it was writing before passing it on.
class EBoletoCampo : public EBoleto {
public:
    using EBoleto::EBoleto;
};

}  // namespace boleto
