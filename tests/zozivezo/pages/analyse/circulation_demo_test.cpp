// The settings program on the demo configuration, as a new user would try the direction page:
// CAM1's "CIRCULATION" node, door 1 ticked and traced with three clicks on the picture, Ok,
// then Fichier > Envoyer. The camera file holds door 1 in use with its three points; the other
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
#include "zozivezo/pages/analyse/form_circulation.h"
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

} // namespace

TEST(PageCirculationDemo, ADoorTracedOnCam1ReachesTheCameraFile)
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
        f->resize(1400, 1000);
        f->Arbre->SelectionneNoeud(ChercheNoeudPropriete(f->Arbre->ListBoxTreeData, "CAMERA", "1", "CIRCULATION"));
        auto* p = dynamic_cast<TFormCirculation*>(f->Hote->FicheCourante());
        if (!p || !montre(*p))
            return;
        p->cbRegion[0]->click();
        clique(*p->Image, {31, 24});
        clique(*p->Image, {316, 30});
        clique(*p->Image, {158, 240});
        cliqueCentre(*p->ButtonOk);
        f->MenuFichierEnvoiClick();
        page = true;
        f->close();
    });
    EXPECT_EQ(WinMain({}), 0);
    EXPECT_TRUE(page);
    Etat().FlagFinApplication = 0;

    const std::string apres = lit(fichier);
    ASSERT_EQ(apres.size(), avant.size());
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
    EXPECT_EQ(apres[10309], 1) << "door 1 in use";
    EXPECT_EQ(LitEntier(apres, 10313), 3);
    const int32_t points[] = {9, 9, 99, 9, 49, 99}; // the second point's y within 10 takes the first's
    for (std::size_t s = 0; s < std::size(points); ++s)
        EXPECT_EQ(LitEntier(apres, 10329 + 4 * s), points[s]) << s;
}
