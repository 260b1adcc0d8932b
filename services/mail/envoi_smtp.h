#pragma once
// One message sent over SMTP with libcurl: EHLO, STARTTLS when the server offers it, AUTH when a
// login is given, MAIL FROM, RCPT TO, DATA, QUIT; every wait bounded. A password goes only over
// TLS, or in clear to a server on this machine's loopback address.
#include <string>

#include "services/mail/arguments_mail.h"

namespace cmail {

// The mailer's exit codes.
enum CodeSortie : int {
    MessageAccepte = 0,
    ArgumentsInvalides = 2,  // a missing or malformed piece of the command line
    ServeurInjoignable = 3,  // name not resolved, connection refused or timed out
    AuthentificationRefusee = 4,
    MessageRefuse = 5,       // the sender, the recipient or the message refused
    TlsImpossible = 6,       // a password for a distant server that offers no TLS, or a TLS failure
    AutreErreur = 7,
};

struct DelaisSmtp {
    long connexionSecondes = 10;
    long totalSecondes = 30;
};

CodeSortie EnvoieSmtp(const Envoi& envoi, const std::string& motDePasse, const std::string& message,
                      const DelaisSmtp& delais = {});

} // namespace cmail
