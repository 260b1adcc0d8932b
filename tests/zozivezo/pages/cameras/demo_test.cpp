// The settings program on the demo configuration, as a new user would try it: the register's
// label and cameras changed, Ok; a camera added to the demo plate, "Emettre", Ok; then Fichier >
// Envoyer. The register and plate files change by exactly those bytes, and the plate's Wiegand
// number reaches a UDP socket on loopback from CAM1's target.
#include <QTimer>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#include "platform/udp_socket.h"
#include "services/recorder/configuration_demo.h"
#include "tests/support/gui_app.h"
#include "tests/support/octets_enregistrement.h"
#include "tests/support/ports_de_test.h"
#include "tests/support/racine_demo.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/selections_scriptees.h"
#include "tests/support/temp_folder.h"
#include "zozivezo/entree.h"
#include "zozivezo/pages/caisse/form_caisse.h"
#include "zozivezo/pages/plaque/form_plaque.h"
#include "zozivezo/pages/selections.h"
#include "libs/store/etat_programme.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "zozivezo/window/arbre_reglage.h"
#include "zozivezo/window/form_reglage.h"
#include "zozivezo/window/hote_fiches.h"
#include "zozivezo/window/logique/noeuds.h"

namespace fs = std::filesystem;

namespace {

std::string lit(const fs::path& fichier)
{
    std::ifstream f(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

template <class P> P* choisit(TFormReglage& f, const char* objet)
{
    f.Arbre->SelectionneNoeud(ChercheNoeudPropriete(f.Arbre->ListBoxTreeData, objet, "1", "SETUP"));
    return dynamic_cast<P*>(f.Hote->FicheCourante());
}

void choisitCameras(zr8::test::SelectionsScriptees& s, std::vector<int32_t> ids)
{
    s.etapes.push_back([ids](QDialog&) {
        for (std::size_t i = 0; i < ids.size(); ++i)
            EcritSelectionCameras(i, 0, ids[i], 0);
        return int(QDialog::Accepted);
    });
}

} // namespace

TEST(PagesCamerasDemo, RegisterAndPlateEditsReachTheFilesAndTheWiegandTarget)
{
    using namespace zr8::test;
    guiApp();
    TempFolder racine;
    ScopedEnv root{"ZR8_ROOT", racine.path().string()};
    ScopedEnv runtime{"ZR8_RUNTIME_DIR", (racine / "run").string()};
    CopieRacineDemo(racine.path());
    ASSERT_TRUE(zr8::test::EcritDemoDeTest(racine.path()));
    Etat().NomProgramme = "zozivezo";
    Etat().FlagFinApplication = 0;
    Etat().Reglages = ReglagesProgramme{};
    const fs::path caisses = racine / "DONNEES" / "caisses_v1.dat";
    const fs::path plaques = racine / "DONNEES" / "plaques_v1.dat";
    std::string caisse = lit(caisses), plaque = lit(plaques);
    ASSERT_EQ(caisse.size(), 5116u);
    ASSERT_EQ(plaque.size(), 573u);
    ASSERT_EQ(LitEntier(plaque, 29), 1) << "the demo plate lists CAM1";
    ASSERT_EQ(LitEntier(caisse, 73), 1) << "the demo register lists CAM4";
    const int32_t cam1 = LitEntier(plaque, 33);

    zr8::UdpSocket cible;
    ASSERT_TRUE(cible.open());
    ASSERT_TRUE(cible.bind("127.0.0.1", 0));
    ScriptedMessages boites;
    SelectionsScriptees selections;
    choisitCameras(selections, {2, 3});
    choisitCameras(selections, {4});
    bool pages = false;
    QTimer::singleShot(0, [&] {
        TFormReglage* f = FormReglage();
        TFormCaisse* pageCaisse = f ? choisit<TFormCaisse>(*f, "CAISSE") : nullptr;
        if (!pageCaisse)
            return;
        pageCaisse->EditLibelle->setText("Caisse Sud");
        pageCaisse->AjouteCameras();
        pageCaisse->ButtonOkClick();
        TFormPlaque* pagePlaque = choisit<TFormPlaque>(*f, "BDD_PLAQUE");
        if (!pagePlaque)
            return;
        pagePlaque->AjouteCameras();
        ParametresCamera& camera = Tables().ParametresCameras[std::size_t(ChercheCamera(cam1))];
        EXPECT_EQ(camera.AdresseWiegand(), "127.0.0.1");
        EXPECT_EQ(camera.PortWiegand(), PortWiegandDemo);
        camera.FixePortWiegand(cible.localPort()); // a free port here; only the cameras file shows it
        // The plate shows its proposed number from its load: "Emettre" sends it, Ok stores it.
        pagePlaque->BoutonEmettreClick();
        pagePlaque->ButtonOkClick();
        f->MenuFichierEnvoiClick();
        pages = true;
        f->close();
    });
    EXPECT_EQ(WinMain({}), 0);
    EXPECT_TRUE(pages);
    Etat().FlagFinApplication = 0;

    uint8_t trame[8] = {};
    EXPECT_EQ(cible.receive(trame, sizeof trame, 1000), 5);
    EXPECT_EQ(std::vector<uint8_t>(trame, trame + 5), (std::vector<uint8_t>{0x23, 0x08, 0x03, 0xE8, 0x24}));
    PoseTexte(caisse, 8, "Caisse Sud");
    PoseEntier(caisse, 73, 3); // CAM4, then the two cameras added
    PoseEntier(caisse, 81, 2);
    PoseEntier(caisse, 85, 3);
    EXPECT_EQ(lit(caisses), caisse);
    PoseEntier(plaque, 29, 2);
    PoseEntier(plaque, 37, 4);
    PoseEntier(plaque, 73, 1000); // the number shown and sent, stored by the save
    EXPECT_EQ(lit(plaques), plaque);
}
