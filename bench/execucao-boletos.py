#!/usr/bin/env python3
"""A cobrantex-boleto run file with N Itaú titles of the usual shape, for
measuring the whole program:

    bench/execucao-boletos.py 1000 > /tmp/mil.json
    /usr/bin/time -v cobrantex-boleto pdf /tmp/mil.json -o /tmp/mil.pdf
"""
import datetime
import json
import sys

n = int(sys.argv[1]) if len(sys.argv) > 1 else 1000
inicio = datetime.date(2027, 1, 1)
titulos = []
for i in range(n):
    vencimento = inicio + datetime.timedelta(days=i % 365)
    titulos.append({
        "Carteira": "109", "NossoNumero": str(i + 1), "NumeroDocumento": f"NF{i + 1}/01",
        "Vencimento": vencimento.isoformat(), "DataDocumento": "2026-12-14",
        "ValorDocumento": f"{10 + i * 0.37:.2f}".replace(".", ","), "EspecieDoc": "DM",
        "ValorMoraJuros": "0,05", "DataMoraJuros": (vencimento + datetime.timedelta(days=1)).isoformat(),
        "PercentualMulta": "2", "DataMulta": (vencimento + datetime.timedelta(days=1)).isoformat(),
        "Mensagem": [f"Referente ao pedido {4000 + i}", "Obrigado pela preferência"],
        "TotalParcelas": 12, "Parcela": i % 12 + 1,
        "Sacado": {"Pessoa": "pJuridica", "NomeSacado": f"Padaria São João Ltda {i}",
                   "CNPJCPF": "12.345.678/0001-95", "Logradouro": "Rua das Acácias", "Numero": str(i % 900 + 1),
                   "Bairro": "Centro", "Cidade": "Vila Velha", "UF": "ES", "CEP": "29100-000"},
    })
json.dump({
    "Banco": {"Numero": 341},
    "Cedente": {"Nome": "Cobrantex Comércio Ltda", "TipoInscricao": "pJuridica", "CNPJCPF": "11.222.333/0001-81",
                "Agencia": "0057", "Conta": "12345", "ContaDigito": "7", "Logradouro": "Rua Sete de Setembro",
                "NumeroRes": "250", "Cidade": "Vitória", "UF": "ES"},
    "Titulos": titulos,
}, sys.stdout, ensure_ascii=False, indent=1)
