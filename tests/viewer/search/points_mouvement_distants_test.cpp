// The motion-point searches asked of the recorder stand-in on loopback (RECAP_CRD, one question a
// minute on one control connection) find what the same tree gives read in place.
#include <gtest/gtest.h>

#include <memory>

#include "platform/folders.h"
#include "jour_cam1.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"
#include "viewer/search/recherche_zone.h"

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

constexpr sys_days Jour = sys_days{2026y / December / 14};

class PointsDistants : public ::testing::Test {
protected:
    PointsDistants()
    {
        zr8::ensurePrivateFolder(dossier / "run");
        Minute(0, 0, "0;1;480;640;10;10;\n");
        Minute(10, 5, "12;3;480;640;100;100;110;110;600;400;\n40;1;480;640;150;150;\n41;1;0;640;1;1;\n");
        Minute(23, 59, "59;2;288;352;351;287;0;0;\nmauvaise ligne\n");
        local.modeLocal = true;
        local.disques = dossier / "drives";
        distant.horloge = &horloge; // no pause between question and reply; the marker ends each reply
        serveur = recherche_test::DemarreEnregistreurCam1(dossier / "drives", journal);
    }
    ~PointsDistants() override { serveur->Arrete(); }
    void Minute(int h, int m, const std::string& lignes)
    {
        char nom[64];
        std::snprintf(nom, sizeof nom, "%02d/14-12-2026-%02d-%02d.crd", h, h, m);
        const fs::path f = dossier / "drives/c/rec/CAM1/14-12-2026" / nom;
        fs::create_directories(f.parent_path());
        zr8::test::writeFile(f, lignes);
    }
    template <class F> auto Deux(F recherche)
    {
        ConnexionControle enPlace(local), aDistance(distant);
        EXPECT_EQ(aDistance.Ouvre("127.0.0.1", serveur->Port()), 0);
        auto r = std::make_pair(recherche(enPlace), recherche(aDistance));
        aDistance.Ferme();
        return r;
    }

    zr8::test::TempFolder dossier;
    zr8::test::ScopedEnv execution{"ZR8_RUNTIME_DIR", (dossier / "run").string()};
    zr8::test::FakeClock horloge;
    JournalEnregistreur journal{dossier / "journal.log"};
    std::unique_ptr<ServeurEnregistreur> serveur;
    ReglagesControle local, distant;
    const SourceCrd source{"c:\\rec\\CAM1", "CAM1"};
    const ZonePoints zone = ZoneEntre(0, 0, 200, 200, 320, 240);
};

TEST_F(PointsDistants, EverySearchFindsWhatTheFilesGive)
{
    const auto zoneOnglet = Deux([&](ConnexionControle& c) { return RechercheZoneOnglet(c, source, Jour, Jour, zone, true); });
    EXPECT_EQ(zoneOnglet.second.Lignes, zoneOnglet.first.Lignes);
    EXPECT_EQ(zoneOnglet.first.Lignes.size(), 5u);
    ASSERT_EQ(zoneOnglet.second.Points.size(), 1440u);
    for (std::size_t i = 0; i < 1440; ++i)
        EXPECT_EQ(zoneOnglet.second.Points[i].Valeur, zoneOnglet.first.Points[i].Valeur) << i;

    const auto voie = Deux([&](ConnexionControle& c) { return RechercheZoneVoie(c, source, Jour, Jour, zone, false); });
    EXPECT_EQ(voie.second, voie.first);
    EXPECT_EQ(voie.first.size(), 3u);

    const auto carte = Deux([&](ConnexionControle& c) { return CarteMinutes(c, source, Jour, Jour); });
    EXPECT_EQ(carte.second, carte.first);
    EXPECT_EQ(carte.first[15 * 16 + 15], 1);
}

} // namespace
