#!/usr/bin/python3
"""Reads a message the test server received, the way a mail program would
(Python's email package, which decodes RFC 2047 and RFC 2231), and prints it
as JSON; attachments are saved into a folder."""
import email
import email.policy
import json
import os
import sys

with open(sys.argv[1], "rb") as f:
    m = email.message_from_binary_file(f, policy=email.policy.default)
pasta = sys.argv[2]
os.makedirs(pasta, exist_ok=True)
corpo = m.get_body(preferencelist=("plain",))
anexos = []
for i, parte in enumerate(m.iter_attachments()):
    arquivo = os.path.join(pasta, "anexo%d" % (i + 1))
    with open(arquivo, "wb") as f:
        f.write(parte.get_content())
    anexos.append({"nome": parte.get_filename(), "tipo": parte.get_content_type(), "arquivo": arquivo})
print(json.dumps({
    "assunto": str(m["Subject"]),
    "de": str(m["From"]),
    "para": str(m["To"]),
    "nomePara": m["To"].addresses[0].display_name if m["To"] else "",
    "corpo": corpo.get_content() if corpo else "",
    "anexos": anexos,
}, ensure_ascii=False))
