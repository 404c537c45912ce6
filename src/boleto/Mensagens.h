/*
 * Builds the engine's user-facing error texts: fixed ones as string_view constants, parameterised
 * ones as inline functions that concatenate their arguments into a std::string. Multi-line texts
 * break with CR LF. The whole-file return checks all go through retornoRecusado, so each carries
 * the same line prefix and the same closing advice. Several functions print field positions as an
 * inclusive range worked out from a start and a width.
 */
#pragma once

#include <string>
#include <string_view>

// Every text the engine raises, in one place, so that tests compare them byte
// for byte and the clerk always reads the same words.
namespace boleto::mensagens {

// Data model.
inline std::string tamanhoMaximoNossoNumero(int maximo) {
    // The limit prints in plain decimal, so 10 gives "...é: 10".
    return "Tamanho Máximo do Nosso Número é: " + std::to_string(maximo);
}
inline constexpr std::string_view kCodigoMoraNaoPermitido =
    "Código de Mora/Juros informado não é permitido para este banco!";
inline constexpr std::string_view kCodigoGeracaoInvalido = "Código de Geração Inválido!";
inline constexpr std::string_view kParcelaMaiorQueTotal =
    "Numero da Parcela Atual deve ser menor que o Total de Parcelas do Carnê";
inline constexpr std::string_view kTotalMenorQueParcela =
    "Numero da Parcela Atual deve ser menor ou igual o Total de Parcelas do Carnê";
inline constexpr std::string_view kNomeCedente = "Nome do cedente não informado";
inline constexpr std::string_view kConta = "Conta não informada";
inline constexpr std::string_view kDigitoConta = "Dígito da conta não informado";
inline constexpr std::string_view kAgencia = "Agência não informada";
inline constexpr std::string_view kDigitoAgencia = "Dígito da agência não informado";
inline constexpr std::string_view kDocumentoCedente = "CNPJ/CPF do cedente não informado";
inline constexpr std::string_view kSemBoletoPrinter = "Nenhum componente \"BoletoPrinter\" associado";
inline constexpr std::string_view kListaSemTitulos = "Nenhum Título encontrado na Lista de Boletos";
inline constexpr std::string_view kSemMail = "Nenhum componente \"Mail\" associado";
inline std::string cnpjInvalido(std::string_view valor) {
    // The value is shown exactly as passed, with no reformatting.
    return "CNPJ inválido: " + std::string(valor);
}
inline std::string cpfInvalido(std::string_view valor) {
    return "CPF inválido: " + std::string(valor);
}

// Bank abstraction.
inline constexpr std::string_view kAownerTBoleto = "Aowner deve ser do tipo TBoleto";
inline std::string numeroBancoInvalido(int numero) {
    // Two lines joined by CR LF: the general failure first, then the rejected number.
    return "Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: " + std::to_string(numero);
}
inline std::string campoLivreInvalido(std::string_view nomeBanco, std::size_t tamanho) {
    // tamanho is the length actually received, printed next to the 25 digits the text expects.
    return "O banco " + std::string(nomeBanco) +
           " não forneceu o campo livre do código de barras (25 dígitos; recebido " + std::to_string(tamanho) + ")";
}
inline std::string vencimentoSemFator(std::string_view data) {
    // data arrives formatted by the caller, and FatorVencimento passes it as dd/mm/yyyy.
    return "Vencimento " + std::string(data) +
           " não cabe no código de barras: o fator de vencimento só representa datas a partir de 08/10/1997";
}
inline std::string valorNaoCabeCodigoBarras(std::string_view valor) {
    // valor arrives formatted by the caller and is printed beside the fixed maximum.
    return "Valor do documento " + std::string(valor) + " não cabe no código de barras (máximo 99.999.999,99)";
}

// Records.
inline std::string campoNaoCabe(std::string_view campo, int posicao, int tamanho, std::string_view valor) {
    // Shows the start and the width, so 18 and 8 give "(posição 18, 8 dígitos)".
    return "Campo " + std::string(campo) + " (posição " + std::to_string(posicao) + ", " + std::to_string(tamanho) +
           " dígitos) não comporta o valor " + std::string(valor);
}
inline std::string campoNegativo(std::string_view campo, std::string_view valor) {
    return "Campo " + std::string(campo) + " não aceita valor negativo: " + std::string(valor);
}
inline std::string campoNaoNumerico(std::string_view campo, std::string_view valor) {
    return "Campo " + std::string(campo) + " deve conter apenas números: " + std::string(valor);
}
inline std::string campoForaDoRegistro(int posicao, int tamanho, int tamanhoRegistro) {
    // The end is inclusive, posicao + tamanho - 1, so 77 and 3 print "77 a 79".
    return "Campo nas posições " + std::to_string(posicao) + " a " + std::to_string(posicao + tamanho - 1) +
           " fora do registro de " + std::to_string(tamanhoRegistro) + " posições";
}
inline std::string registroTamanhoInvalido(int linha, std::size_t tamanho, int esperado) {
    // tamanho is the length found and esperado is the record width.
    return "Registro com tamanho inválido na linha " + std::to_string(linha) +
           " da remessa: " + std::to_string(tamanho) + " posições em vez de " + std::to_string(esperado);
}
inline std::string caractereSemCp1252NasPosicoes(int posicao, int tamanho, std::string_view caractere) {
    // caractere arrives as text, so a character that Windows-1252 cannot hold can still be shown.
    return "Texto nas posições " + std::to_string(posicao) + " a " + std::to_string(posicao + tamanho - 1) +
           " contém " + std::string(caractere) + ", que não existe no Windows-1252 dos arquivos do banco";
}
inline std::string noTitulo(std::string_view titulo, std::string_view mensagem) {
    // Prefixes any other message with the title it concerns, followed by a colon.
    return "Título " + std::string(titulo) + ": " + std::string(mensagem);
}

// Remittance writer.
inline constexpr std::string_view kListaVazia = "Lista de Boletos está vazia";
inline std::string diretorioInvalido(std::string_view dir) {
    // CR LF puts the directory on its own line.
    return "Diretório inválido:\r\n" + std::string(dir);
}
inline std::string layoutNaoSuportado(std::string_view layout, std::string_view banco) {
    return "Layout " + std::string(layout) + " não suportado pelo banco " + std::string(banco);
}
inline std::string nomesEsgotados(std::string_view dir) {
    // Three lines: the problem, the directory, then what the clerk can do.
    return "Não há mais nomes livres para arquivos de remessa hoje em:\r\n" + std::string(dir) +
           "\r\nMova ou apague arquivos antigos, ou informe o nome do arquivo.";
}
inline std::string remessaJaExiste(std::string_view arquivo) {
    // The file name sits on its own line between the warning and the advice.
    return "Já existe o arquivo de remessa:\r\n" + std::string(arquivo) +
           "\r\nEle pode já ter sido enviado ao banco; escolha outro nome ou confirme a substituição.";
}
inline std::string erroGravacao(std::string_view arquivo, std::string_view motivo) {
    // motivo goes on its own line after the file name.
    return "Não foi possível gravar o arquivo de remessa:\r\n" + std::string(arquivo) + "\r\n" + std::string(motivo);
}

// Return reader.
inline constexpr std::string_view kNomeArqRetorno = "NomeArqRetorno deve ser informado.";
inline std::string arquivoNaoEncontrado(std::string_view caminho) {
    return "Arquivo não encontrado:\r\n" + std::string(caminho);
}
inline std::string arquivoVazio(std::string_view caminho) {
    // The path sits on its own line between the two parts of the text.
    return "O Arquivo de Retorno:\r\n" + std::string(caminho) + "\r\nestá vazio.\r\n Não há dados para processar";
}
inline std::string naoERetorno240(std::string_view caminho) {
    // The path comes first, then the layout that the first line claimed but did not match.
    return std::string(caminho) + "\r\nNão é um arquivo de Retorno de cobrança com layout CNAB240";
}
inline std::string naoERetorno400(std::string_view caminho) {
    return std::string(caminho) + "\r\nNão é um arquivo de Retorno de cobrança com layout CNAB400";
}
inline std::string naoERetornoCnab(std::string_view caminho) {
    return std::string(caminho) + "\r\nNão é um arquivo de  Retorno de cobrança CNAB240 ou CNAB400";
}
inline constexpr std::string_view kBancoDiferente = "Arquivo de retorno de banco diferente do Cedente";
inline std::string naoERetornoDoBanco(std::string_view arquivo, std::string_view nomeBanco) {
    return std::string(arquivo) + "não é um arquivo de retorno do " + std::string(nomeBanco);
}
inline std::string cnpjNaoCorresponde(std::string_view doc) {
    // The escaped backslash prints a single one, giving "CNPJ\CPF: ...".
    return "CNPJ\\CPF: " + std::string(doc) + " do arquivo não corresponde aos dados do Cedente!";
}
inline std::string agenciaContaNaoCorrespondem(std::string_view agencia, std::string_view conta) {
    return "Agencia: " + std::string(agencia) + " \\ Conta: " + std::string(conta) +
           " do arquivo não correspondem aos dados do Cedente!";
}
inline constexpr std::string_view kCodigoEmpresaInvalido = "Código da Empresa do arquivo inválido";
inline std::string arquivoGrandeDemais(std::string_view caminho, std::size_t limiteMiB) {
    // limiteMiB is in mebibytes; the reader passes kTamanhoMaximo >> 20, which is 64.
    return "O Arquivo de Retorno:\r\n" + std::string(caminho) + "\r\né grande demais (limite de " +
           std::to_string(limiteMiB) + " MiB). Não é um arquivo de retorno de cobrança.";
}
inline std::string arquivoUtf16(std::string_view caminho) {
    return "O Arquivo de Retorno:\r\n" + std::string(caminho) +
           "\r\nestá gravado em UTF-16. Salve-o como texto ANSI ou UTF-8 e importe de novo.";
}
inline std::string linhaLongaDemais(int linha, std::size_t tamanho, int esperado) {
    // esperado serves as both the layout's name and its width, so 240 gives "CNAB240 tem 240".
    return "Linha " + std::to_string(linha) + " do arquivo de retorno tem " + std::to_string(tamanho) +
           " posições; o layout CNAB" + std::to_string(esperado) + " tem " + std::to_string(esperado);
}
inline std::string semTrailer(int linha) {
    // linha is the number of the last line, which the reader takes from the line count.
    return "Arquivo de retorno incompleto: a última linha (" + std::to_string(linha) +
           ") não é o registro trailer. O arquivo pode ter sido cortado; peça ao banco um novo arquivo.";
}
inline std::string valorInvalidoNaLinha(int linha, int posicao, int tamanho, std::string_view campo,
                                        std::string_view lido) {
    // Same inclusive range as above; lido is the raw field already converted to UTF-8, and the
    // quotes make leading or trailing blanks visible.
    return "Linha " + std::to_string(linha) + " do arquivo de retorno, posições " + std::to_string(posicao) + " a " +
           std::to_string(posicao + tamanho - 1) + " (" + std::string(campo) + "): valor não numérico \"" +
           std::string(lido) + "\"";
}
inline constexpr std::string_view kOcorrenciaNaoCatalogada = "Ocorrência não catalogada";
inline constexpr std::string_view kMotivoInvalido = "Motivo inválido";
inline constexpr std::string_view kSemMotivo = "Sem Motivo";

// Checks of a whole return file: each names the line and what is wrong, and
// ends with the same advice, since the file as a whole cannot be trusted.
inline constexpr std::string_view kPecaNovoArquivo =
    " O arquivo foi alterado ou corrompido; peça ao banco um novo arquivo.";
inline std::string retornoRecusado(int linha, std::string_view motivo) {
    // motivo must not end with a period, because one is added and kPecaNovoArquivo starts with a
    // space. This gives "Linha 5 do arquivo de retorno: motivo. O arquivo...".
    return "Linha " + std::to_string(linha) + " do arquivo de retorno: " + std::string(motivo) + "." +
           std::string(kPecaNovoArquivo);
}
inline std::string linhaDeslocada(int linha, std::size_t tamanho, int esperado) {
    // The two sizes go into the reason before its fixed explanation, so 239 and 240 give "tem 239
    // posições em vez de 240".
    return retornoRecusado(linha, "tem " + std::to_string(tamanho) + " posições em vez de " + std::to_string(esperado) +
                                      " e termina em branco (uma coluna a menos)");
}
inline std::string sequenciaErrada(int linha, std::string_view lido, long long esperado) {
    // lido stays text so a non-numeric sequence field can be shown; esperado is the number the
    // check wanted.
    return retornoRecusado(linha, "número sequencial \"" + std::string(lido) + "\" onde se esperava " +
                                      std::to_string(esperado) + " (linha apagada, repetida, trocada ou deslocada)");
}
inline std::string registroForaDeLugar(int linha, std::string_view qual) {
    // qual is the whole reason; only the line prefix and the advice are added.
    return retornoRecusado(linha, std::string(qual));
}
inline std::string contagemDoTrailer(int linha, std::string_view campo, std::string_view lido, long long contado) {
    // campo names the trailer field, lido is its raw text, and contado is the count found in the
    // file.
    return retornoRecusado(linha, std::string(campo) + " informa \"" + std::string(lido) + "\" mas o arquivo tem " +
                                      std::to_string(contado));
}
inline std::string totalDoTrailer(int linha, std::string_view informado, std::string_view somado) {
    // Both totals arrive formatted; only "R$ " and the parentheses are added.
    return retornoRecusado(linha, "o total informado no trailer (R$ " + std::string(informado) +
                                      ") difere da soma dos títulos (R$ " + std::string(somado) + ")");
}
inline std::string dataInvalidaNaLinha(int linha, int posicao, int tamanho, std::string_view campo,
                                       std::string_view lido) {
    // Same shape and inclusive range as valorInvalidoNaLinha, with "data inválida" in place of
    // "valor não numérico".
    return "Linha " + std::to_string(linha) + " do arquivo de retorno, posições " + std::to_string(posicao) + " a " +
           std::to_string(posicao + tamanho - 1) + " (" + std::string(campo) + "): data inválida \"" +
           std::string(lido) + "\"";
}
inline std::string sequenciaRemessaErrada(int registro, std::string_view escrito, long long esperado) {
    // Counts registers of the remittance being written rather than lines of a file read.
    return "Registro " + std::to_string(registro) + " da remessa: numeração \"" + std::string(escrito) +
           "\" onde se esperava " + std::to_string(esperado) +
           " (o leiaute do banco numerou os segmentos do lote fora de ordem)";
}
inline std::string semLeiauteRetorno(int numeroBanco) {
    // Begins in lower case; LerRetorno may append " CNAB 240" or " CNAB 400" before raising it.
    return "o banco " + std::to_string(numeroBanco) + " não tem leiaute de retorno";
}

}  // namespace boleto::mensagens

namespace boleto::mensagens {
inline std::string codigoBarrasInvalido(std::string_view codigo) {
    // The 44-digit length is fixed in the text, and codigo is shown as passed.
    return "Código de barras inválido (são 44 dígitos): " + std::string(codigo);
}
}  // namespace boleto::mensagens

// Printing.
namespace boleto::mensagens {
inline constexpr std::string_view kComponenteNaoAssociado = "Componente não está associado a Boleto";
inline constexpr std::string_view kNomeArquivoNaoEspecificado = "NomeArquivo não especificado";
inline constexpr std::string_view kBancoNaoDefinido = "Banco não definido, impossivel listar boleto";
}  // namespace boleto::mensagens
