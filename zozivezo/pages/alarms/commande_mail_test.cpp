#include "zozivezo/pages/alarms/commande_mail_test.h"

namespace {

constexpr std::size_t LongueurPiece = 50;

std::string coupe(std::string_view texte) { return std::string(texte.substr(0, LongueurPiece)); }

// The server, with the page's port when its force-port box is ticked.
std::string hote(const ParametresSmtpTestBloc& p)
{
    const std::string serveur = coupe(p.SmtpServeur);
    return p.ForcePortSmtp ? serveur + ":" + std::to_string(p.PortSmtp) : serveur;
}

// "<address>:<name>" when the page has a sender address and the pair fits, the address alone
// when it does not, the name alone without an address.
std::string expediteur(const ParametresSmtpTestBloc& p)
{
    if (p.SmtpExpeEmail.empty())
        return coupe(p.SmtpExpeNom);
    const std::string paire = p.SmtpExpeEmail + ":" + p.SmtpExpeNom;
    return p.SmtpExpeNom.empty() || paire.size() > LongueurPiece ? coupe(p.SmtpExpeEmail) : paire;
}

} // namespace

CommandeMail CommandeMailTest(const ParametresSmtpTestBloc& p, std::string_view destinataire, std::string_view titre)
{
    CommandeMail c;
    if (p.SmtpPassword.empty()) {
        c.arguments.push_back("-host:" + hote(p));
    } else {
        // The password's place in the host piece stays empty: the mailer reads it on its input.
        c.arguments.push_back("-host:" + coupe(p.SmtpLogin) + ":@" + hote(p));
        c.entree = coupe(p.SmtpPassword);
    }
    c.arguments.push_back("-from:" + expediteur(p));
    c.arguments.push_back("-to:" + coupe(destinataire));
    c.arguments.push_back("-subject:TEST " + coupe(titre));
    c.arguments.push_back("-body:Essai quelvoZR8");
    return c;
}
