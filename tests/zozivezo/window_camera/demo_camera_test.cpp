// The settings program on the demo configuration, in this process with scripted boxes: the
// demo's MJPEG camera CAM2 opened from the tree, its address and days to keep changed, Ok, then
// the camera file written: every byte of "cameras_v1.dat" but those two fields is as before
// (beside what the page's load settles on any camera it shows).
#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

#include "platform/casefold.h"
#include "services/recorder/configuration_demo.h"
#include "support/gui_app.h"
#include "support/racine_demo.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"
#include "zozivezo/entree.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "zozivezo/store/enregistrements/lecture_enregistrements.h"
#include "zozivezo/store/enregistrements/parametres_camera.h"
#include "zozivezo/store/etat_programme.h"
#include "zozivezo/store/tables/sauveurs.h"
#include "zozivezo/window/arbre_reglage.h"
#include "zozivezo/window/camera/form_camera.h"
#include "zozivezo/window/form_reglage.h"

namespace fs = std::filesystem;

namespace {

// The offsets where two records differ.
std::vector<std::size_t> Differences(const ParametresCamera& a, const ParametresCamera& b)
{
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < a.Taille; ++i)
        if (a.octets()[i] != b.octets()[i])
            offsets.push_back(i);
    return offsets;
}

TEST(DemoCamera, AddressAndDaysChangedLeaveEveryOtherByteOfTheCameraFile)
{
    zr8::test::guiApp();
    zr8::test::TempFolder racine;
    zr8::test::ScopedEnv root{"ZR8_ROOT", racine.path().string()};
    zr8::test::ScopedEnv runtime{"ZR8_RUNTIME_DIR", (racine / "run").string()};
    zr8::test::CopieRacineDemo(racine.path());
    ASSERT_TRUE(EcritConfigurationDemo(racine.path(), OptionsDemo{}));
    const fs::path fichier = racine / "DONNEES" / "cameras_v1.dat";
    const auto avant = LitEnregistrements<ParametresCamera>(fichier);
    ASSERT_TRUE(avant && avant->size() >= 2);
    Etat().NomProgramme = "zozivezo";
    Etat().FlagFinApplication = 0;
    Etat().Reglages = ReglagesProgramme{};
    zr8::test::ScriptedMessages boites;

    bool pageOuverte = false, sauve = false;
    QTimer::singleShot(0, [&] {
        TFormReglage* f = FormReglage();
        if (!f)
            return;
        f->Arbre->SelectionneNoeud(ChercheNoeudPropriete(f->Arbre->ListBoxTreeData, "CAMERA", "2", "SETUP"));
        auto* page = dynamic_cast<TFormCamera*>(FicheDeClasse(ClasseFiche::TFormCamera).Page);
        pageOuverte = page && page->EditLibelle->text() == "CAM2";
        if (page) {
            page->cbDistante->setChecked(true); // no ping before the preview restarts
            page->EditAdresseIp->setText("127.0.0.3");
            page->SpinDaysEnr->setValue(12);
            page->cbDistante->setChecked(false);
            page->ButtonOkClick();
        }
        sauve = SauveParametresCameras(); // in place of "Fichier > Envoyer"
        Tables().ConfigModifiee = 0;
        Etat().UtilisateurConnecte = 0; // no save question at the close
        f->close();
    });
    EXPECT_EQ(WinMain({}), 0);
    ASSERT_TRUE(pageOuverte);
    ASSERT_TRUE(sauve);
    const auto apres = LitEnregistrements<ParametresCamera>(fichier);
    ASSERT_TRUE(apres);
    ASSERT_EQ(apres->size(), avant->size());
    // The program keeps its table sorted by label: records are matched by id.
    for (const ParametresCamera& ecrit : *apres) {
        const auto origine = std::find_if(avant->begin(), avant->end(),
                                          [&](const ParametresCamera& c) { return c.Id() == ecrit.Id(); });
        ASSERT_NE(origine, avant->end()) << "camera " << ecrit.Id();
        ParametresCamera attendu = *origine;
        if (attendu.Id() == 2) {
            attendu.FixeAdresse("127.0.0.3");
            attendu.FixeNbJoursStockage(12);
            // What the page's load itself settles: the folder in lower case, a fixed H.264 rate
            // below 1 as 20.
            attendu.FixeDossierStockage(zr8::foldCase(attendu.DossierStockage()));
            if (attendu.CadenceH264() < 1)
                attendu.FixeCadenceH264(20);
        }
        EXPECT_EQ(Differences(ecrit, attendu), std::vector<std::size_t>{}) << "camera " << ecrit.Id();
    }
    Etat().FlagFinApplication = 0;
}

} // namespace
