/*
 * Reads the start-up settings from disk and the system into the viewer's state. Some functions
 * fill a state given by the caller, while ChargeSites and AdressesLocales work on the shared one
 * from Visu(). The folders must be in that shared state before ChargeSites runs, because it takes
 * the data folder from there.
 */
#include "viewer/base/fichiers_demarrage.h"

#include "platform/fichier_octets.h"
#include "platform/ip_locale.h"
#include "platform/lines.h"
#include "platform/numbers.h"
#include "libs/store/dossiers.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_enregistreur.h"

namespace fs = std::filesystem;

// The installation's folders are the settings program's ones, plus the viewer's own PUB and PHOTOS.
DossiersVisualisateur ConstruitDossiers(const fs::path& base)
{
    const DossiersProgramme commun = DossiersDe(base);
    DossiersVisualisateur d;
    d.DossierBase = commun.RepProgramme;
    d.DossierDonnees = commun.RepDonnees;
    d.DossierDevices = commun.RepDevices;
    d.DossierMessages = commun.RepMessages;
    d.DossierPlans = commun.RepPlans;
    d.DossierConsignes = commun.RepConsignes;
    d.DossierBoutons = commun.RepBoutons;
    // PUB lies inside the data folder, so DossierDonnees must be set before this line; PHOTOS
    // hangs directly under the base.
    d.DossierPub = d.DossierDonnees / "PUB";
    d.DossierPhotos = base / "PHOTOS";
    return d;
}

// A parent has to come before its child in the list, for instance the data folder before its PUB,
// since no missing parent is created. The error code keeps a failure from throwing, and the loop
// goes on to the next folder.
void CreeDossiers(std::initializer_list<const fs::path*> dossiers)
{
    for (const fs::path* dossier : dossiers) {
        std::error_code erreur;
        fs::create_directory(*dossier, erreur);
    }
}

void LitApparence(const fs::path& donnees, EtatVisualisateur& etat)
{
    LitLignesLook(donnees / "visualisateur.lck", etat.Look, LignesVisualisateur);
}

std::string LitFichierDirectX(const fs::path& base)
{
    auto octets = zr8::readFileBytes(base / "zr8_directx.ini");
    // An empty file gives the same empty string as a missing one, which InterpreteChoixDirectX
    // turns into no choice.
    return octets ? octets->substr(0, 1) : std::string();
}

ParametresMonitoring LitMonitoring(const fs::path& donnees)
{
    auto enregistrements = LitEnregistrements<ParametresMonitoring>(donnees / "monitorings_v1.dat");
    if (enregistrements)
        for (const ParametresMonitoring& monitoring : *enregistrements)
            if (monitoring.Id() != 0)
                return monitoring;
    return ParametresMonitoring{};
}

void LitEnregistreur(const fs::path& donnees, EtatVisualisateur& etat)
{
    auto enregistrements = LitEnregistrements<ParametresEnregistreur>(donnees / "enregistreurs_v1.dat");
    // Leaving before the first assignment keeps the four settings as they were; they change
    // together or not at all.
    if (!enregistrements || enregistrements->empty())
        return;
    const ParametresEnregistreur& premier = enregistrements->front();
    etat.PortServeur = premier.PortRedistributionVideo();
    etat.PortConfiguration = premier.PortAlarmeConfiguration();
    etat.PotarPTZAxis = premier.PotarPTZAxis();
    etat.PasDeControleCpu = premier.PasDeControleCpu();
}

int ChargeSites()
{
    EtatVisualisateur& etat = Visu();
    etat.Sites = LitSites(etat.Dossiers.DossierDonnees / "sites_v2.ini");
    // NbSites repeats the size of the list, so whatever replaces the list must update it too.
    etat.NbSites = static_cast<int32_t>(etat.Sites.Sites.size());
    return 0;
}

int AdressesLocales()
{
    EtatVisualisateur& etat = Visu();
    etat.ListeAdressesLocales = zr8::localIpv4Addresses(NombreMaxAdressesLocales);
    // The test for an empty list must come first, since front() on an empty vector is undefined.
    etat.AdresseLocale = etat.ListeAdressesLocales.empty() ? std::string()
                                                            : etat.ListeAdressesLocales.front().substr(0, LargeurAdresseLocale);
    return 0;
}
