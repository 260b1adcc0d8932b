#include "libs/store/chargement/chargement_configuration.h"

#include <string>

#include "platform/cp1252.h"
#include "platform/message_service.h"
#include "libs/store/actions_differees.h"
#include "libs/store/chargement/etat_chargement.h"
#include "libs/store/chargement/integrite.h"
#include "libs/store/etat_programme.h"
#include "libs/store/historique.h"
#include "libs/store/messages.h"
#include "libs/store/sauvegarde_images.h"
#include "libs/store/skin.h"
#include "libs/store/tables/chargeurs.h"
#include "libs/store/tables/tables_parametres.h"

namespace {

struct Etape {
    bool (*charge)();
    const char* ligne; // UTF-8 here, Windows-1252 in the box
};

template <bool (*Chargeur)(const std::filesystem::path&)> bool depuisDonnees()
{
    return Chargeur(RepertoireParametres());
}

// The fixed order of the load; the picture backup comes after the cameras, whose labels it uses.
const Etape Etapes[] = {
    {depuisDonnees<ChargeParametresCameras>, "Erreur lors du chargement des paramètres des Caméras\r\n"},
    {depuisDonnees<ChargeParametresPeripheriques>, "Erreur lors du chargement des paramètres des Périphériques\r\n"},
    {depuisDonnees<ChargeParametresUtilisateurs>, "Erreur lors du chargement des paramètres des Utilisateurs\r\n"},
    {depuisDonnees<ChargeParametresFeries>, "Erreur lors du chargement des paramètres des jours fériés\r\n"},
    {depuisDonnees<ChargeParametresEnregistreurs>, "Erreur lors du chargement des paramètres de l'Enregistreur\r\n"},
    {depuisDonnees<ChargeParametresTransmetteurs>,
     "Erreur lors du chargement des paramètres du Transmetteur d'alarmes\r\n"},
    {depuisDonnees<ChargeParametresAlarmes>, "Erreur lors du chargement des paramètres des Alarmes\r\n"},
    {depuisDonnees<ChargeParametresMonitoring>, "Erreur lors du chargement des paramètres du Monitoring\r\n"},
    {depuisDonnees<ChargeParametresPlans>, "Erreur lors du chargement des paramètres des Plans\r\n"},
    {depuisDonnees<ChargeParametresDestinataires>,
     "Erreur lors du chargement des paramètres des Destinataires alarmes\r\n"},
    {depuisDonnees<ChargeParametresCaisses>, "Erreur lors du chargement des paramètres des Points de vente\r\n"},
    {depuisDonnees<ChargeParametresPlaques>, "Erreur lors du chargement des paramètres des Plaques\r\n"},
    {depuisDonnees<ChargeParametresAcces>, "Erreur lors du chargement des paramètres des Accès\r\n"},
    {depuisDonnees<ChargeParametresMesures>, "Erreur lors du chargement des paramètres des Mesures\r\n"},
    {depuisDonnees<ChargeParametresRecoFaces>,
     "Erreur lors du chargement des paramètres des reconnaissances faciales\r\n"},
    {depuisDonnees<ChargeParametresTelecommandes>, "Erreur lors du chargement des paramètres des Télécommande\r\n"},
    {SauveImagesCameras, "Erreur lors du chargement des images de références et vignettes\r\n"},
};

// The three values of recorder record 0 used by the acquisition and analysis code.
void retientValeursEnregistreur()
{
    const ParametresEnregistreur& r = Tables().ParametresEnregistreurs[0];
    FixeDestinations({r.PortAlarmeMonitoring(), r.PortGestionAlarmes(), r.AdresseGestionAlarmes().substr(0, 20)});
}

} // namespace

bool ChargeTousParametres()
{
    std::string rapport;
    for (const Etape& etape : Etapes)
        if (!etape.charge())
            rapport += zr8::ansi(etape.ligne);
    if (rapport.empty())
        return true;
    AfficheMessage(rapport, "Initialisation", zr8::BoiteOk, true);
    return false;
}

bool ChargeEtVerifieParametres()
{
    Tables().ConfigModifiee = 0;
    if (!ChargeTousParametres())
        return false;
    if (!VerifieIntegrite())
        AfficheMessage(zr8::ansi("Des problèmes d'intégrité réferentielle ont été corrigés"),
                       zr8::ansi("Intégrité réferentielle"), zr8::BoiteOk, true);
    retientValeursEnregistreur();
    ChargeActionsDifferees();
    return true;
}

bool ChargeConfigurationProgramme()
{
    if (!ChargeEtVerifieParametres())
        return false;
    const std::filesystem::path& donnees = Etat().Dossiers.RepDonnees;
    ChoisitDossierHistorique(donnees);
    ChoisitLimiteHistorique(LimiteHistorique(TailleJournalEnregistreur(donnees)));
    LitSkin();
    return true;
}
