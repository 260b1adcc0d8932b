// Protected minutes: the ".mdp" check in place and on a fetched copy, the base name, the key
// read from zozivezo.INI, and a playback channel's minute source opening a protected minute.
#include <gtest/gtest.h>

#include "support/temp_folder.h"
#include "libs/recordings/protection_minutes.h"
#include "viewer/recordings/protection_visu.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"

namespace fs = std::filesystem;
using zr8::test::readFile;
using zr8::test::writeFile;

namespace {

// The explicit length is needed because the literal starts with zero bytes, at which a plain
// conversion would stop. 0xff and 0x80 put values at the upper end of a byte through the shift.
const std::string Corps = std::string("\x00\x00\x00\x01\x67\xff\x80", 7) + "picture";

// Works on its own copy, so Corps stays unchanged. The default key is looked up at each call and
// follows whatever key is chosen at that moment.
std::string Brouille(std::string octets, const CleProtection& cle = CleProtectionCourante())
{
    BrouilleVideo(reinterpret_cast<uint8_t*>(octets.data()), octets.size(), cle);
    return octets;
}

class Protection : public ::testing::Test {
protected:
    // A protected minute 10:31 (password "secret") and an open minute 10:32.
    Protection()
    {
        fs::create_directories(dossier.path() / "rec");
        writeFile(video, Brouille(Corps));
        writeFile(dossier / "rec/12-05-2018-10-31.mdp", BrouilleProtection(video.string(), "secret"));
        writeFile(ouverte, Corps);
    }
    // The chosen key is shared by the whole program; without this, the key one test reads from the
    // INI would stay in force for the tests after it.
    ~Protection() override { ChoisitCleProtection(CleProtection::ParDefaut()); }

