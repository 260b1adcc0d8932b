#!/usr/bin/python3
"""A loopback SMTP server for the tests, over aiosmtpd.

Usage: serveur_smtp.py FILE LOGIN PASSWORD
Listens on 127.0.0.1 on a free port chosen by the system, requires AUTH with LOGIN and
PASSWORD (plain text allowed: loopback only), and appends to FILE one line "port <n>" once it
listens, then one JSON line per message received: its sender, recipients and data (text).
Runs until it is ended by a signal.
"""
import asyncio
import json
import sys

from aiosmtpd.smtp import SMTP, AuthResult


def main():
    fichier, login, mot_de_passe = sys.argv[1:4]

    def ecrit(ligne):
        with open(fichier, "a", encoding="utf-8") as f:
            f.write(ligne + "\n")

    class Traitement:
        async def handle_DATA(self, server, session, envelope):
            ecrit(json.dumps({
                "from": envelope.mail_from,
                "to": envelope.rcpt_tos,
                "data": envelope.content.decode("latin-1"),
            }))
            return "250 OK"

    def authentifie(server, session, envelope, mechanism, auth_data):
        ok = (auth_data.login.decode() == login and auth_data.password.decode() == mot_de_passe)
        return AuthResult(success=ok, handled=False)

    async def sert():
        boucle = asyncio.get_running_loop()
        serveur = await boucle.create_server(
            lambda: SMTP(Traitement(), authenticator=authentifie, auth_required=True,
                         auth_require_tls=False, hostname="zr8-test"),
            "127.0.0.1", 0)
        ecrit("port %d" % serveur.sockets[0].getsockname()[1])
        await asyncio.Event().wait()

    asyncio.run(sert())


main()
