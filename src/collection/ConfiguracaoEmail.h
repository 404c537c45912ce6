#pragma once

#include <QString>

#include "collection/BoletoIni.h"
#include "data/Resultado.h"
#include "email/EnvioSmtp.h"

// What sending boletos by e-mail keeps in "Boleto.Ini", section "Internet",
// besides the mail account's own keys (BoletoIni): the protection of the
// connection, the message's subject and body with their placeholders, the
// time-out and an optional file of trusted authorities.
struct ConfiguracaoEmail {
    static inline const QString kAssuntoPadrao = QStringLiteral("Boletos de {empresa} - Nº {documento}");
    static inline const QString kCorpoPadrao = QStringLiteral(
        "Prezado(a) {nome},\n\nSeguem em anexo os boletos dos títulos abaixo:\n\n{titulos}\n\nTotal: R$ {valor}\n\n"
        "Em caso de dúvida, responda a este e-mail.\n\nAtenciosamente,\n{empresa}");

    SegurancaSmtp seguranca = SegurancaSmtp::StartTls;  // "Seguranca": 0 none, 1 STARTTLS, 2 TLS
    QString assunto = kAssuntoPadrao;                   // "Assunto"
    QString corpo = kCorpoPadrao;                       // "Corpo" (lines joined by "\n")
    int tempoLimite = 30;                               // "TempoLimite", seconds
    QString autoridades;                                // "Autoridades": a CA file, empty for the system's

    // Without the key "Seguranca" (settings of an older version) the old
    // "SSL" check box decides: TLS on port 465, STARTTLS otherwise. Never
    // plain text unless chosen, since the password goes over it.
    static ConfiguracaoEmail ler(const QString& pastaDados, const ConfiguracaoInternet& internet);
    Resultado<> gravar(const QString& pastaDados) const;

    // The server to send through; the port defaults to the mode's usual one.
    ServidorSmtp servidor(const ConfiguracaoInternet& internet) const;
    static int portaPadrao(SegurancaSmtp seguranca);
};
