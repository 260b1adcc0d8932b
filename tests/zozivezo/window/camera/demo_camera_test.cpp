// The settings program on the demo configuration, in this process with scripted boxes: the
// demo's MJPEG camera CAM2 opened from the tree, its address and days to keep changed, Ok, then
// the camera file written: every byte of "cameras_v1.dat" but those two fields is as before
// (beside what the page's load settles on any camera it shows). And as a new user would: CAM2
// renamed and put on another camera's channel, Ok, then Fichier > Envoyer.
#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <map>
#include <gtest/gtest.h>

#include "platform/casefold.h"
#include "platform/qt/texte_qt.h"
#include "services/recorder/configuration_demo.h"
#include "tests/support/octets_enregistrement.h"
#include "tests/support/programme_demo.h"
#include "tests/support/selections_scriptees.h"
#include "zozivezo/pages/form_liste.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_camera.h"
#include "libs/store/etat_programme.h"
#include "libs/store/langue.h"
#include "libs/store/tables/sauveurs.h"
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
        LanceDansFenetre([&](TFormReglage&, TFormCamera& page) {
            edite(page);
            sauve = SauveParametresCameras(); // in place of "Fichier > Envoyer"
        });
        ASSERT_TRUE(sauve);
    }
    void LanceDansFenetre(std::function<void(TFormReglage&, TFormCamera&)> edite)
    {
        ASSERT_TRUE(demo.Ecrite());
        const auto lus = LitEnregistrements<ParametresCamera>(fichier);
        ASSERT_TRUE(lus && lus->size() >= 2);
        avant = *lus;
        EXPECT_TRUE(demo.Lance([&](TFormReglage& f) {
            f.Arbre->SelectionneNoeud(ChercheNoeudPropriete(f.Arbre->ListBoxTreeData, "CAMERA", "2", "SETUP"));
            auto* page = dynamic_cast<TFormCamera*>(FicheDeClasse(ClasseFiche::TFormCamera).Page);
            pageOuverte = page && page->EditLibelle->text() == "CAM2";
            if (page)
                edite(f, *page);
        }));
        ASSERT_TRUE(pageOuverte);
    }

    zr8::test::ProgrammeDemo demo;
    zr8::test::ScriptedMessages& boites = demo.Boites;
    const fs::path fichier = demo.Donnees() / "cameras_v1.dat";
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
            // What the page's load itself settles: a fixed H.264 rate below 1 as 20. The storage
            // folder "...\CAM2" keeps its letter case.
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

// The picker answered with the line of channel `voie`, as a click on it and "Ok" would.
zr8::test::SelectionsScriptees::Etape ChoisitVoie(int32_t voie, std::size_t& nbLignes)
{
    return [voie, &nbLignes](QDialog& d) {
        auto& liste = dynamic_cast<TFormListe&>(d);
        nbLignes = std::size_t(liste.ListBoxElts->count());
        for (int i = 0; i < liste.ListBoxElts->count(); ++i)
            if (liste.ListBoxElts->item(i)->text().endsWith("\t" + QString::number(voie)))
                liste.ListBoxElts->setCurrentRow(i);
        liste.ButtonOkClick();
        return liste.result();
    };
}

