#include "zozivezo/pages/alarms/commande_mail_test.h"

namespace {

constexpr std::size_t LongueurPiece = 50;

std::string coupe(std::string_view texte) { return std::string(texte.substr(0, LongueurPiece)); }

} // namespace

CommandeMail CommandeMailTest(const ParametresSmtpTestBloc& p, std::string_view destinataire, std::string_view titre)
{
    CommandeMail c;
    if (p.SmtpPassword.empty()) {
        c.arguments.push_back("-host:" + coupe(p.SmtpServeur));
    } else {
        // The password's place in the host piece stays empty: the mailer reads it on its input.
        c.arguments.push_back("-host:" + coupe(p.SmtpLogin) + ":@" + coupe(p.SmtpServeur));
        c.entree = coupe(p.SmtpPassword);
    }
    c.arguments.push_back("-from:" + coupe(p.SmtpExpeNom));
    c.arguments.push_back("-to:" + coupe(destinataire));
    c.arguments.push_back("-subject:TEST " + coupe(titre));
    c.arguments.push_back("-body:Essai quelvoZR8");
    return c;
}
