#!/usr/bin/python3
"""A loopback SMTP server for the tests, over aiosmtpd.

Usage: serveur_smtp.py FOLDER LOGIN PASSWORD
Listens on 127.0.0.1 on a free port chosen by the system and requires AUTH with LOGIN and
PASSWORD (plain text allowed: loopback only); like real servers it refuses a sender address
without "@" (553). Once it listens it writes the port into
FOLDER/port; each message received becomes FOLDER/message-<n>.txt (n from 1): a line
"MAIL FROM:<sender>", one line "RCPT TO:<recipient>" per recipient, a blank line and the data
as received. Files appear whole (written aside, then renamed). Runs until it is ended by a
signal.
"""
import asyncio
import os
import sys

from aiosmtpd.smtp import SMTP, AuthResult


def main():
    dossier, login, mot_de_passe = sys.argv[1:4]
    recus = [0]

    def ecrit(nom, octets):
        chemin = os.path.join(dossier, nom)
        with open(chemin + ".part", "wb") as f:
            f.write(octets)
        os.rename(chemin + ".part", chemin)

    class Traitement:
        async def handle_MAIL(self, server, session, envelope, address, mail_options):
            if "@" not in address:
                return "553 5.1.7 sender address must hold a domain"
            envelope.mail_from = address
            envelope.mail_options.extend(mail_options)
            return "250 OK"

        async def handle_DATA(self, server, session, envelope):
            recus[0] += 1
            entete = "MAIL FROM:<%s>\n" % envelope.mail_from
            entete += "".join("RCPT TO:<%s>\n" % r for r in envelope.rcpt_tos)
            ecrit("message-%d.txt" % recus[0], entete.encode("latin-1") + b"\n" + envelope.original_content)
            return "250 OK"

    def authentifie(server, session, envelope, mechanism, auth_data):
        ok = auth_data.login == login.encode() and auth_data.password == mot_de_passe.encode()
        # handled=False: the server answers 535 itself when the login is refused.
        return AuthResult(success=ok, handled=False)

    async def sert():
        boucle = asyncio.get_running_loop()
        serveur = await boucle.create_server(
            lambda: SMTP(Traitement(), authenticator=authentifie, auth_required=True,
                         auth_require_tls=False, hostname="zr8-test"),
            "127.0.0.1", 0)
        ecrit("port", b"%d" % serveur.sockets[0].getsockname()[1])
        await asyncio.Event().wait()

    asyncio.run(sert())


main()
