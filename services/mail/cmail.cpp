// CMail: sends one message and ends with 0 when the server accepted it, else with one of the
// codes of envoi_smtp.h (2 for a bad command line, 9 for a sender without an address). Usage:
//   CMail -host:[<login>:@]<server>[:<port>] -from:<address>[:<name>] -to:<recipient>
//         -subject:<text> -body:<text>
// With a login, the password is read from the standard input. Nothing of the command line or
// the password is printed. ZR8_CMAIL_DELAI_MS, when set, replaces the 30 s the whole exchange
// may last (tests).
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <curl/curl.h>
#include <unistd.h>

#include "services/mail/arguments_mail.h"
#include "services/mail/envoi_smtp.h"
#include "services/mail/message_mail.h"

namespace {

// The standard input up to its end, at most 4 KiB.
std::string entreeStandard()
{
    std::string texte;
    char tampon[512];
    ssize_t n;
    while (texte.size() < 4096 && (n = read(STDIN_FILENO, tampon, sizeof tampon)) > 0)
        texte.append(tampon, std::size_t(n));
    return texte;
}

// The total delay: ZR8_CMAIL_DELAI_MS when it is a positive number, else the default.
cmail::DelaisSmtp delais()
{
    cmail::DelaisSmtp d;
    if (const char* texte = std::getenv("ZR8_CMAIL_DELAI_MS"); texte && std::atol(texte) > 0)
        d.totalMs = std::atol(texte);
    return d;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const std::optional<cmail::Envoi> envoi = cmail::LitArguments(arguments);
    if (!envoi) {
        std::fputs("CMail: -host, -from and -to are needed\n", stderr);
        return cmail::ArgumentsInvalides;
    }
    if (envoi->adresseExpediteur.empty()) {
        std::fputs("CMail: the sender has no address: -from:<address>[:<name>]\n", stderr);
        return cmail::ExpediteurSansAdresse;
    }
    const std::string motDePasse = envoi->login ? cmail::MotDePasseLu(entreeStandard()) : std::string();
    curl_global_init(CURL_GLOBAL_DEFAULT);
    const cmail::CodeSortie code =
        cmail::EnvoieSmtp(*envoi, motDePasse, cmail::TexteMessage(*envoi, std::time(nullptr)), delais());
    curl_global_cleanup();
    if (code != cmail::MessageAccepte)
        std::fprintf(stderr, "CMail: not sent (%d)\n", int(code));
    return code;
}
