#!/usr/bin/env python3
"""A local stand-in for the ViaCEP postal-code service, for trying the payer
register without the internet. It answers GET /ws/<8 digits>/json/ from the
small table below and {"erro": true} for any other code.

    python3 scripts/cep-standin.py 8765
    # Cobrantex.ini, section [Hambiente]:
    #   cbWebServicesCep=3
    #   UrlWsViaCep=http://127.0.0.1:8765
"""
import json
import re
import sys
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

ADDRESSES = {
    "01001000": {"cep": "01001-000", "logradouro": "Praça da Sé", "complemento": "lado ímpar",
                 "bairro": "Sé", "localidade": "São Paulo", "uf": "SP"},
    "20040002": {"cep": "20040-002", "logradouro": "Avenida Rio Branco", "complemento": "",
                 "bairro": "Centro", "localidade": "Rio de Janeiro", "uf": "RJ"},
    "70040900": {"cep": "70040-900", "logradouro": "Esplanada dos Ministérios", "complemento": "",
                 "bairro": "Zona Cívico-Administrativa", "localidade": "Brasília", "uf": "DF"},
}


class ViaCepStandIn(BaseHTTPRequestHandler):
    def do_GET(self):
        match = re.fullmatch(r"/ws/(\d{8})/json/?", self.path)
        if not match:
            self.send_error(400)
            return
        body = json.dumps(ADDRESSES.get(match.group(1), {"erro": True}), ensure_ascii=False).encode("utf-8")
        self.send_response(200)
        self.send_header("Content-Type", "application/json; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


if __name__ == "__main__":
    port = int(sys.argv[1]) if len(sys.argv) > 1 else 8765
    print(f"ViaCEP local em http://127.0.0.1:{port} (Ctrl+C para parar)")
    ThreadingHTTPServer(("127.0.0.1", port), ViaCepStandIn).serve_forever()
