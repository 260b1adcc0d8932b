#pragma once
// The mailer's command line: "-host:[<login>:[<password>]@]<server>[:<port>]",
// "-from:[<address>:]<name>", "-to:<recipient>", "-subject:<subject>", "-body:<body>", one
// argument each, in any order. The sender's part before its first ":" is its address when it
// holds an "@" (the rest, possibly empty, is the name shown); a sender without one is a name
// alone, with no address to offer the server.
// The login is the host piece up to its first ":", the server what follows its last "@"; a
// host piece holding "@" asks for the password on the standard input (a password written in the
// piece itself is ignored: a command line is readable by every user of the machine).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cmail {

struct Envoi {
    std::string serveur;
    int port = 25;
    std::optional<std::string> login; // set when the host piece holds "@"
    std::string adresseExpediteur; // empty: the sender is a name alone
    std::string nomExpediteur;
    std::string destinataire;
    std::string sujet;
    std::string corps;
};

// The sending the arguments describe; nullopt when the host, sender or recipient is missing or
// empty, a port is no number from 1 to 65535, or a piece holds a line break or a NUL.
std::optional<Envoi> LitArguments(const std::vector<std::string_view>& arguments);

// The password as the standard input gives it: its bytes up to the end, without the line end.
std::string MotDePasseLu(std::string texte);

} // namespace cmail
