/*
 * Switches talk-back on or off from a pane's menu item. Switching on looks up the camera by name,
 * follows its model to the model file for the talk-back path, then copies the settings into
 * DemandeParler under the talk-back lock and wakes the talk-back thread. Switching off skips the
 * lookup and clears ParlerActif. The connection itself is left to the thread.
 */
#include "viewer/live/son/parler_voie.h"

#include <QAction>
#include <fstream>

#include "platform/lines.h"
#include "platform/qt/texte_qt.h"
#include "viewer/panes/table_voies.h"
#include "viewer/live/son/th_parler.h"
#include "viewer/panes/reveils_voies.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/langues.h"
#include "viewer/base/sections_critiques.h"
#include "libs/camera/protocoles/champ_requete.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_camera.h"
#include "libs/store/liste_modeles.h"

namespace {

constexpr std::string_view DirectiveParler = "#CGI_PARLER:";

// The path after the first directive of the model file; false without one, or when its line
// is the file's last and has no line end.
bool CheminModele(const std::string& nomFichier, std::string& chemin)
{
    const auto fichier = FichierDevices(nomFichier);
    if (nomFichier.empty() || fichier.empty())
        return false;
    std::ifstream in(fichier, std::ios::binary);
    if (!in)
        return false;
    zr8::TextLine ligne;
    while (zr8::readLine(in, ligne)) {
        // The directive may stand anywhere in the line: "x#CGI_PARLER:/a" gives "/a". The first
        // line that has it decides, and later ones are not read.
        const std::size_t p = ligne.text.find(DirectiveParler);
        if (p == std::string::npos)
            continue;
        if (!ligne.ended)
            return false;
        chemin = ChampRequete(std::string_view(ligne.text).substr(p + DirectiveParler.size()), LargeurCheminRequete);
        return true;
    }
    return false;
}

} // namespace

bool ChercheCameraParler(const std::string& nomCamera, CameraParler& camera)
{
    const auto cameras = LitEnregistrements<ParametresCamera>(Visu().Dossiers.DossierDonnees / "cameras_v1.dat");
    if (!cameras)
        return false;
    for (const ParametresCamera& fiche : *cameras) {
        // The first record with this name decides, even when its model has no path.
        if (fiche.Libelle() != nomCamera)
            continue;
        camera = {};
        if (!CheminModele(NomFichierModele(fiche.IndexModele()), camera.Chemin))
            return false;
        camera.Adresse = ChampRequete(fiche.Adresse(), LargeurAdresseRequete);
        camera.PortHttp = fiche.PortHttp();
        camera.Identifiants = TexteIdentifiants(fiche.Login(), fiche.MotDePasse());
        return true;
    }
    return false;
}

std::string LegendeParler(const std::string& nomCamera)
{
    const std::string nom = nomCamera.substr(0, 20);
    std::string texte;
    if (TexteLangue(162, texte) == 0)
        return texte + " " + nom;
    // \xE0 is à in Latin-1; the space after it ends the hex escape.
    return "Parler \xE0 " + nom;
}

void MenuParlerClick(QAction& menu, int voie, bool coche)
{
    menu.setCheckable(true);
    if (voie < 0 || voie >= NombreVoiesMosaique.load() || voie >= NombreVoies) {
        menu.setChecked(false);
        return;
    }
    const std::string nom = TableVoies[static_cast<std::size_t>(voie)].NomCamera;
    CameraParler camera;
    // Only switching on needs the camera's settings, so talk-back can be switched off even when
    // the camera's record or model file is gone. The files are read before the lock is taken.
    if (!coche && !ChercheCameraParler(nom, camera)) {
        menu.setChecked(false);
        return;
    }
    menu.setChecked(!coche);
    menu.setText(zr8::versQString(LegendeParler(nom)));
    if (EntreSectionCritiqueParler() != 0)
        return;
    DemandeParler.ParlerActif = coche ? 0 : 1;
    if (!coche) {
        DemandeParler.AdresseParler = camera.Adresse;
        DemandeParler.PortParler = camera.PortHttp;
        DemandeParler.IdentifiantsParler = camera.Identifiants;
        DemandeParler.CheminParler = camera.Chemin;
    }
    QuitteSectionCritiqueParler();
    // Woken after the lock is left, so the thread can take it at once to read the request.
    ReveilleParler();
}
