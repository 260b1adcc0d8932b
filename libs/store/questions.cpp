/*
 * Builds a message request from a box type, texts and button captions, and sends it through the
 * message service. Both public questions go through demande, which adds the question icon and
 * brings the reply back to the choices that the box type offers.
 */
#include "libs/store/questions.h"

#include "platform/message_service.h"

namespace {

std::string ouDefaut(const std::string& legende, const char* defaut) { return legende.empty() ? defaut : legende; }

int demande(int type, const std::string& titre, const std::string& texte, std::vector<std::string> legendes)
{
    zr8::DemandeMessage d;
    d.titre = titre;
    d.texte = texte;
    d.style = type | zr8::BoiteIconeQuestion;
    d.legendes = std::move(legendes);
    const int choix = zr8::messageService().affiche(d);
    // The highest valid answer depends on the box: a 3 stays 3 with three buttons but becomes 2
    // with two, and a 0 becomes 2 in both.
    const int dernier = type == BoiteQuestionOuiNonAnnuler ? ChoixAnnulerTout : ChoixAnnuler;
    // Any other answer is the window closed without a choice.
    return choix >= ChoixOk && choix <= dernier ? choix : ChoixAnnuler;
}

} // namespace

int DemandeOuiNon(const std::string& titre, const std::string& texte, const std::string& legendeOk,
                  const std::string& legendeNon)
{
    return demande(BoiteQuestionOuiNon, titre, texte, {ouDefaut(legendeOk, "Oui"), ouDefaut(legendeNon, "Non")});
}

int DemandeOuiNonAnnuler(const std::string& titre, const std::string& texte, const std::string& legendeOk,
                         const std::string& legendeNon, const std::string& legendeAnnuler)
{
    return demande(BoiteQuestionOuiNonAnnuler, titre, texte,
                   {ouDefaut(legendeOk, "Oui"), ouDefaut(legendeNon, "Non"), ouDefaut(legendeAnnuler, "Annuler")});
}
