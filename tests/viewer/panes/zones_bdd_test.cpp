// The multi-zone camera table: zone cameras the zone rights allow, grouped by server, by name or
// by zone.
#include "tests/viewer/live/bdd_fixture.h"

namespace {

// Five zone cameras on two servers feed both tests; Groupes reads the captions of the branches the
// last Construit left in resultat, so a test sets contexte first, then builds, then checks.
class ZonesBdd : public BddFixture {
protected:
    void SetUp() override
    {
        BddFixture::SetUp();
        contexte.MultiZones = true;
        contexte.ListeZones = {Zone("Est", "127.0.0.21", 2, "delta", true), Zone("Est", "127.0.0.21", 1, "Bravo", true),
                               Zone("Ouest", "127.0.0.22", 2, "alpha", true), Zone("Ouest", "127.0.0.22", 3, "Refus", true),
                               Zone("Ouest", "127.0.0.22", 1, "Eteinte", false)};
        // The list is read by zone index: zones 1 and 2 hold 1 and zone 3 holds 0, which keeps
        // "Refus" out of every table below.
        contexte.Zones = {1, 1, {0, 1, 1, 0}};
    }
    static CameraZone Zone(const char* zone, const char* serveur, int32_t index, const char* nom, bool active)
    {
        CameraZone z;
        z.NomZone = zone;
        z.AdresseServeur = serveur;
        z.Port = 6000;
        z.IndexZone = index;
        z.NomCamera = nom;
        z.Active = active;
        // The key follows the zone index alone, so "delta" and "alpha", both in zone 2 on
        // different servers, share key 52.
        z.CleCamera = 50 + index;
        return z;
    }
    std::vector<std::string> Groupes() const
    {
        std::vector<std::string> noms;
        for (const NoeudArbre& n : resultat.Branches)
            noms.push_back(n.Legende);
        return noms;
    }
};

TEST_F(ZonesBdd, TreeFollowsTheChosenOrder)
{
    contexte.Tri = TriZones::ParServeur;
    Construit();
    // Within a server the list's order stays: "delta" comes before "Bravo". "Eteinte" is missing
    // because it is inactive in live mode.
    EXPECT_EQ(NomsCameras(), (std::vector<std::string>{"delta", "Bravo", "alpha"}));
    EXPECT_EQ(Groupes(), (std::vector<std::string>{"Est", "Ouest"}));
    EXPECT_EQ(resultat.PremiereCameraGroupe, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(resultat.LabelMultiZones, "Client multi-zones : 2 enregistreurs, 3 cam\xE9ras");
    EXPECT_STREQ(TableCameras[2].AdresseEnregistreur, "127.0.0.22");
    EXPECT_EQ(TableCameras[2].NumeroCamera, 3);
    EXPECT_EQ(TableCameras[2].CleGlobale, 2);
    EXPECT_EQ(TableCameras[2].DureeConservation, 15);

    contexte.Tri = TriZones::ParCamera;
    Construit();
    // Case does not count in the sort: by plain byte values "Bravo" would come before "alpha".
    EXPECT_EQ(NomsCameras(), (std::vector<std::string>{"alpha", "Bravo", "delta"}));
    EXPECT_EQ(Enfants(0), NomsCameras());
    EXPECT_EQ(resultat.LabelMultiZones, "Client multi-zones : 3 cam\xE9ras");

    contexte.Tri = TriZones::ParZone;
    Construit();
    // Zone 2 gathers cameras of both servers and sorts them by name: "alpha" precedes "delta",
    // though "delta" is listed first.
    EXPECT_EQ(NomsCameras(), (std::vector<std::string>{"Bravo", "alpha", "delta"}));
    EXPECT_EQ(Groupes(), (std::vector<std::string>{"Zone 1", "Zone 2"}));
    EXPECT_EQ(resultat.PremiereCameraGroupe, (std::vector<int32_t>{0, 1}));
}

TEST_F(ZonesBdd, PlaybackAdmitsInactiveCamerasOnlyWithThePlaybackRight)
{
    contexte.Live = false;
    Construit();
    // The three live cameras plus the inactive "Eteinte".
    EXPECT_EQ(NombreCameras, 4);
    contexte.Zones.Lecture = 0;
    Construit();
    EXPECT_EQ(NombreCameras, 0);
}

} // namespace
