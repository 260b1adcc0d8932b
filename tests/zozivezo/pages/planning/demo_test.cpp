// The settings program on the demo configuration, as a new user would try the schedule page:
// CAM1's "PLANNING" node, Monday 08H00 to 18H00 added at 8 pictures a second on the permanent
// row, then with motion on the detection row, Ok, then Fichier > Envoyer. The camera file holds
// the rate 8 and the motion flag on exactly those quarters; the other layers and the other
// cameras are unchanged.
#include <QTimer>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#include "services/recorder/configuration_demo.h"
#include "tests/support/gui_app.h"
#include "tests/support/octets_enregistrement.h"
#include "tests/support/racine_demo.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/souris.h"
#include "tests/support/temp_folder.h"
#include "zozivezo/entree.h"
#include "zozivezo/pages/planning/form_planning.h"
#include "libs/store/etat_programme.h"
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

// A drag over quarters q0 to q1 of one row of a day grid.
void glisse(GrilleJour& g, int q0, int q1, int ligne)
{
    using namespace zr8::test;
    appuie(g, g.RectangleCellule(q0, ligne).center());
    survole(g, g.RectangleCellule(q1, ligne).center());
    relache(g, g.RectangleCellule(q1, ligne).center());
}

} // namespace

TEST(PagePlanningDemo, AMondayRangeReachesTheCameraFileOnItsQuartersOnly)
{
    using namespace zr8::test;
    guiApp();
    TempFolder racine;
    ScopedEnv root{"ZR8_ROOT", racine.path().string()};
    ScopedEnv runtime{"ZR8_RUNTIME_DIR", (racine / "run").string()};
    CopieRacineDemo(racine.path());
    ASSERT_TRUE(EcritConfigurationDemo(racine.path(), OptionsDemo{}));
    Etat().NomProgramme = "zozivezo";
    Etat().FlagFinApplication = 0;
    Etat().Reglages = ReglagesProgramme{};
    const fs::path fichier = racine / "DONNEES" / "cameras_v1.dat";
    const std::string avant = lit(fichier);
    constexpr std::size_t Taille = 15928;
    ASSERT_EQ(avant.size() % Taille, 0u);
    ASSERT_EQ(LitEntier(avant, 4), 1) << "CAM1 is the demo's first camera";

    ScriptedMessages boites;
    bool page = false;
    QTimer::singleShot(0, [&] {
        TFormReglage* f = FormReglage();
        if (!f)
            return;
        f->Arbre->SelectionneNoeud(ChercheNoeudPropriete(f->Arbre->ListBoxTreeData, "CAMERA", "1", "PLANNING"));
        auto* p = dynamic_cast<TFormPlanning*>(f->Hote->FicheCourante());
        if (!p || !montre(*p))
            return;
        p->SpinNbImages->setValue(8);
        glisse(*p->Grille[0], 32, 71, 0);
        p->BtnPaintClick();
        p->LstTraitement->setCurrentIndex(0);
        glisse(*p->Grille[0], 32, 71, 2);
        p->BtnPaintClick();
        p->ButtonOkClick();
        f->MenuFichierEnvoiClick();
        page = true;
        f->close();
    });
    EXPECT_EQ(WinMain({}), 0);
    EXPECT_TRUE(page);
    Etat().FlagFinApplication = 0;

    const std::string apres = lit(fichier);
    ASSERT_EQ(apres.size(), avant.size());
    // The file is kept sorted by label: cameras are matched by id.
    const auto position = [&](const std::string& f, int32_t id) {
        for (std::size_t c = 0; c < f.size(); c += Taille)
            if (LitEntier(f, c + 4) == id)
                return c;
        return f.size();
    };
    for (std::size_t c = Taille; c < avant.size(); c += Taille) {
        const int32_t id = LitEntier(avant, c + 4);
        const std::size_t p = position(apres, id);
        ASSERT_LT(p, apres.size()) << "camera " << id;
        EXPECT_EQ(apres.compare(p, Taille, avant, c, Taille), 0) << "camera " << id << " unchanged";
    }
    ASSERT_EQ(position(apres, 1), 0u);
    // CAM1: the permanent layer at 1473 and the motion layer at 3489 set on Monday 32..71; the
    // other five layers as they were.
    for (std::size_t q = 0; q < 672; ++q) {
        const bool dedans = q >= 32 && q <= 71;
        EXPECT_EQ(uint8_t(apres[1473 + q]), dedans ? 8 : uint8_t(avant[1473 + q])) << q;
        EXPECT_EQ(uint8_t(apres[3489 + q]), dedans ? 1 : uint8_t(avant[3489 + q])) << q;
    }
    for (std::size_t couche : {2145u, 2817u, 4161u, 4833u, 5505u, 6177u})
        EXPECT_EQ(apres.compare(couche, 672, avant, couche, 672), 0) << "layer " << couche;
}
