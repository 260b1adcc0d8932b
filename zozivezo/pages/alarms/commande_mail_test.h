#pragma once
// The test mail's command for the outside mailer "CMail": one argument per piece, each text cut
// to its limit, and the SMTP password apart, for the mailer's standard input, so that it never
// shows on a command line. Texts are Windows-1252 bytes.
#include <string>
#include <string_view>
#include <vector>

#include "libs/store/parametres_smtp_test.h"

struct CommandeMail {
    std::vector<std::string> arguments;
    std::string entree; // the password; empty when none is set
};

// "-host:<login>:@<server>" with the password on the input, or "-host:<server>" when the
// password is empty, the server followed by ":<port>" when the force-port box is ticked;
// "-from:<sender address>:<sender name>" (the address alone when the pair passes 50 characters or
// the name is empty, the name alone when the address is), "-to:<recipient>",
// "-subject:TEST <title>", "-body:Essai quelvoZR8". Server, login, password, sender, recipient
// and title are cut to 50 characters.
CommandeMail CommandeMailTest(const ParametresSmtpTestBloc& parametres, std::string_view destinataire,
                              std::string_view titre);
