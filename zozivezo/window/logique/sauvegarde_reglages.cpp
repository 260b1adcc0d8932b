/*
 * Drives the questions, saves and reload notice around one shared flag, Tables().ConfigModifiee.
 * DemandeSauvegarde only decides whether the window may close, EnvoieConfiguration chains
 * question, save, wait and reload, and EnregistreConfiguration does the file work. The flag is
 * cleared after a completed send or a confirmed abandon, so a refusal or a failed save leaves the
 * changes marked as pending.
 */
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
#include "libs/store/vignettes_suivies.h"
#include "zozivezo/window/logique/envoi_reload.h"

namespace {

constexpr int64_t AttenteAvantReloadMs = 1000;

bool QuitteSansEnregistrer()
{
    const std::string texte = zr8::ansi("Les modifications non envoyées seront perdues. Quitter sans enregistrer ?");
    // Answers other than Ok return before the flag and the camera pictures are touched.
    if (DemandeOuiNon(Message(3, "Quitter"), Message(68, texte), Libelle(238, "Ok"), Libelle(239, "Annuler")) != ChoixOk)
        return false;
    Tables().ConfigModifiee = 0;
    RestaureImagesCameras();
    return true;
}

} // namespace

bool DemandeSauvegarde(const std::function<bool()>& valideFiche)
{
    // Runs before ConfigModifiee is read, so a change committed by the open page counts in the
    // choice of question below. An empty function skips the step.
    if (valideFiche && !valideFiche())
        return false;
    const std::string titre = Message(3, "Quitter");
    const std::string texte = Message(2, zr8::ansi("Quitter le programme de réglage ?"));
    const int choix = Tables().ConfigModifiee
                          ? DemandeOuiNonAnnuler(titre, texte, Message(69, "Enregistrer et quitter"),
                                                 Message(70, "Annuler"), Message(71, "Quitter sans enregistrer"))
                          : DemandeOuiNon(titre, texte, Message(72, "Quitter"), Message(70, "Annuler"));
    // Nothing is saved here: ConfigModifiee stays set, which tells the caller that a save is still
    // due.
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
    if (!EnregistreConfiguration())
        return false;
    ChargeActionsDifferees();
    // The reload goes out only after the files are saved and the pause has passed.
    horloge.sleepMs(AttenteAvantReloadMs);
    EnvoieReloadEnregistreur();
    Tables().ConfigModifiee = 0;
    return true;
}

bool EnregistreConfiguration()
{
    // The thumbnails and the labels files are named after the labels of the saved files: they
    // follow what the save committed, also when a file failed after the others were in place.
    const SuiviFichiersNommes suivi(RepertoireParametres());
    const bool sauve = SauveTousParametres();
    // Called whatever `sauve` holds, whereas the picture backup below needs a whole save.
    suivi.Suit(SuiviVignettes::Envoi);
    if (sauve)
        SauveImagesCameras();
    return sauve;
}

bool EnvoieReloadEnregistreur()
{
    const ParametresEnregistreur& e = Tables().ParametresEnregistreurs[0];
    return EnvoieReload(e.AdresseServeur(), e.PortAlarmeConfiguration());
}

void EnvoieDisplay() { EcritJournal("Envoi Display: OK"); }
