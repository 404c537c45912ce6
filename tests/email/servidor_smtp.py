#!/usr/bin/python3
"""A real SMTP server on 127.0.0.1 for the e-mail tests (aiosmtpd).

Writes each accepted message to PASTA/N.eml and its envelope to PASTA/N.json
(the client's address and port tell one connection from another), prints
"PORTA <n>" once it listens and serves until stdin closes.

Options: --starttls CERT KEY (STARTTLS offered), --tls CERT KEY (implicit
TLS), --usuario U --senha S (AUTH required), --recusar ADDR (550 for that
recipient), --derrubar-no N (drops the connection at the N-th DATA, counted
from 1), --mudo (accepts connections and never answers).
"""
import argparse
import asyncio
import json
import os
import socket
import ssl
import sys
import threading
import warnings

# Implicit TLS with AUTH is safe, though aiosmtpd cannot tell.
warnings.simplefilter("ignore")


def porta_livre():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def servidor_mudo(porta):
    escuta = socket.socket()
    escuta.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    escuta.bind(("127.0.0.1", porta))
    escuta.listen(5)
    abertas = []

    def aceitar():
        while True:
            conexao, _ = escuta.accept()
            abertas.append(conexao)

    threading.Thread(target=aceitar, daemon=True).start()


def main():
    a = argparse.ArgumentParser()
    a.add_argument("pasta")
    a.add_argument("--starttls", nargs=2)
    a.add_argument("--tls", nargs=2)
    a.add_argument("--usuario")
    a.add_argument("--senha")
    a.add_argument("--recusar", action="append", default=[])
    a.add_argument("--derrubar-no", type=int, default=0)
    a.add_argument("--mudo", action="store_true")
    o = a.parse_args()
    porta = porta_livre()

    if o.mudo:
        servidor_mudo(porta)
    else:
        from aiosmtpd.controller import Controller
        from aiosmtpd.smtp import AuthResult

        class Recebedor:
            def __init__(self):
                self.dados = 0
                self.gravadas = 0

            async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
                if address.lower() in (r.lower() for r in o.recusar):
                    return "550 5.1.1 Caixa postal inexistente: " + address
                envelope.rcpt_tos.append(address)
                return "250 OK"

            async def handle_DATA(self, server, session, envelope):
                self.dados += 1
                if self.dados == o.derrubar_no:
                    server.transport.abort()
                    return "421 caiu"
                self.gravadas += 1
                base = os.path.join(o.pasta, "%d" % self.gravadas)
                with open(base + ".eml.tmp", "wb") as f:
                    f.write(envelope.original_content or envelope.content)
                info = {
                    "peer": list(session.peer),
                    "from": envelope.mail_from,
                    "to": envelope.rcpt_tos,
                    "login": session.auth_data if session.authenticated else None,
                    "tls": server.transport.get_extra_info("ssl_object") is not None,
                }
                with open(base + ".json", "w") as f:
                    json.dump(info, f)
                os.rename(base + ".eml.tmp", base + ".eml")
                return "250 2.0.0 Mensagem aceita"

        def autenticar(server, session, envelope, mechanism, auth_data):
            ok = auth_data.login.decode() == o.usuario and auth_data.password.decode() == o.senha
            return AuthResult(success=ok, handled=False, auth_data=auth_data.login.decode() if ok else None)

        kwargs = {}
        contexto = None
        if o.starttls or o.tls:
            contexto = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
            contexto.load_cert_chain(*(o.starttls or o.tls))
        if o.starttls:
            kwargs["tls_context"] = contexto
            kwargs["require_starttls"] = True
        if o.tls:
            kwargs["ssl_context"] = contexto
        if o.usuario:
            kwargs["authenticator"] = autenticar
            kwargs["auth_required"] = True
            # Implicit TLS is TLS from the start, which aiosmtpd does not see.
            kwargs["auth_require_tls"] = not o.tls
        controlador = Controller(Recebedor(), hostname="127.0.0.1", port=porta, **kwargs)
        controlador.start()

    print("PORTA %d" % porta, flush=True)
    sys.stdin.read()


if __name__ == "__main__":
    main()
