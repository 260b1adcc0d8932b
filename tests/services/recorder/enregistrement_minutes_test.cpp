// The stand-in's recordings on an injected clock: a camera's stream becomes minute files named
// after the wall-clock minute, the final name appears only once the minute closed, with the true
// header, a body ffprobe reads and the minute's sound; only the newest minutes are kept, and a
// storage root outside the drives is refused. A folder renamed under a recording carries its open
// minute and its kept minutes along.
#include <gtest/gtest.h>

#include "tests/support/recorder/media_test.h"
#include "platform/fichier_octets.h"
#include "services/recorder/enregistrement_minutes.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"
#include "libs/recordings/fichier_minute.h"
#include "services/recorder/actions_dossiers.h"

namespace fs = std::filesystem;
using namespace recorder_test;

namespace {

constexpr int64_t MurDebutMs = 1765706400000; // a whole minute in every time zone of whole minutes

struct Banc {
    zr8::test::TempFolder dossier;
    zr8::test::FakeClock horloge;
    CameraServie camera;
    ReglagesEnregistrement reglages;
    JournalEnregistreur journal{dossier / "journal.log"};
    Cadence cadence{horloge, horloge.nowMs(), 25};
    std::optional<EnregistrementCamera> enregistrement;

    explicit Banc(const std::string& stockage)
    {
        EXPECT_TRUE(FaitMedia(dossier / "media", "CAM1", ".264"));
        EXPECT_TRUE(FaitSon(dossier / "media", "CAM1"));
        std::string erreur;
        camera.libelle = "CAM1";
        camera.media = DecoupeMedia(*zr8::readFileBytes(dossier / "media" / "CAM1.264"), CodecFlux::H264, erreur);
        camera.son = zr8::readFileBytes(dossier / "media" / "CAM1.ulaw");
        camera.stockage = stockage;
        reglages = {dossier / "drives", 25, 2};
        enregistrement.emplace(camera, reglages, cadence, MurDebutMs, journal);
    }
    fs::path Minute(int minute, const char* extension = ".264")
    {
        const MinuteMur m = MinuteDeMur(MurDebutMs + minute * 60000);
        return *CheminMinuteLocal(camera.stockage, m.date, m.heure, m.minute, extension, reglages.disques);
    }
};

TEST(EnregistrementMinutes, MinutesAppearWholeUnderTheirFinalName)
{
    Banc banc("c:\\rec\\CAM1");
    auto& enregistrement = *banc.enregistrement;

    banc.horloge.advance(30000);
    enregistrement.Avance();
    EXPECT_FALSE(fs::exists(banc.Minute(0)));
    EXPECT_TRUE(fs::exists(fs::path(banc.Minute(0)).concat(".part")));

    banc.horloge.advance(30000);
    enregistrement.Avance();
    const auto minute = LitMinuteStockee(banc.Minute(0));
    ASSERT_TRUE(minute.entete);
    EXPECT_EQ(minute.entete->NbImg, 1500u);
    EXPECT_EQ(minute.entete->Duree, 60000u);
    zr8::test::writeFile(banc.dossier / "corps.264", zr8::readFileBytes(banc.Minute(0))->substr(8));
    EXPECT_EQ(Sonde(banc.dossier / "corps.264", "h264"), "160,96,1500");
    EXPECT_EQ(fs::file_size(banc.Minute(0, ".pcm")), 480000u);

    for (int i = 0; i < 3; ++i) {
        banc.horloge.advance(60000);
        enregistrement.Avance();
    }
    EXPECT_FALSE(fs::exists(banc.Minute(0)));
    EXPECT_FALSE(fs::exists(banc.Minute(0, ".pcm")));
    EXPECT_FALSE(fs::exists(banc.Minute(1)));
    EXPECT_TRUE(fs::exists(banc.Minute(2)));
    EXPECT_TRUE(fs::exists(banc.Minute(3)));
    EXPECT_FALSE(fs::exists(banc.Minute(4)));

    enregistrement.Termine();
    EXPECT_TRUE(fs::exists(banc.Minute(4)));
    EXPECT_EQ(LitMinuteStockee(banc.Minute(4)).entete->NbImg, 1u);
}

// The camera's folder renamed halfway through a minute (its root spelt in another case than on
// disk): the minute closes whole in the new folder, later minutes go there, the oldest kept ones
// are pruned there, and the old folder is never made again.
TEST(EnregistrementMinutes, AFolderRenamedUnderTheRecordingCarriesItsMinutesAlong)
{
    Banc banc("C:\\Rec\\cam1");
    auto& enregistrement = *banc.enregistrement;
    fs::create_directories(banc.reglages.disques / "c" / "rec" / "CAM1");
    banc.horloge.advance(60000);
    enregistrement.Avance();
    banc.horloge.advance(30000);
    enregistrement.Avance();
    const fs::path de = banc.reglages.disques / "c" / "rec" / "CAM1", vers = banc.reglages.disques / "d" / "porte";
    const std::optional<fs::path> dossier = enregistrement.Dossier();
    ASSERT_EQ(dossier, de);
    std::vector<fs::path> minutes; // where each minute goes once the folder is renamed
    for (int minute = 0; minute < 5; ++minute)
        minutes.push_back(vers / banc.Minute(minute).lexically_relative(de));
    std::string erreur;
    ASSERT_TRUE(RenommeDossierLocal(de, vers, erreur)) << erreur;
    enregistrement.Deplace(de, vers, dossier);
    EXPECT_EQ(enregistrement.Camera().stockage, "d:\\porte");
    EXPECT_EQ(enregistrement.Dossier(), vers);

    banc.horloge.advance(30000);
    enregistrement.Avance();
    const auto dansVers = [&](int minute) { return minutes[std::size_t(minute)]; };
    EXPECT_EQ(LitMinuteStockee(dansVers(1)).entete->NbImg, 1500u) << "the open minute went on, whole";
    for (int i = 0; i < 2; ++i) {
        banc.horloge.advance(60000);
        enregistrement.Avance();
    }
    enregistrement.Termine();
    EXPECT_FALSE(fs::exists(de)) << "nothing recorded under the old folder";
    // Two minutes kept: minute 0, closed before the rename, is pruned where it went.
    for (int minute : {0, 1, 2})
        EXPECT_FALSE(fs::exists(dansVers(minute))) << minute;
    EXPECT_TRUE(fs::exists(dansVers(3)) && fs::exists(dansVers(4)));
    EXPECT_EQ(zr8::readFileBytes(banc.dossier / "journal.log").value_or(""), "");
}

TEST(EnregistrementMinutes, AStorageRootOutsideTheDrivesIsRefused)
{
    Banc banc("c:\\..\\..\\outside");
    auto& enregistrement = *banc.enregistrement;
    banc.horloge.advance(61000);
    enregistrement.Avance();
    enregistrement.Termine();
    EXPECT_FALSE(fs::exists(banc.reglages.disques));
    EXPECT_NE(zr8::readFileBytes(banc.dossier / "journal.log")->find("storage root outside the drives"),
              std::string::npos);
}

} // namespace
