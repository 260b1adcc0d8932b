// The settings program on the demo configuration, in this process with scripted boxes: the
// demo's MJPEG camera CAM2 opened from the tree, its address and days to keep changed, Ok, then
// the camera file written: every byte of "cameras_v1.dat" but those two fields is as before
// (beside what the page's load settles on any camera it shows).
#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include "platform/casefold.h"
#include "platform/qt/texte_qt.h"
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
#include "zozivezo/store/langue.h"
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

// The settings program on a fresh demo root, CAM2's page opened from the tree and given to
// `edite`; then the camera file is written as "Fichier > Envoyer" would. The records before.
class DemoCamera : public ::testing::Test {
protected:
    void Lance(std::function<void(TFormCamera&)> edite)
    {
        zr8::test::CopieRacineDemo(racine.path());
        ASSERT_TRUE(EcritConfigurationDemo(racine.path(), OptionsDemo{}));
        const auto lus = LitEnregistrements<ParametresCamera>(fichier);
        ASSERT_TRUE(lus && lus->size() >= 2);
        avant = *lus;
        Etat().NomProgramme = "zozivezo";
        Etat().FlagFinApplication = 0;
        Etat().Reglages = ReglagesProgramme{};
        QTimer::singleShot(0, [&] {
            TFormReglage* f = FormReglage();
            if (!f)
                return;
            f->Arbre->SelectionneNoeud(ChercheNoeudPropriete(f->Arbre->ListBoxTreeData, "CAMERA", "2", "SETUP"));
            auto* page = dynamic_cast<TFormCamera*>(FicheDeClasse(ClasseFiche::TFormCamera).Page);
            pageOuverte = page && page->EditLibelle->text() == "CAM2";
            if (page)
                edite(*page);
            sauve = SauveParametresCameras(); // in place of "Fichier > Envoyer"
            Tables().ConfigModifiee = 0;
            Etat().UtilisateurConnecte = 0; // no save question at the close
            if (page)
                page->DonneesModifiees = false; // nor for a refused page
            f->close();
        });
        EXPECT_EQ(WinMain({}), 0);
        Etat().FlagFinApplication = 0;
        ASSERT_TRUE(pageOuverte);
        ASSERT_TRUE(sauve);
    }

    QApplication& application = zr8::test::guiApp();
    zr8::test::TempFolder racine;
    zr8::test::ScopedEnv root{"ZR8_ROOT", racine.path().string()};
    zr8::test::ScopedEnv runtime{"ZR8_RUNTIME_DIR", (racine / "run").string()};
    zr8::test::ScriptedMessages boites;
    const fs::path fichier = racine / "DONNEES" / "cameras_v1.dat";
    std::vector<ParametresCamera> avant;
    bool pageOuverte = false, sauve = false;
};

TEST_F(DemoCamera, AddressAndDaysChangedLeaveEveryOtherByteOfTheCameraFile)
{
    Lance([](TFormCamera& page) {
        page.cbDistante->setChecked(true); // no ping before the preview restarts
        page.EditAdresseIp->setText("127.0.0.3");
        page.SpinDaysEnr->setValue(12);
        page.cbDistante->setChecked(false);
        page.ButtonOkClick();
    });
    const auto apres = LitEnregistrements<ParametresCamera>(fichier);
    ASSERT_TRUE(apres);
    ASSERT_EQ(apres->size(), avant.size());
    // The program keeps its table sorted by label: records are matched by id.
    for (const ParametresCamera& ecrit : *apres) {
        const auto origine = std::find_if(avant.begin(), avant.end(),
                                          [&](const ParametresCamera& c) { return c.Id() == ecrit.Id(); });
        ASSERT_NE(origine, avant.end()) << "camera " << ecrit.Id();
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
}

TEST_F(DemoCamera, AnActiveCameraWithoutAddressOrWithAnotherCamerasLabelIsNotSaved)
{
    std::vector<std::string> refus;
    std::string legendeAdresse;
    Lance([&](TFormCamera& page) {
        legendeAdresse = zr8::depuisQString(page.LabelAdresseIp->text());
        page.EditAdresseIp->clear();
        page.ButtonOkClick();
        refus.push_back(boites.shown.empty() ? "" : boites.shown.back().texte);
        page.EditAdresseIp->setText("127.0.0.2");
        page.EditLibelle->setText("cam1");
        page.ButtonOkClick();
        refus.push_back(boites.shown.empty() ? "" : boites.shown.back().texte);
    });
    ASSERT_EQ(refus.size(), 2u);
    EXPECT_NE(refus[0].find("\r\n\r\n" + legendeAdresse + "\r\n"), std::string::npos) << refus[0];
    EXPECT_NE(refus[1].find("\r\n\r\n" + Message(48, "")), std::string::npos) << refus[1];
    const auto apres = LitEnregistrements<ParametresCamera>(fichier);
    ASSERT_TRUE(apres);
    for (const ParametresCamera& ecrit : *apres)
        if (ecrit.Id() == 2) {
            EXPECT_EQ(ecrit.Libelle(), "CAM2");
            EXPECT_EQ(ecrit.Adresse(), "127.0.0.2");
        }
}

} // namespace
