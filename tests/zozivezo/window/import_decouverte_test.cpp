// A configuration without cameras opens the camera search at start; with stand-in cameras
// answering on loopback, two ticked lines imported become CAM1 and CAM2 in the tree, and
// "Envoyer" writes them into the camera file.
#include <QListWidget>
#include <QTreeWidget>

#include "controls/qjv_bouton.h"
#include "fenetre_test.h"
#include "tests/support/scripted_messages.h"
#include "libs/store/tables/chargeurs.h"
#include "zozivezo/window/d_recherche_cameras.h"
#include "zozivezo/window/decouverte/ligne_camera.h"
#include "zozivezo/window/form_reglage.h"
#include "services/decouverte/repondeurs.h"

namespace fs = std::filesystem;

namespace {

// Keeps the camera search on loopback with its own ports. The search parameters are one object
// shared by the program and reached by reference, so TearDown puts the defaults back for the tests
// that follow.
class ImportDemarrage : public FormReglageTest {
protected:
    void SetUp() override
    {
        FormReglageTest::SetUp();
        fs::create_directories(Etat().Dossiers.RepDonnees);
        TablesParametres& t = Tables();
        t.ParametresEnregistreurs[0].FixeId(1);
        t.ParametresEnregistreurs[0].FixeNbVoies(16);
        t.NbEnregistreurs = 1;
        ParametresDecouverte& p = TDRechercheCameras::Parametres();
        p = ParametresDecouverte{};
        p.broadcast = "127.255.255.255";
        p.interfaceMulticast = "127.0.0.1";
        uint16_t port = 47500;
        for (auto& ports : p.ports) {
            // Read before the pair is overwritten: a pair that used one port for both ends still
            // does. The first pair gets 47500 and 47501, or 47500 twice; the next starts at 47502,
            // so no two pairs share a port.
            const bool memePort = ports.local == ports.distant;
            ports = {port, uint16_t(memePort ? port : port + 1)};
            port = uint16_t(port + 2);
        }
        p.portSondeHuatu = 47540;
        p.portEcouteHuatu = 47541;
        p.attenteHuatuMs = 50;
    }
    void TearDown() override
    {
        TDRechercheCameras::Parametres() = ParametresDecouverte{};
        FormReglageTest::TearDown();
    }
    zr8::test::ScriptedMessages boites;
};

// Only the start of the text is compared, in any box shown so far, so what follows in the message
// does not matter.
bool montre(const std::vector<zr8::DemandeMessage>& boites, const std::string& debut)
{
    return std::any_of(boites.begin(), boites.end(), [&](const auto& b) { return b.texte.starts_with(debut); });
}

TEST_F(ImportDemarrage, TwoTickedLinesBecomeTheConfigurationsCameras)
{
    // Built from the parameters SetUp has already rewritten, and ready before the window opens and
    // the search starts.
    zr8::repondeurs::Repondeurs repondeurs(zr8::repondeurs::RepondeursMarques(TDRechercheCameras::Parametres()));
    ASSERT_TRUE(repondeurs.prets());
    std::vector<std::string> importees;
    // Plays the user: the fixture's modal executor calls it with the dialog in place of showing
    // it, so it must be set before the window is shown.
    pendantDialogue = [&](QDialog& dialogue) {
        auto& d = dynamic_cast<TDRechercheCameras&>(dialogue);
        // The bulk configuration offered at start is declined, then two lines are imported.
        boites.answers = {zr8::ReponseNon};
        ASSERT_TRUE(attend([&] { return d.Liste->count() >= 2 && montre(boites.shown, "Voulez-vous modifier"); }));
        for (int i = 0; i < 2; ++i) {
            d.Liste->item(i)->setCheckState(Qt::Checked);
            // The address is copied now, as the dialog is no longer there when the camera file is
            // compared.
            importees.push_back(ColonneSansBlancs(d.Lignes()[std::size_t(i)], ColonneIp));
        }
        boites.answers = {zr8::ReponseOui};
        d.BoutonImport->OnClick(d.BoutonImport);
    };
    TFormReglage form(nullptr, {});
    form.show();
    ASSERT_TRUE(attend([&] { return !dialogues.empty(); }));
    // A failed ASSERT in the lambda above leaves only the lambda; this count then stops the test
    // itself.
    ASSERT_EQ(importees.size(), 2u);
    for (const char* libelle : {"CAM1", "CAM2"})
        EXPECT_FALSE(form.TreeViewRec->findItems(libelle, Qt::MatchRecursive | Qt::MatchContains).isEmpty()) << libelle;

    boites.answers = {zr8::ReponseOui};
    form.MenuFichierEnvoiClick();
    // Emptying the tables makes the reload prove what was written to the file, not what was still
    // in memory.
    VideTables();
    ASSERT_TRUE(ChargeParametresCameras(Etat().Dossiers.RepDonnees));
    ASSERT_EQ(Tables().NbCameras, 2);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(Tables().ParametresCameras[i].Libelle(), "CAM" + std::to_string(i + 1));
        EXPECT_EQ(Tables().ParametresCameras[i].Adresse(), importees[i]);
    }
}

} // namespace