    zr8::test::TempFolder dossier;
    fs::path video = dossier / "rec/12-05-2018-10-31.mp4";
    fs::path ouverte = dossier / "rec/12-05-2018-10-32.mp4";
};

TEST_F(Protection, MinuteInPlaceByPasswordAndSideFile)
{
    // Three answers are told apart in this test: 0 for an open minute, 1 for a protected one with
    // the right password, -1 for a refusal.
    EXPECT_EQ(ProtectionMinute(ouverte, "secret"), 0) << "no .mdp: not protected";
    EXPECT_EQ(readFile(ouverte), Corps);
    EXPECT_EQ(ProtectionMinute(video, "secret"), 1);
    std::string octets = readFile(video);
    // A successful check leaves the file as it was; turning the bytes back is the reader's own
    // step.
    EXPECT_NE(octets, Corps);
    // Cut at 5, in the middle of the special bytes: each block is turned back without knowing
    // where it lies in the file, so a reader may use blocks of any size.
    DebrouilleVideo(reinterpret_cast<uint8_t*>(octets.data()), 5);
    DebrouilleVideo(reinterpret_cast<uint8_t*>(octets.data()) + 5, octets.size() - 5);
    EXPECT_EQ(octets, Corps) << "blocks turn back separately";
    EXPECT_EQ(ProtectionMinute(video, "secre"), -1);
    EXPECT_EQ(ProtectionMinute(video, "Secret"), -1) << "exact comparison";

    // The side file is tied to the minute's name as well as to the password, so a copy beside
    // another minute is refused.
    fs::copy_file(dossier / "rec/12-05-2018-10-31.mdp", dossier / "rec/12-05-2018-10-32.mdp");
    EXPECT_EQ(ProtectionMinute(ouverte, "secret"), -1) << "the .mdp of another minute";
    // A shortened side file counts as a refusal and not as an open minute.
    writeFile(dossier / "rec/12-05-2018-10-32.mdp", readFile(dossier / "rec/12-05-2018-10-31.mdp").substr(0, 79));
    EXPECT_EQ(ProtectionMinute(ouverte, "secret"), -1) << "79 bytes";
    // A path this short gives -1 although it has no side file, unlike the open minute above, which
    // gives 0.
    EXPECT_EQ(ProtectionMinute("a.x", "secret"), -1);
}

TEST_F(Protection, FetchedCopyOfTheRecorderFile)
{
    const std::string recorder = "c:\\rec\\cam1\\12-05-2018\\10\\12-05-2018-10-31.mp4";
    // The copy's own name plays no part: the minute is identified by the recorder path passed
    // beside it, and 10-32 is refused for the same copy.
    writeFile(dossier / "copie", BrouilleProtection(recorder, "secret"));
    EXPECT_EQ(ProtectionFichier(recorder, dossier / "copie", "secret"), 1);
    EXPECT_EQ(ProtectionFichier(recorder, dossier / "copie", "autre"), -1);
    EXPECT_EQ(ProtectionFichier("c:\\rec\\cam1\\12-05-2018\\10\\12-05-2018-10-32.mp4", dossier / "copie", "secret"), -1);
    // An empty copy means an open minute, where the 79-byte file of the test above was refused; an
    // absent copy is treated alike.
    writeFile(dossier / "vide", "");
    EXPECT_EQ(ProtectionFichier(recorder, dossier / "vide", "secret"), 0) << "the recorder had none";
    EXPECT_EQ(ProtectionFichier(recorder, dossier / "absente", "secret"), 0);
}

TEST(NomBaseFichier, CutAtTheLastDotFromTheLastBackslash)
{
    // The last dot of the whole path is found first, then the last backslash before it, which
    // stays in the result. For "c:\a.b\minute" that leaves "c:\a" and then "\a"; with no dot the
    // name runs to the end.
    const std::pair<const char*, const char*> cas[] = {
        {"a\\b\\12-05-2018-10-31.mp4", "\\12-05-2018-10-31"},
        {"12-05-2018-10-31.mp4", "12-05-2018-10-31"},
        {"c:\\a.b\\minute", "\\a"}, // the last dot first, even in a folder name
        {"c:\\x\\sans", "\\sans"},
    };
    for (const auto& [chemin, attendu] : cas)
        EXPECT_EQ(NomBaseFichier(chemin), attendu) << chemin;
}

TEST_F(Protection, KeyFromTheProgramIniUsedByBothSides)
{
    writeFile(dossier / "zozivezo.INI",
              "[Protection]\r\nPasswordTable=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20\r\nVideoShift=7\r\n");
    ASSERT_TRUE(ChoisitCleProtectionProgramme(dossier.path()));
    const CleProtection cle = CleProtectionCourante();
    EXPECT_EQ(cle.MotDePasse[19], 20);
    EXPECT_EQ(cle.Nom, CleProtection::ParDefaut().Nom) << "a missing key keeps the default";
    EXPECT_EQ(cle.Decalage, 7);
    // The password and the video are unchanged; the side file alone no longer matches, and writing
    // it again with the current key makes it pass.
    EXPECT_EQ(ProtectionMinute(video, "secret"), -1) << "written with the default key";
    writeFile(dossier / "rec/12-05-2018-10-31.mdp", BrouilleProtection(video.string(), "secret"));
    EXPECT_EQ(ProtectionMinute(video, "secret"), 1);

    // 300 does not fit in a byte. The choice fails and the shift goes back to the default, not to
    // the 7 read just before.
    writeFile(dossier / "zozivezo.INI", "[Protection]\r\nVideoShift=300\r\n");
    EXPECT_FALSE(ChoisitCleProtectionProgramme(dossier.path()));
    EXPECT_EQ(CleProtectionCourante().Decalage, CleProtection::ParDefaut().Decalage);
}

// The playback channel's source reads a protected minute in place: turned back with the
// password typed in the playback panel, left shifted without it.
TEST_F(Protection, PlaybackSourceOpensAProtectedMinuteWithThePassword)
{
    zr8::test::ScopedEnv execution{"ZR8_RUNTIME_DIR", (dossier / "run").string()};
    zr8::test::ScopedEnv disques{"ZR8_DRIVES", (dossier / "drives").string()};
    const fs::path minute = dossier / "drives/c/rec/cam1/12-05-2018/10/12-05-2018-10-31.264";
    fs::create_directories(minute.parent_path());
    // A head of 25 pictures (0x19) and 60000 ms (0xea60), least significant byte first, then the
    // body. Only the body is shifted when the minute is written, so the head can be read without a
    // password.
    const std::string fichier = std::string("\x19\0\0\0\x60\xea\0\0", 8) + Corps;
    writeFile(minute, fichier.substr(0, 8) + Brouille(Corps));
    writeFile(minute.parent_path() / "12-05-2018-10-31.mdp", BrouilleProtection(minute.string(), "secret"));
    // Created before the shared player state is touched, and closed at the end after that state
    // has been reset.
    CreeSemaphores();
    Lecteur().Enregistreur.FixeCrypterEnregistrements(1);
    const CameraMinute camera{"c:\\rec\\cam1", 2, false, "127.0.0.1", 0};
    const PositionLecture position{"12-05-2018", 10, 31, 0};
    // The second pass, with an empty password, must still open the minute: it is shown shifted,
    // not refused.
    for (const char* motDePasse : {"secret", ""}) {
        FixeMotDePasseLecture(motDePasse);
        SourceMinuteMagneto source(0, ProtectionVisu(), {});
        ASSERT_TRUE(source.Ouvre(camera, CheminsDeMinute(camera, position, false), true, {true, false, ""},
                                 [](const std::string&) {}));
        std::string octets(fichier.size(), '\0');
        source.Fichier().read(octets.data(), static_cast<std::streamsize>(octets.size()));
        std::string corps = octets.substr(8);
        // Reading from the file gives the bytes as stored; the caller has to turn the body back
        // itself, leaving out the 8 bytes of the head.
        if (source.Protege())
            source.Debrouille(reinterpret_cast<uint8_t*>(corps.data()), static_cast<int32_t>(corps.size()));
        // Both directions are checked: the body must match with the password and must differ
        // without it.
        EXPECT_EQ(corps == Corps, *motDePasse != '\0') << motDePasse;
    }
    Lecteur().Reinitialise();
    FermeSemaphores();
}

} // namespace
