// Films of search results: the request preset from a result line, the zone selection's film
// name, and the zone selection's AVI over fixture recordings, in place and from the recorder
// stand-in, read back by ffprobe.
#include <gtest/gtest.h>

#include "viewer/export/films_test.h"
#include "platform/clock.h"
#include "services/recorder/journal_enregistreur.h"
#include "services/recorder/serveur_enregistreur.h"
#include "viewer/search/export_resultats.h"

namespace fs = std::filesystem;
namespace ch = std::chrono;
using films_test::Enregistrements;
using zr8::test::readFile;

namespace {

// A result line as the tabs write it, in the ANSI code page: \xE0 is the accented a, and the space
// after it ends the escape. Minute 1 of CAM9 gives 10H01 and CAM9->Zone. snprintf cuts anything
// past 95 characters.
std::string Ligne(const std::string& camera, int minute)
{
    char texte[96];
    std::snprintf(texte, sizeof texte, "Le 14/12/2026 \xE0 10H%02d : %s->Zone", minute, camera.c_str());
    return texte;
}

// The second written in the line does not narrow the request: 10:07:31 asks for 10:07:00 to
// 10:07:59. Both listed cameras are called CAM3, so only the site prefix tells them apart.
TEST(DemandeDeLigne, WholeMinuteAndTheCameraOfTheTabsList)
{
    const auto d = DemandeDeLigne("Le 14/12/2026 \xE0 10:07:31 : site2:CAM3->Mouvement", {"site1:CAM3", "site2:CAM3"});
    ASSERT_TRUE(d);
    EXPECT_EQ(d->DateExport, ch::year{2026} / 12 / 14);
    EXPECT_EQ(d->HeureDebutExport, 10);
    EXPECT_EQ(d->HeureFinExport, 10);
    EXPECT_EQ(d->MinuteDebutExport, 7);
    EXPECT_EQ(d->MinuteFinExport, 7);
    EXPECT_EQ(d->SecondeDebutExport, 0);
    EXPECT_EQ(d->SecondeFinExport, 59);
    ASSERT_TRUE(d->CameraExport);
    EXPECT_EQ(d->CameraExport->Nom, "CAM3");
    EXPECT_EQ(d->CameraExport->Site, "site2");
    // An unlisted camera still yields a request, with its camera left empty, whereas a line
    // without the arrow yields no request at all. Callers have two cases to test.
    EXPECT_FALSE(DemandeDeLigne(Ligne("CAM9", 1), {"CAM3"})->CameraExport) << "not in the list";
    EXPECT_FALSE(DemandeDeLigne("Le 14/12/2026 sans camera", {"CAM3"})) << "no \"->\"";
}

TEST(NomFilmZone, AviAppendedUnlessItEndsTheName)
{
    // The ending is compared without regard to case and only at the very end of the name. A name
    // that is nothing but the extension counts as having none, hence .avi.avi.
    const std::pair<const char*, const char*> cas[] = {
        {"film", "film.avi"}, {"film.AVI", "film.AVI"}, {"film.avi.bak", "film.avi.bak.avi"}, {".avi", ".avi.avi"}};
    for (const auto& [choisi, nom] : cas)
        EXPECT_EQ(NomFilmZone(choisi), nom) << choisi;
}

class ExportZone : public ::testing::Test {
protected:
    ExportZone()
    {
        contexte.Acces.ModeLocal = true;
        // The lookup runs over the cameras member at the time of the call, so a test may fill the
        // list after construction. A name that is not found gives an empty optional, the unknown
        // camera of the export.
        contexte.Camera = [this](const std::string& nom) -> std::optional<CameraFilm> {
            for (const CameraFilm& c : cameras)
                if (c.NomCamera == nom)
                    return c;
            return std::nullopt;
        };
    }
    // The ticks go in and come back through cochees: the export unticks the lines it could not
    // use. The film goes to whatever path the film member holds at the call, so a test can
    // redirect it.
    IssueZone Exporte(const std::vector<std::string>& lignes, std::vector<bool>& cochees)
    {
        return ExporteSelectionZone(lignes, cochees, film.string(), contexte);
    }

