#include "libs/store/sauvegarde_configuration.h"

#include <array>
#include <iterator>

#include "platform/cp1252.h"
#include "platform/message_service.h"
#include "libs/store/actions_differees.h"
#include "libs/store/ensemble_fichiers.h"
#include "libs/store/etat_programme.h"
#include "libs/store/fichier_general.h"
#include "libs/store/journal_programme.h"
#include "libs/store/messages.h"
#include "libs/store/tables/sauveurs.h"

namespace {

struct Etape {
    bool (*sauve)();
    const char* echec; // UTF-8 here, Windows-1252 in the report
    bool horsEnsemble = false; // written at once, after the set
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
    {[] { return SauveParametresPlaques(); }, "sauvegarde plaques: erreur\r\n", true},
    {[] { return SauveParametresAcces(); }, "sauvegarde accès: erreur\r\n"},
    {[] { return SauveParametresMesures(); }, "sauvegarde mesures: erreur\r\n"},
    {[] { return SauveParametresRecoFaces(); }, "sauvegarde reconnaissance faciale: erreur\r\n"},
    {[] { return SauveParametresTelecommandes(); }, "sauvegarde télécommandes: erreur\r\n"},
    {SauveActionsDifferees, "sauvegarde actions différées: erreur\r\n"},
};

constexpr std::size_t NbEtapes = std::size(Etapes);

// Runs the savers of the set, then puts the set in place; the steps that failed, in either.
std::array<bool, NbEtapes> sauveEnsemble(const Renommage& renomme)
{
    std::array<bool, NbEtapes> echecs{};
    EnsembleFichiers ensemble(RepertoireParametres());
    std::vector<std::size_t> etapeDe; // the step that prepared each file of the set
    {
        const EnsembleOuvert ouvert(ensemble);
        for (std::size_t i = 0; i < NbEtapes; ++i) {
            if (!Etapes[i].horsEnsemble)
                echecs[i] = !Etapes[i].sauve();
            etapeDe.resize(ensemble.Cibles().size(), i);
        }
    }
    const std::vector<std::filesystem::path> cibles = ensemble.Cibles();
    for (const std::filesystem::path& nonRemplace : ensemble.Valide(renomme))
        for (std::size_t j = 0; j < cibles.size(); ++j)
            if (cibles[j] == nonRemplace)
                echecs[etapeDe[j]] = true;
    return echecs;
}

} // namespace

bool SauveTousParametres(const Renommage& renomme)
{
    if (!Etat().UtilisateurConnecte.load())
        return true;
    EcritJournal("Sauvegarde de la configuration");
    std::array<bool, NbEtapes> echecs = sauveEnsemble(renomme);
    for (std::size_t i = 0; i < NbEtapes; ++i)
        if (Etapes[i].horsEnsemble)
            echecs[i] = !Etapes[i].sauve();
    std::string rapport;
    int erreurs = 0;
    for (std::size_t i = 0; i < NbEtapes; ++i) {
        if (echecs[i]) {
            rapport += zr8::ansi(Etapes[i].echec);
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
