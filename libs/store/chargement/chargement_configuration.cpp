#include "libs/store/chargement/chargement_configuration.h"

#include <memory>
#include <string>

#include "platform/cp1252.h"
#include "platform/message_service.h"
#include "libs/store/actions_differees.h"
#include "libs/store/chargement/etat_chargement.h"
#include "libs/store/chargement/integrite.h"
#include "libs/store/dossiers.h"
#include "libs/store/etat_programme.h"
#include "libs/store/historique.h"
#include "libs/store/journal_programme.h"
#include "libs/store/messages.h"
#include "libs/store/sauvegarde_images.h"
#include "libs/store/skin.h"
#include "libs/store/tables/chargeurs.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/verrou_ensemble.h"

namespace {

struct Etape {
    ChargeurParametres charge;
    const char* ligne; // UTF-8 here, Windows-1252 in the box
};

// The fixed order of the load of the parameter files.
const Etape Etapes[] = {
    {ChargeParametresCameras, "Erreur lors du chargement des paramètres des Caméras\r\n"},
    {ChargeParametresPeripheriques, "Erreur lors du chargement des paramètres des Périphériques\r\n"},
    {ChargeParametresUtilisateurs, "Erreur lors du chargement des paramètres des Utilisateurs\r\n"},
    {ChargeParametresFeries, "Erreur lors du chargement des paramètres des jours fériés\r\n"},
    {ChargeParametresEnregistreurs, "Erreur lors du chargement des paramètres de l'Enregistreur\r\n"},
    {ChargeParametresTransmetteurs, "Erreur lors du chargement des paramètres du Transmetteur d'alarmes\r\n"},
    {ChargeParametresAlarmes, "Erreur lors du chargement des paramètres des Alarmes\r\n"},
    {ChargeParametresMonitoring, "Erreur lors du chargement des paramètres du Monitoring\r\n"},
    {ChargeParametresPlans, "Erreur lors du chargement des paramètres des Plans\r\n"},
    {ChargeParametresDestinataires, "Erreur lors du chargement des paramètres des Destinataires alarmes\r\n"},
    {ChargeParametresCaisses, "Erreur lors du chargement des paramètres des Points de vente\r\n"},
    {ChargeParametresPlaques, "Erreur lors du chargement des paramètres des Plaques\r\n"},
    {ChargeParametresAcces, "Erreur lors du chargement des paramètres des Accès\r\n"},
    {ChargeParametresMesures, "Erreur lors du chargement des paramètres des Mesures\r\n"},
    {ChargeParametresRecoFaces, "Erreur lors du chargement des paramètres des reconnaissances faciales\r\n"},
    {ChargeParametresTelecommandes, "Erreur lors du chargement des paramètres des Télécommande\r\n"},
};

constexpr const char* LigneImages = "Erreur lors du chargement des images de références et vignettes\r\n";

// The lines of the files of `repDonnees` that fail to load into the tables.
std::string chargeFichiers(const std::filesystem::path& repDonnees)
{
    std::string rapport;
    for (const Etape& etape : Etapes)
        if (!etape.charge(repDonnees))
            rapport += zr8::ansi(etape.ligne);
    return rapport;
}

// The files of the data folder, one whole set: a save being put in place is waited for, a stopped
// one completed first, so that the repairs find every camera on its channel.
std::string chargeEnsemble()
{
    const VerrouEnsemble ensemble(RepertoireParametres());
    const std::string etat = ensemble.texte();
    if (!etat.empty())
        EcritJournal(etat);
    std::string rapport = chargeFichiers(RepertoireParametres());
    if (ensemble.etat() == EtatEnsemble::NonTermine)
        rapport += etat + "\r\n";
    return rapport;
}

// One box for every failing step; true when there was none.
bool signaleEchecs(const std::string& rapport)
{
    if (rapport.empty())
        return true;
    AfficheMessage(rapport, "Initialisation", zr8::BoiteOk, true);
    return false;
}

// The three values of recorder record 0 used by the acquisition and analysis code.
void retientValeursEnregistreur()
{
    const ParametresEnregistreur& r = Tables().ParametresEnregistreurs[0];
    FixeDestinations({r.PortAlarmeMonitoring(), r.PortGestionAlarmes(), r.AdresseGestionAlarmes().substr(0, 20)});
}

// The steps that follow a load of every file: the repairs, the values kept from the recorder
// record, the working copy of the deferred actions.
void termineChargement()
{
    if (!VerifieIntegrite())
        AfficheMessage(zr8::ansi("Des problèmes d'intégrité référentielle ont été corrigés"),
                       zr8::ansi("Intégrité référentielle"), zr8::BoiteOk, true);
    retientValeursEnregistreur();
    ChargeActionsDifferees();
}

// The history's folder and cap from the recorder file on disk, and the skin.
void prendValeursFichiers()
{
    const std::filesystem::path& donnees = Etat().Dossiers.RepDonnees;
    ChoisitDossierHistorique(donnees);
    ChoisitLimiteHistorique(LimiteHistorique(TailleJournalEnregistreur(donnees)));
    LitSkin();
}

} // namespace

bool ChargeTousParametres()
{
    std::string rapport = chargeEnsemble();
    // The picture backup comes after the cameras, whose labels it uses.
    if (!SauveImagesCameras())
        rapport += zr8::ansi(LigneImages);
    return signaleEchecs(rapport);
}

bool EssaieChargementParametres(const std::filesystem::path& repDonnees, ValeursChargement& reparations)
{
    // The tables are far too large for the stack.
    const auto enPlace = std::make_unique<TablesParametres>(Tables());
    const ValeursChargement valeurs = Chargement();
    const std::string rapport = chargeFichiers(repDonnees);
    reparations = {};
    if (rapport.empty()) {
        ReparationsIntegrite();
        reparations = Chargement();
    }
    Tables() = *enPlace;
    Chargement() = valeurs;
    return signaleEchecs(rapport);
}

bool ChargeEtVerifieParametres()
{
    Tables().ConfigModifiee = 0;
    if (!ChargeTousParametres())
        return false;
    termineChargement();
    return true;
}

bool ChargeConfigurationProgramme()
{
    if (!ChargeEtVerifieParametres())
        return false;
    prendValeursFichiers();
    return true;
}

bool RelitConfigurationProgramme()
{
    LitIniEtMotsDePasse();
    Tables().ConfigModifiee = 0;
    const std::string rapport = chargeEnsemble();
    // The picture backup only serves a quit without saving: when it fails, the box says so and
    // the values and actions of the restored files are still taken, so that nothing of the
    // replaced files stays in use.
    const bool images = SauveImagesCameras();
    signaleEchecs(rapport + (images ? std::string() : zr8::ansi(LigneImages)));
    if (!rapport.empty())
        return false;
    termineChargement();
    prendValeursFichiers();
    return true;
}
