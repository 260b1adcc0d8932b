#pragma once
// One message sent over SMTP with libcurl: EHLO, STARTTLS when the server offers it (TLS from the
// first byte on port 465), AUTH when a login is given, MAIL FROM, RCPT TO, DATA, QUIT; every wait
// bounded. A password goes only over TLS, or in clear to a server on this machine's loopback
// address.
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
    DelaiDepasse = 8,        // connected, but the exchange did not end within the total delay
    ExpediteurSansAdresse = 9, // "-from:" gives a name but no address
};

struct DelaisSmtp {
    long connexionMs = 10000;
    long totalMs = 30000;
};

// "smtps://server:465" for port 465 (TLS from the first byte), else "smtp://server:port".
std::string UrlSmtp(const Envoi& envoi);

CodeSortie EnvoieSmtp(const Envoi& envoi, const std::string& motDePasse, const std::string& message,
                      const DelaisSmtp& delais = {});

} // namespace cmail
