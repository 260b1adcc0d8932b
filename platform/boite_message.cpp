/*
 * Packs its arguments into one request and returns whatever answer the process's message service
 * gives for it.
 */
#include "platform/boite_message.h"

#include <utility>

namespace zr8 {

int Boite(std::string texte, std::string titre, int style, int numero, bool auPremierPlan)
{
    DemandeMessage d;
    d.texte = std::move(texte);
    d.titre = std::move(titre);
    d.style = style;
    d.numeroMessage = numero;
    d.auPremierPlan = auPremierPlan;
    return messageService().affiche(d);
}

} // namespace zr8