TEST_F(DemoCamera, ARenamedCameraOnAnotherChannelReachesTheFilesWithOneFolderRename)
{
    const fs::path enregistreurs = demo.Donnees() / "enregistreurs_v1.dat";
    const std::string enregistreurAvant = zr8::test::readFile(enregistreurs);
    ASSERT_EQ(enregistreurAvant.size(), 7805u);
    constexpr std::size_t Voies = 83;
    const auto voieDe = [](const std::string& e, int32_t id) {
        for (int32_t n = 1; n <= zr8::test::LitEntier(e, 79); ++n)
            if (zr8::test::LitEntier(e, Voies + 4 * std::size_t(n - 1)) == id)
                return n;
        return 0;
    };
    const int32_t voieCam2 = voieDe(enregistreurAvant, 2), voieCam5 = voieDe(enregistreurAvant, 5);
    ASSERT_GT(voieCam2, 0);
    ASSERT_GT(voieCam5, 0);
    zr8::test::writeFile(demo.Donnees() / "CAM2.bmp", "vignette");
    zr8::test::SelectionsScriptees selections;
    std::size_t nbLignes = 0;
    selections.etapes.push_back(ChoisitVoie(voieCam5, nbLignes));
    LanceDansFenetre([&](TFormReglage& f, TFormCamera& page) {
        Etat().Reglages.PingAvantConnexion = 0; // the preview restarts without waiting for a ping
        page.EditLibelle->setText("ENTREE");
        page.BtnSelVoieClick();
        boites.answers = {zr8::ReponseOui}; // the folder question
        page.ButtonOkClick();
        boites.answers = {zr8::ReponseOui}; // "Enregistrer les modifications ?"
        f.MenuFichierEnvoiClick();
    });
    EXPECT_EQ(nbLignes, std::size_t(zr8::test::LitEntier(enregistreurAvant, 79)));

    const auto apres = LitEnregistrements<ParametresCamera>(fichier);
    ASSERT_TRUE(apres);
    const auto cam2 = std::find_if(apres->begin(), apres->end(), [](const ParametresCamera& c) { return c.Id() == 2; });
    ASSERT_NE(cam2, apres->end());
    EXPECT_EQ(cam2->Libelle(), "ENTREE");
    const std::string dossierAvant = std::find_if(avant.begin(), avant.end(), [](const ParametresCamera& c) {
                                         return c.Id() == 2;
                                     })->DossierStockage();
    const std::string dossier = zr8::foldCase(dossierAvant.substr(0, dossierAvant.rfind('\\'))) + "\\entree";
    EXPECT_EQ(cam2->DossierStockage(), dossier);
    std::string enregistreurAttendu = enregistreurAvant;
    zr8::test::PoseEntier(enregistreurAttendu, Voies + 4 * std::size_t(voieCam2 - 1), 0);
    zr8::test::PoseEntier(enregistreurAttendu, Voies + 4 * std::size_t(voieCam5 - 1), 2);
    EXPECT_EQ(zr8::test::readFile(enregistreurs), enregistreurAttendu);
    EXPECT_EQ(zr8::test::readFile(demo.Donnees() / "filemanager.txt"),
              "RenameDir\t" + dossierAvant + "\t" + dossier + "\r\n");
    EXPECT_FALSE(fs::exists(demo.Donnees() / "CAM2.bmp"));
}

// Every file of a folder by name, for a byte-for-byte comparison.
std::map<std::string, std::string> Contenus(const fs::path& dossier)
{
    std::map<std::string, std::string> contenus;
    for (const auto& e : fs::directory_iterator(dossier))
        if (e.is_regular_file())
            contenus[e.path().filename().string()] = zr8::test::readFile(e.path());
    return contenus;
}

// As a new user's first try: each demo camera's page opened from the tree and "Ok" pressed with
// nothing changed (checked and written as after an edit put back), then "Fichier > Envoyer". Every page holds its mandatory fields as shipped
// (each camera on a model that offers its compression), so no Ok is refused, and the data files
// come back byte for byte.
TEST(DemoCameras, EachCameraOpenedAndOkAsShippedIsAcceptedAndChangesNoByte)
{
    zr8::test::ProgrammeDemo demo;
    ASSERT_TRUE(demo.Ecrite());
    const auto lus = LitEnregistrements<ParametresCamera>(demo.Donnees() / "cameras_v1.dat");
    ASSERT_TRUE(lus);
    ASSERT_EQ(lus->size(), 16u);
    const auto avant = Contenus(demo.Donnees());
    std::vector<std::string> refus;
    EXPECT_TRUE(demo.Lance([&](TFormReglage& f) {
        Etat().Reglages.PingAvantConnexion = 0; // nothing answers on the test's camera port
        for (const ParametresCamera& c : *lus) {
            f.Arbre->SelectionneNoeud(
                ChercheNoeudPropriete(f.Arbre->ListBoxTreeData, "CAMERA", std::to_string(c.Id()), "SETUP"));
            auto* page = dynamic_cast<TFormCamera*>(FicheDeClasse(ClasseFiche::TFormCamera).Page);
            if (!page || page->EditLibelle->text() != QString::fromLatin1(c.Libelle().c_str())) {
                refus.push_back(c.Libelle() + ": page not opened");
                continue;
            }
            demo.Boites.shown.clear();
            // As after an edit that was put back: Ok checks and writes the page as it loaded.
            page->DonneesModifiees = true;
            page->ButtonOkClick();
            for (const zr8::DemandeMessage& d : demo.Boites.shown)
                refus.push_back(c.Libelle() + ": " + d.texte);
        }
        demo.Boites.answers = {zr8::ReponseOui}; // "Enregistrer les modifications ?", if asked
        f.MenuFichierEnvoiClick();
    }));
    EXPECT_EQ(refus, std::vector<std::string>{});
    const auto apres = Contenus(demo.Donnees());
    for (const auto& [nom, contenu] : avant) {
        const auto lu = apres.find(nom);
        ASSERT_NE(lu, apres.end()) << nom;
        EXPECT_TRUE(lu->second == contenu) << nom << " changed";
    }
    // The save writes every parameter file: one the demo ships without (its users) comes empty.
    for (const auto& [nom, contenu] : apres)
        EXPECT_TRUE(avant.count(nom) || contenu.empty()) << nom << " appeared with " << contenu.size() << " bytes";
}

} // namespace
