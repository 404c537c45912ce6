#pragma once

#include <QString>
#include <QStringList>

#include "boleto/Enumeracoes.h"

// What the collection screen knows per bank, in one table: the instruction
// lists offered on "Parametros", the instruction chosen when "Boleto.Ini"
// names none, the prefix of the remittance file names, how the nosso número
// is numbered and the bank's orientation lines. A bank the table does not
// list gets the generic entry ("00 NENHUMA INSTRUÇÃO", prefix "RE"): any bank
// the boleto engine has a layout for works on the screen without a line here.
namespace BancosCobranca {

struct Banco {
    int numero = 0;  // 0 for the generic entry
    // File name prefix: prefix + "ddmm" + sequence + ".REM".
    QString prefixoArquivo;
    // "Instruções 01" and "Instruções 02"; the code is the first two
    // characters of the item.
    QStringList instrucoes;
    // Position in `instrucoes` chosen while "Boleto.Ini" has none.
    int instrucaoPadrao = 0;
    // The nosso número is the account's prefix (5 digits) followed by the
    // counter (at least 5 digits) when the account has a prefix.
    bool nossoNumeroComPrefixo = false;
    // Banco.OrientacoesBanco of the engine.
    QStringList orientacoes;
};

// The entry of a bank number as the account stores it ("341", "1", "001");
// the generic entry for any other text.
const Banco& doBanco(const QString& codBanco);
// The list both instruction choices start with before an account is chosen.
const QStringList& instrucoesIniciais();

// The instruction code of a shown choice: its first two characters.
QString codigoInstrucao(const QString& textoEscolhido);

// bancos.resp_emissao to the engine: "1" the bank issues, "2" the bank does
// not reissue, "3" the bank reissues, anything else the company issues.
boleto::TResponEmissao responsavelEmissao(const QString& respEmissao);

}  // namespace BancosCobranca
