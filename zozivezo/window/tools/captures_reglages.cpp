// Writes screenshots (PNG) of the settings window into the folder given: the window logged on
// to the demo configuration, on Qt's offscreen platform, one picture per registered shot.
// A shot selects a tree node (object, id, property) or shows a widget it makes itself.
#include <QApplication>
#include <QDir>
#include <QTreeWidget>
#include <cstdio>
#include <functional>

#include "services/recorder/configuration_demo.h"
#include "support/temp_folder.h"
#include "zozivezo/pages/frame/execution_modale.h"
#include "zozivezo/pages/tools/captures_pages.h"
#include "zozivezo/store/dossiers.h"
#include "zozivezo/store/etat_programme.h"
#include "zozivezo/store/verrous.h"
#include "zozivezo/window/arbre_reglage.h"
#include "zozivezo/window/camera/form_camera.h"
#include "zozivezo/window/form_reglage.h"
#include "zozivezo/window/utilisateur/form_utilisateur.h"
#include "zozivezo/pages/planning_hebdo.h"
#include "zozivezo/store/nouveaux_enregistrements.h"
#include "zozivezo/store/tables/tables_parametres.h"

namespace fs = std::filesystem;

namespace {

struct PriseDeVue {
    const char* fichier;
    // The node to select (empty object: none), or a widget to picture instead of the window.
    std::string objet;
    int id = 0;
    std::string propriete;
    std::function<QWidget*(TFormReglage&)> dialogue;
    int langue = 0; // a language of the Langue menu chosen first (1 French, 2 English), 0 none
};

// The users page on a second user of the demo's cameras, with a weekday access schedule.
QWidget* VueUtilisateur(TFormReglage&)
{
    TablesParametres& t = Tables();
    while (t.NbUtilisateurs < 2 && InitialiseUtilisateur(t.NbUtilisateurs) > 0)
        ++t.NbUtilisateurs;
    ParametresUtilisateur& u = t.ParametresUtilisateurs[1];
    u.FixeGestionPlanning(1);
    PlanningHebdo planning{};
    AppliqueSelection(planning, 0, 28, 75, true, 1);
    AppliqueSelection(planning, 5, 0, 95, false, 0);
    AppliqueSelection(planning, 6, 0, 95, false, 0);
    std::copy(planning.begin(), planning.end(), u.Planning());
    auto* page = new TFormUtilisateur(nullptr);
    page->resize(1100, 760);
    page->IdDonnees = u.Id();
    page->AfficheDonnees();
    page->ButtonSelectAllClick();
    page->show();
    return page;
}

// The registered shots; each picture has a row in docs/settings/README.md.
const std::vector<PriseDeVue>& prises()
{
    static const std::vector<PriseDeVue> liste = {
        {"fenetre_principale.png", "", 0, "", nullptr},
        {"arbre.png", "CAMERA", 1, "SETUP", nullptr},
        {"camera.png", "CAMERA", 2, "SETUP", nullptr},
        {"liste_cameras.png", {}, 0, {}, VueListeCameras},
        {"liste.png", {}, 0, {}, VueListe},
        {"liste_plans.png", {}, 0, {}, VueListePlans},
        {"grille_hebdo.png", {}, 0, {}, VueGrilleHebdo},
        {"utilisateur.png", {}, 0, {}, VueUtilisateur},
        {"fenetre_principale_en.png", "", 0, "", nullptr, 2},
    };
    return liste;
}

bool prepareRacine(const fs::path& racine)
{
    const fs::path langue = fs::path(QCoreApplication::applicationDirPath().toStdString()) / "langue";
    std::error_code ec;
    fs::create_directories(racine / "langue", ec);
    fs::copy_file(langue / "multilingue.xml", racine / "langue" / "multilingue.xml", ec);
    if (ec) {
        std::fprintf(stderr, "no language file beside the program: %s\n", ec.message().c_str());
        return false;
    }
    fs::copy(fs::path(ZR8_SOURCE_DIR) / "demo", racine, fs::copy_options::recursive, ec);
    return EcritConfigurationDemo(racine, OptionsDemo{});
}

bool capture(TFormReglage& fenetre, const QDir& dossier, const PriseDeVue& p)
{
    QWidget* cible = &fenetre;
    if (p.langue > 0)
        fenetre.MenuLangClick(p.langue);
    if (p.dialogue)
        cible = p.dialogue(fenetre);
    else if (!p.objet.empty())
        fenetre.RafraichitArbre(p.objet, p.id, p.propriete);
    QCoreApplication::processEvents();
    const QString chemin = dossier.filePath(QString::fromLatin1(p.fichier));
    const bool ok = cible && cible->grab().save(chemin, "PNG");
    if (!ok)
        std::fprintf(stderr, "cannot write %s\n", qPrintable(chemin));
    if (cible != &fenetre)
        delete cible;
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir dossier(QString::fromLocal8Bit(argv[1]));
    zr8::test::TempFolder racine;
    zr8::test::ScopedEnv root("ZR8_ROOT", racine.path().string());
    zr8::test::ScopedEnv runtime("ZR8_RUNTIME_DIR", (racine / "run").string());
    if (!prepareRacine(racine.path()))
        return 1;
    Etat().NomProgramme = "zozivezo";
    Etat().Dossiers = DossiersDe(racine.path());
    Etat().Reglages.LangueInterface = "Francais";
    Etat().Reglages.TitreFenetre = "ZR8";
    CreeSemaphores();
    // A picture shows no dialog: the window's modal dialogs are not run.
    FixeExecuteurModal([](ClasseFiche, QDialog&) { return 0; });
    bool ok = true;
    {
        TFormReglage fenetre(nullptr, {});
        EnregistrePageCamera(*fenetre.Hote);
        fenetre.resize(1100, 800);
        fenetre.show();
        for (const PriseDeVue& p : prises())
            ok &= capture(fenetre, dossier, p);
        Etat().UtilisateurConnecte = 0; // no save question and no stop sequence for a picture
    }
    return ok ? 0 : 1;
}
