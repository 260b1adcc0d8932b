// The settings program on the demo configuration, as a new user would try the PTZ pages on the
// demo's PTZ camera: round 2 with 10 s at preset 1 and 20 s at preset 3, Ok and Yes, then round 2
// scheduled on Monday 08H00-09H00, Ok, then Fichier > Envoyer. The camera file holds the two
// pauses and the four quarters and nothing else changed.
#include <QTimer>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#include "services/recorder/configuration_demo.h"
#include "tests/support/gui_app.h"
#include "tests/support/octets_enregistrement.h"
#include "tests/support/ports_de_test.h"
#include "tests/support/racine_demo.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/souris.h"
#include "tests/support/temp_folder.h"
#include "zozivezo/entree.h"
#include "zozivezo/pages/ptz/form_planning_ptz.h"
#include "zozivezo/pages/ptz/form_ronde.h"
#include "libs/store/etat_programme.h"
#include "zozivezo/window/arbre_reglage.h"
#include "zozivezo/window/form_reglage.h"
#include "zozivezo/window/hote_fiches.h"
#include "zozivezo/window/logique/noeuds.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes exactly as stored. A file that cannot be opened gives an empty
// string, which the test's check of debutPtz against the size then catches.
std::string lit(const fs::path& fichier)
{
    std::ifstream f(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

constexpr std::size_t Taille = 15928;

// Walks the file record by record and returns the byte offset of the one whose id, at byte 4,
// matches, or the file's size when none does, so a caller must test the result before using it.
std::size_t position(const std::string& f, int32_t id)
{
    for (std::size_t c = 0; c < f.size(); c += Taille)
        if (zr8::test::LitEntier(f, c + 4) == id)
            return c;
    return f.size();
}

} // namespace

TEST(PagesPtzDemo, PausesAndAMondayRoundReachTheCameraFile)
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
    const fs::path fichier = racine / "DONNEES" / "cameras_v1.dat";
    const std::string avant = lit(fichier);
    ASSERT_EQ(avant.size() % Taille, 0u);
    // Records lie back to back, so the index times the record size is the camera's first byte.
    const std::size_t debutPtz = std::size_t(CameraDemoPtz) * Taille;
    ASSERT_LT(debutPtz, avant.size());
    ASSERT_EQ(uint8_t(avant[debutPtz + 412]), 1) << "the demo's PTZ camera";
    const int32_t id = LitEntier(avant, debutPtz + 4);
    const std::string ident = std::to_string(id);

    ScriptedMessages boites;
    bool ronde = false, planning = false;
    // The steps are queued because WinMain runs the event loop and returns only after the window
    // closes. Both flags stay false if a page does not open, which the checks after WinMain
    // report.
    QTimer::singleShot(0, [&] {
        TFormReglage* f = FormReglage();
        if (!f)
            return;
        // The second id is the round's zero-based index, so 1 opens round 2.
        f->Arbre->SelectionneNoeud(ChercheNoeudPropriete(f->Arbre->ListBoxTreeData, "CAMERA", ident + "\t1", "PRESET"));
        if (auto* r = dynamic_cast<TFormRonde*>(f->Hote->FicheCourante())) {
            r->EditPreset(1)->setValue(10);
            r->EditPreset(3)->setValue(20);
            // The answer must be in place before Ok, which asks the save question at once.
            boites.answers = {zr8::ReponseOui};
            r->ButtonOkClick();
            ronde = !r->DonneesModifiees;
        }
        f->Arbre->SelectionneNoeud(ChercheNoeudPropriete(f->Arbre->ListBoxTreeData, "CAMERA", ident, "PLANNING_PTZ"));
        auto* p = dynamic_cast<TFormPlanningPtz*>(f->Hote->FicheCourante());
        if (p && montre(*p)) {
            // Item 17 stands for value 18, which is round 2 because values 1 to 16 are presets.
            p->NbImage->setCurrentIndex(17);
            GrilleJour& lundi = *p->Grille[0];
            // Four quarters make an hour: 32 / 4 gives 08H00, and quarter 35 runs from 08H45 to
            // 09H00.
            appuie(lundi, lundi.RectangleCellule(32).center());
            survole(lundi, lundi.RectangleCellule(35).center());
            relache(lundi, lundi.RectangleCellule(35).center());
            p->BtnPaintClick();
            p->ButtonOkClick();
            planning = !p->DonneesModifiees;
        }
        f->MenuFichierEnvoiClick();
        f->close();
    });
    EXPECT_EQ(WinMain({}), 0);
    EXPECT_TRUE(ronde);
    EXPECT_TRUE(planning);
    Etat().FlagFinApplication = 0;

    const std::string apres = lit(fichier);
    ASSERT_EQ(apres.size(), avant.size());
    const std::size_t p = position(apres, id);
    ASSERT_LT(p, apres.size());
    // The expected record is the old one with six bytes replaced. Round 2 starts 16 bytes into the
    // rounds, so preset 1 is byte 753 and preset 3 byte 755; Monday's quarters 32 to 35 are bytes
    // 833 to 836.
    std::string attendu = avant.substr(debutPtz, Taille);
    attendu[737 + 16] = char(10);
    attendu[737 + 18] = char(20);
    for (int q = 32; q <= 35; ++q)
        attendu[801 + std::size_t(q)] = char(18);
    EXPECT_EQ(apres.substr(p, Taille), attendu);
    // Other cameras are matched by id, so the check does not depend on their order in the saved
    // file.
    for (std::size_t c = 0; c < avant.size(); c += Taille)
        if (c != debutPtz) {
            const std::size_t q = position(apres, LitEntier(avant, c + 4));
            ASSERT_LT(q, apres.size());
            EXPECT_EQ(apres.compare(q, Taille, avant, c, Taille), 0) << "camera at " << c << " unchanged";
        }
}