    // Must stay ahead of film, whose initial path is taken from rec's folder.
    Enregistrements rec;
    std::vector<CameraFilm> cameras;
    ContexteZone contexte;
    fs::path film = rec.dossier / "zone.avi";
};

TEST_F(ExportZone, TickedLinesInListOrderAMinuteTwiceWhenTickedTwice)
{
    rec.Ecrit("CAM1", CodecFlux::Mpeg4, "F,F");
    cameras = {rec.Camera("CAM1", CodecFlux::Mpeg4)};
    const std::vector<std::string> lignes{Ligne("CAM1", 0), Ligne("CAM1", 1), Ligne("CAM1", 0), Ligne("CAM1", 1)};
    std::vector<bool> cochees{true, false, true, true};
    ASSERT_EQ(Exporte(lignes, cochees), IssueZone::Cree);
    EXPECT_EQ(cochees, (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(films_test::GestionnaireAvi(film), "DX50");
    EXPECT_EQ(films_test::CompressionAvi(film), "DX50");
    EXPECT_EQ(films_test::ValeurFlux(film, "width,height,r_frame_rate"), "160,96,25/1");
    EXPECT_EQ(films_test::EchelleCadenceAvi(film), "1,25") << "1,000 / 25,000 as the muxer reduces it";
    const std::string cles = films_test::ClesPaquets(film);
    // Each minute from its first whole key picture, its last picture (no end) left out.
    EXPECT_NEAR(static_cast<double>(cles.size()), 3 * 1499, 3 * 25);
    // Packets and pictures must agree one for one, so a key mark on the wrong packet or a lost
    // picture breaks the equality.
    EXPECT_EQ(cles, films_test::ClesImages(film));
}

TEST_F(ExportZone, RateOfTheExportedMinutesAndH264Codes)
{
    rec.Ecrit("CAM2", CodecFlux::H264, "F");
    cameras = {rec.Camera("CAM2", CodecFlux::H264)};
    // 1,000 pictures in 59,000 ms.
    std::string minute = readFile(rec.Minute("CAM2", 0, ".264"));
    // The minute file opens with two 32-bit values, the picture count and the duration in
    // milliseconds. Eight bytes replace eight, so everything after them keeps its place.
    const uint32_t entete[2] = {1000, 59000};
    minute.replace(0, 8, reinterpret_cast<const char*>(entete), 8);
    zr8::test::writeFile(rec.Minute("CAM2", 0, ".264"), minute);
    std::vector<bool> cochees{true};
    ASSERT_EQ(Exporte({Ligne("CAM2", 0)}, cochees), IssueZone::Cree);
    // 1000 pictures in 59 seconds make 16.949 a second, stored as scale 1000 and rate 16949.
    EXPECT_EQ(films_test::EchelleCadenceAvi(film), "1000,16949");
    EXPECT_EQ(films_test::GestionnaireAvi(film), "H264");
    EXPECT_EQ(films_test::CompressionAvi(film), "H264");
}

TEST_F(ExportZone, LinesThatCannotBeExportedAreUnticked)
{
    rec.Ecrit("CAM1", CodecFlux::Mpeg4, "F");
    rec.Ecrit("CAM2", CodecFlux::H264, "F");
    CameraFilm autre = rec.Camera("CAM3", CodecFlux::H264);
    autre.CodecExport = 4;
    cameras = {rec.Camera("CAM1", CodecFlux::Mpeg4), rec.Camera("CAM2", CodecFlux::H264), autre};
    // Unknown camera, unparsable line, missing minute, another codec: the last line decides.
    const std::vector<std::string> lignes{Ligne("CAM9", 0), "rien", Ligne("CAM1", 5), Ligne("CAM3", 0),
                                          Ligne("CAM2", 0), Ligne("CAM1", 0)};
    std::vector<bool> cochees(lignes.size(), true);
    ASSERT_EQ(Exporte(lignes, cochees), IssueZone::Cree);
    // CAM2 has a recorded minute and could be exported alone, but its H.264 does not match the
    // MPEG-4 of the last line, so it is unticked with the unusable ones. Only the last line stays
    // and sets the film's codec.
    EXPECT_EQ(cochees, (std::vector<bool>{false, false, false, false, false, true}));
    EXPECT_EQ(films_test::GestionnaireAvi(film), "DX50");

    // With no usable line left the outcome is Vide, which is kept apart from a film that could not
    // be created.
    std::vector<bool> aucune{true, true};
    EXPECT_EQ(Exporte({Ligne("CAM9", 0), Ligne("CAM1", 7)}, aucune), IssueZone::Vide);
    // The literal is split after \xE9 because a hexadecimal escape takes every hex digit that
    // follows, and the next letter, e, is one.
    EXPECT_EQ(MessageZone(IssueZone::Vide), "Aucune minute enregistr\xE9" "e dans la s\xE9lection : pas de film cr\xE9\xE9");
    std::vector<bool> une{true};
    // The parent folder does not exist, so a usable minute still ends in NonCree.
    film = rec.dossier / "absent" / "zone.avi";
    EXPECT_EQ(Exporte({Ligne("CAM1", 0)}, une), IssueZone::NonCree);
}

TEST_F(ExportZone, CutAtTheLimitKeepsThePicturesWritten)
{
    rec.Ecrit("CAM1", CodecFlux::Mjpeg, "F");
    cameras = {rec.Camera("CAM1", CodecFlux::Mjpeg)};
    // Low enough to be reached inside the first of the two ticked minutes, which is why fewer than
    // 1500 packets are expected below.
    contexte.LimiteOctets = 60000;
    std::vector<bool> cochees{true, true};
    ASSERT_EQ(Exporte({Ligne("CAM1", 0), Ligne("CAM1", 0)}, cochees), IssueZone::Coupe);
    EXPECT_EQ(films_test::ValeurFlux(film, "codec_name"), "mpeg4") << "MJPEG pictures re-encoded";
    const std::string cles = films_test::ClesPaquets(film);
    EXPECT_GT(cles.size(), 10u);
    EXPECT_LT(cles.size(), 1500u);
    // The limit is measured on the video stream's bytes, not on the size of the whole AVI file.
    EXPECT_LE(films_test::OctetsFlux(film, "v:0"), 60000);
    EXPECT_EQ(cles, films_test::ClesImages(film));
    EXPECT_EQ(MessageZone(IssueZone::Coupe), "S\xE9lection trop longue : le film a \xE9t\xE9 coup\xE9");
}

// Protected minutes come out clear, fetched from the recorder stand-in as read in place.
TEST_F(ExportZone, ProtectedMinutesClearInPlaceAndFromTheRecorder)
{
    // Both cameras get the same pictures and differ only in the password, so their exports can be
    // compared byte for byte.
    rec.Ecrit("OUVERT", CodecFlux::H264, "F");
    rec.Ecrit("PROTEGE", CodecFlux::H264, "F", false, "secret");
    cameras = {rec.Camera("OUVERT", CodecFlux::H264), rec.Camera("PROTEGE", CodecFlux::H264)};
    contexte.Acces.MotDePasse = "secret";
    contexte.Acces.Protection = true;
    // The same ticks serve all three exports; this works because a successful export leaves its
    // line ticked.
    std::vector<bool> cochees{true};
    ASSERT_EQ(Exporte({Ligne("OUVERT", 0)}, cochees), IssueZone::Cree);
    // Kept in memory, since the next export writes to the same path.
    const std::string ouvert = readFile(film);
    ASSERT_EQ(Exporte({Ligne("PROTEGE", 0)}, cochees), IssueZone::Cree);
    EXPECT_EQ(readFile(film), ouvert);

    // Declared before the server that is given it, so it is destroyed after it.
    JournalEnregistreur journal{rec.dossier / "recorder.log"};
    ParametresServeur p;
    p.disques = rec.dossier / "drives";
    CameraServie servie;
    servie.libelle = "PROTEGE";
    servie.stockage = "C:\\rec\\PROTEGE\\";
    ServeurEnregistreur serveur(p, {servie}, journal, zr8::clock());
    ASSERT_TRUE(serveur.Demarre());
    // The port is asked for once the server has started, and the cameras must carry it before the
    // export below leaves local mode.
    for (CameraFilm& c : cameras) {
        c.AdresseEnregistreur = "127.0.0.1";
        c.PortEnregistreur = serveur.Port();
    }
    contexte.Acces.ModeLocal = false;
    ASSERT_EQ(Exporte({Ligne("PROTEGE", 0)}, cochees), IssueZone::Cree);
    serveur.Arrete();
    EXPECT_EQ(readFile(film), ouvert);
    EXPECT_TRUE(fs::is_empty(rec.dossier / "run" / "work")) << "fetched copies removed";
}

} // namespace
