#include "zozivezo/window/logique/sauvegarde_reglages.h"

#include "platform/cp1252.h"
#include "libs/store/actions_differees.h"
#include "libs/store/journal_programme.h"
#include "libs/store/langue.h"
#include "libs/store/messages.h"
#include "libs/store/questions.h"
#include "libs/store/sauvegarde_configuration.h"
#include "libs/store/sauvegarde_images.h"
#include "libs/store/tables/tables_parametres.h"
#include "zozivezo/window/logique/envoi_reload.h"

namespace {

constexpr int64_t AttenteAvantReloadMs = 1000;

bool QuitteSansEnregistrer()
{
    if (DemandeOuiNon(Message(3, "Quitter"), Message(68, "Quitter sans enregistrer ?"), Libelle(238, "Oui"),
                      Libelle(239, "Annuler")) != ChoixOk)
        return false;
    Tables().ConfigModifiee = 0;
    RestaureImagesCameras();
    return true;
}

} // namespace

bool DemandeSauvegarde(const std::function<bool()>& valideFiche)
{
    if (valideFiche && !valideFiche())
        return false;
    const std::string titre = Message(3, "Quitter");
    const std::string texte = Message(2, zr8::ansi("La configuration a été modifiée. Enregistrer les modifications ?"));
    const int choix = Tables().ConfigModifiee
                          ? DemandeOuiNonAnnuler(titre, texte, Message(69, "Oui"), Message(70, "Non"),
                                                 Message(71, "Annuler"))
                          : DemandeOuiNon(titre, texte, Message(72, "Oui"), Message(70, "Non"));
    if (choix == ChoixOk)
        return true;
    if (choix == ChoixAnnulerTout)
        return QuitteSansEnregistrer();
    return false;
}

bool EnvoieConfiguration(zr8::Clock& horloge)
{
    if (!Tables().ConfigModifiee)
        return false;
    if (!DemandeConfirmation(Message(34, "Enregistrer les modifications ?"), Message(33, "Enregistrer")))
        return false;
    if (!SauveTousParametres())
        return false;
    SauveImagesCameras();
    ChargeActionsDifferees();
    horloge.sleepMs(AttenteAvantReloadMs);
    EnvoieReloadEnregistreur();
    Tables().ConfigModifiee = 0;
    return true;
}

bool EnvoieReloadEnregistreur()
{
    const ParametresEnregistreur& e = Tables().ParametresEnregistreurs[0];
    return EnvoieReload(e.AdresseServeur(), e.PortAlarmeConfiguration());
}

void EnvoieDisplay() { EcritJournal("Envoi Display: OK"); }
