// Writes screenshots (PNG) of the viewer's main window into the folder given, on Qt's offscreen
// platform in a temporary program folder: the state band showing the displayed rate of four
// panes ("liste_etats.png"), then the side windows and small dialogs.
#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>

#include "platform/folders.h"
#include "support/temp_folder.h"
#include "viewer/live/table_voies.h"
#include "viewer/live/voies_mosaique.h"
#include "viewer/shell/apparence.h"
#include "viewer/shell/bandeau_etats.h"
#include "viewer/shell/etat_visualisateur.h"
#include "viewer/shell/fichiers_demarrage.h"
#include "viewer/shell/habillage_lecteur.h"
#include "viewer/shell/langues.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/shell/listes_etats.h"
#include "viewer/shell/sections_critiques.h"
#include "captures_annexes.h"

namespace fs = std::filesystem;

namespace {

// Four panes that counted their pictures for ten seconds.
void CompteVoies()
{
    const char* noms[] = {"CAM1", "CAM2", "CAM3", "PARKING-NORD"};
    const int32_t images[] = {250, 182, 120, 61};
    const uint32_t maintenant = HorlogeComptageMs();
    for (int voie = 0; voie < 4; ++voie) {
        FicheVoie& v = TableVoies[voie];
        std::snprintf(v.NomCamera, sizeof v.NomCamera, "%s", noms[voie]);
        v.CompteurImages = images[voie];
        v.DebutComptage = static_cast<int32_t>(maintenant - 10000);
    }
    NombreVoiesMosaique = 4;
}

bool CaptureListeEtats(TLecteurPrincipale& fenetre, const fs::path& dossier)
{
    CompteVoies();
    fenetre.GroupeAlarmes->setFixedHeight(HauteurBandeauAgrandie);
    ListesEtats().ModeEtatsAffichage = true;
    fenetre.Etats->AfficheListeEtatsAffichage();
    fenetre.Etats->RafraichitListeEtats();
    QApplication::processEvents();
    return fenetre.GroupeAlarmes->grab().save(QString::fromStdString((dossier / "liste_etats.png").string()));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: zr8_captures_visualisateur FOLDER\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const fs::path dossier = fs::absolute(argv[1]);
    fs::create_directories(dossier);
    zr8::test::TempFolder racine;
    setenv("ZR8_ROOT", racine.path().c_str(), 1);
    setenv("ZR8_RUNTIME_DIR", (racine / "run").c_str(), 1);
    QApplication application(argc, argv);
    zr8::ensurePrivateFolder(racine / "run");
    Visu().Dossiers = ConstruitDossiers(racine.path());
    fs::create_directories(racine / "DONNEES");
    CreeSemaphores();
    fs::copy_file(fs::path(ZR8_SOURCE_DIR) / "viewer/shell/langues.csv", racine / "langues.csv");
    ChargeLangues(0, racine.path());
    bool reussi, annexes;
    {
        TLecteurPrincipale fenetre;
        LookVisu() = Apparence{};
        ApplyLook(fenetre, fenetre);
        fenetre.resize(1024, 768);
        fenetre.show();
        reussi = CaptureListeEtats(fenetre, dossier);
        annexes = CapturesAnnexes(fenetre, dossier);
        fenetre.hide();
    }
    FermeSemaphores();
    std::printf("%s liste_etats.png\n", reussi ? "wrote" : "could not write");
    return reussi && annexes ? 0 : 1;
}
