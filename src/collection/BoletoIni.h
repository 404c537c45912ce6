#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include "data/Resultado.h"

struct ContaCobranca;

// The e-mail settings of "Boleto.Ini", section "Internet".
struct ConfiguracaoInternet {
    QString host;   // "Smtp"
    QString user;   // "Usuário - Emails"
    QString email;  // "Email Contato"
    QString porta;
    bool autenticacao = false;  // "Requer Autenticação"
    bool ssl = false;           // "Autenticação SSL"
    bool enviaEmail = false;    // "Envia Emails"
    // "Senha do Email", in clear here and protected in the file.
    QString senha;
    // Typed since it was read: only then is the stored password replaced.
    bool senhaEditada = false;
    // Stored under another machine's key: shown empty and kept as stored
    // until a new password is typed.
    bool senhaIlegivel = false;
};

// What "Boleto.Ini" keeps for one account, in its own section.
struct ConfiguracaoConta {
    int layout = 0;                                              // "Layout do Arquivo": 0 "Cnab-240", 1 "Cnab-400"
    int layRel = 1;                                              // hidden "Layout do Boleto" choice
    QStringList demonstrativo{QString(), QString(), QString()};  // "Instruções no Demonstrativo"
    int buscaBaixa = 1;                                          // 0 Seu Número, 1 Nosso Número
    QString pathRemessa;                                         // "Caminho Arquivo Remessa"
    QString pathRetorno;                                         // "Caminho Arquivo Retorno"
    QString localPagamento;                                      // "Local de Pagamento"
    int instrucao1 = 0;                                          // position in "Instruções 01"; -1 none
    int instrucao2 = 0;                                          // position in "Instruções 02"; -1 none
    QString dirLogo;                                             // "Diretório da Logo do Banco"
    int layoutBoleto = 0;                                        // position in the print layouts ("LayOut")

    bool cnab400() const { return layout == 1; }
};

// The account chosen when the screen last closed: "Conta" (bancos.codigo)
// and the older "Banco" (a bank number), 0 when absent.
struct ContaEscolhida {
    int codigo = 0;
    int banco = 0;
};

// "Boleto.Ini" in the data folder: the collection screen's settings, one
// section per account (named "<bank number>_<agreement>") and the shared
// sections "Boleto" and "Internet". Every call reads or writes the file
// itself.
class BoletoIni {
public:
    static constexpr auto kArquivo = "Boleto.Ini";
    static inline const QString kLocalPagamentoPadrao =
        QStringLiteral("PREFERENCIALMENTE NAS CASAS LOTÉRICAS ATÉ O VALOR LIMITE");

    explicit BoletoIni(QString pastaDados);

    QString caminho() const;
    // "341_123456" for bank 341 and agreement 123456.
    static QString secaoConta(const ContaCobranca& conta);

    ConfiguracaoInternet lerInternet() const;
    ContaEscolhida lerContaEscolhida() const;
    // The account's section, with the defaults for what it lacks.
    ConfiguracaoConta lerConta(const ContaCobranca& conta) const;
    // What an account without a section gets.
    ConfiguracaoConta padrao(const ContaCobranca& conta) const;

    // Written when the screen closes; without an account the stored choice
    // is kept.
    Resultado<> gravarContaEscolhida(const ContaCobranca& conta) const;

    struct Gravacao {
        QDate dataInicial;
        QDate dataFinal;
        ConfiguracaoInternet internet;
        const ContaCobranca* conta = nullptr;
        ConfiguracaoConta configuracao;
    };
    // "Salvar": every key, in the file's order. The password is written only
    // when it was typed (protected), or to protect one an older installation
    // left in clear.
    Resultado<> gravar(const Gravacao& g) const;

private:
    QString pastaDados_;
};
