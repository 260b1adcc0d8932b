#include "libs/store/sauvegarde_configuration.h"

#include "platform/cp1252.h"
#include "platform/message_service.h"
#include "libs/store/actions_differees.h"
#include "libs/store/etat_programme.h"
#include "libs/store/fichier_general.h"
#include "libs/store/journal_programme.h"
#include "libs/store/messages.h"
#include "libs/store/tables/sauveurs.h"

namespace {

struct Etape {
    bool (*sauve)();
    const char* echec; // UTF-8 here, Windows-1252 in the report
};

// The recorder first: it refreshes the values the general file is rebuilt from.
constexpr Etape Etapes[] = {
    {[] { return SauveParametresEnregistreurs(); }, "sauvegarde enregistreur: erreur\r\n"},
    {[] { return SauveParametresCameras(); }, "sauvegarde cameras: erreur\r\n"},
    {[] { return SauveParametresPeripheriques(); }, "sauvegarde peripheriques: erreur\r\n"},
    {[] { return SauveParametresUtilisateurs(); }, "sauvegarde utilisateurs: erreur\r\n"},
    {[] { return SauveParametresFeries(); }, "sauvegarde feries: erreur\r\n"},
    {[] { return SauveParametresMonitorings(); }, "sauvegarde monitorings: erreur\r\n"},
    {[] { return SauveParametresPlans(); }, "sauvegarde plans: erreur\r\n"},
    {[] { return SauveParametresDestinataires(); }, "sauvegarde destinataires: erreur\r\n"},
    {[] { return SauveParametresTransmetteurs(); }, "sauvegarde transmetteurs: erreur\r\n"},
    {[] { return SauveParametresAlarmes(); }, "sauvegarde alarmes: erreur\r\n"},
    {[] { return SauveParametresCaisses(); }, "sauvegarde caisses: erreur\r\n"},
    {[] { return SauveParametresPlaques(); }, "sauvegarde plaques: erreur\r\n"},
    {[] { return SauveParametresAcces(); }, "sauvegarde accès: erreur\r\n"},
    {[] { return SauveParametresMesures(); }, "sauvegarde mesures: erreur\r\n"},
    {[] { return SauveParametresRecoFaces(); }, "sauvegarde reconnaissance faciale: erreur\r\n"},
    {[] { return SauveParametresTelecommandes(); }, "sauvegarde télécommandes: erreur\r\n"},
    {SauveActionsDifferees, "sauvegarde actions différées: erreur\r\n"},
};

} // namespace

bool SauveTousParametres()
{
    if (!Etat().UtilisateurConnecte.load())
        return true;
    EcritJournal("Sauvegarde de la configuration");
    std::string rapport;
    int erreurs = 0;
    for (const Etape& etape : Etapes) {
        if (!etape.sauve()) {
            rapport += zr8::ansi(etape.echec);
            ++erreurs;
        }
    }
    if (!Tables().CheminFichierGeneralCsv.empty() && !ReconstruitFichierGeneral())
        rapport += zr8::ansi("Fichier général multi-quelvo INACCESSIBLE\r\n");
    if (erreurs == 0)
        return true;
    AfficheMessage(rapport, "Initialisation", zr8::BoiteOk, true);
    return false;
}
