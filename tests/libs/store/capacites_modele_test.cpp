// Capability queries of a model file: keys as whole first fields, values as second fields (a
// trailing ":" gives the same value), a last line without line end counted, CR LF files.
#include <gtest/gtest.h>

#include "tests/libs/store/dossier_devices.h"
#include "libs/store/capacites_modele.h"

namespace {

using zr8::test::DossierDevices;

// Each test writes a small model file and reads it back by name. The result lands in the shared
// Capacites() value, which the helpers copy or the tests inspect directly.
class Capacites_ : public ::testing::Test {
protected:
    // The sound offset survives from one read to the next, so a test without this reset would
    // depend on the tests run before it.
    void SetUp() override { Capacites() = CapacitesModele{}; }
    // Reads a model file made of the given text.
    CapacitesModele lit(const std::string& contenu, bool* lu = nullptr)
    {
        // The same file name serves for each call, so a second call in a test reads the new text
        // in place of the old one.
        devices_.Ecrit("modele.txt", contenu);
        const bool ok = LitModeleCamera("modele.txt");
        if (lu)
            *lu = ok;
        return Capacites();
    }
    // The thermal query takes the file name and reads the file by itself: no LitModeleCamera call
    // has to come first.
    bool thermique(const std::string& contenu)
    {
        devices_.Ecrit("thermique.txt", contenu);
        return EstModeleThermique("thermique.txt");
    }
    DossierDevices devices_;
};

TEST_F(Capacites_, FlagsNeedTheWholeKeyAndAValue)
{
    // The pointer to member lets one table cover all the flags: each row names the line, the flag
    // it should act on and the expected value.
    struct Cas {
        std::string ligne;
        bool CapacitesModele::*drapeau;
        bool attendu;
    } cas[] = {
        {"#CGI_AUDIO:/audio.cgi", &CapacitesModele::ModeleAudio, true},
        {"#CGI_AUDIO:", &CapacitesModele::ModeleAudio, false},
        {"#CARTESD:1", &CapacitesModele::ModeleCarteSD, true},
        {"#PTZ:PTZ_AXIS", &CapacitesModele::ModelePtz, true},
        {"#PTZ:", &CapacitesModele::ModelePtz, false},
        {"#PTZ::", &CapacitesModele::ModelePtz, false},
        {" #PTZ:PTZ_AXIS", &CapacitesModele::ModelePtz, false}, // the key is the whole first field
        {"x#PTZ:PTZ_AXIS", &CapacitesModele::ModelePtz, false},
        {"#ptz:PTZ_AXIS", &CapacitesModele::ModelePtz, false},
        {"#MP4:RTSP", &CapacitesModele::ModeleMp4, true},
        {"#MP4:RTSP:", &CapacitesModele::ModeleMp4, true},
        {"#MJPEG:CGI", &CapacitesModele::ModeleMjpeg, true},
        {"#H264:RTSP", &CapacitesModele::ModeleH264, true},
        {"#H264 :RTSP", &CapacitesModele::ModeleH264, false},
        {"#DOUBLE_FLUX:", &CapacitesModele::ModeleDoubleFlux, true},
        {"#DOUBLE_FLUX", &CapacitesModele::ModeleDoubleFlux, true}, // the ":" is added back to the field
        {"#DOUBLE_FLUX:OUI", &CapacitesModele::ModeleDoubleFlux, true},
        {"#R264:RTSP", &CapacitesModele::ModeleH264, false},
    };
    for (const Cas& c : cas) {
        // The line under test always follows a #MEGAPIXEL line, so with an empty ending it is the
        // last line of the file and must still count.
        for (const char* fin : {"\r\n", "\n", ""}) { // CR LF, LF, last line without line end
            SCOPED_TRACE(c.ligne + " / " + std::to_string(std::string(fin).size()));
            bool lu = false;
            EXPECT_EQ(lit("#MEGAPIXEL:2\r\n" + c.ligne + fin, &lu).*(c.drapeau), c.attendu);
            // The read succeeds even when the flag stays false: a key without a usable value is
            // not a reading error.
            EXPECT_TRUE(lu);
        }
    }
}

TEST_F(Capacites_, ChannelCount)
{
    // Spaces around the number are accepted, but trailing letters are not. Zero, negative,
    // unreadable or missing counts, and one too large for 32 bits, all give 1, so the count is at
    // least one.
    struct Cas {
        std::string ligne;
        int32_t canaux;
    } cas[] = {
        {"#CHANNELS:4\r\n", 4},
        {"#CHANNELS:4:\r\n", 4},
        {"#CHANNELS: 4 \r\n", 4},
        {"#CHANNELS:0\r\n", 1},
        {"#CHANNELS:abc\r\n", 1},
        {"#CHANNELS:-2\r\n", 1},
        {"#CHANNELS:4x\r\n", 1},
        {"#CHANNELS:\r\n", 1},
        {"#CHANNELS:16", 16},
        {"", 1},
        {"#CHANNELS:99999999999\r\n", 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne);
        EXPECT_EQ(lit(c.ligne).ModeleNombreCanaux, c.canaux);
    }
}

TEST_F(Capacites_, SoundOffsetIsBoundedAndKeptWhenAbsent)
{
    // The order of these reads matters, because an absent or empty value keeps the previous
    // offset. Values are limited to 0 to 5000, so 9000 gives 5000 and -3 gives 0, while text that
    // is not a number gives 1 instead of keeping 300.
    EXPECT_EQ(lit("#DECALAGE_SON:9000\r\n").ModeleDecalageSon, 5000);
    EXPECT_EQ(lit("#DECALAGE_SON:-3\r\n").ModeleDecalageSon, 0);
    EXPECT_EQ(lit("#DECALAGE_SON:300:\r\n").ModeleDecalageSon, 300);
    EXPECT_EQ(lit("#PTZ:PTZ_AXIS\r\n").ModeleDecalageSon, 300); // kept from the previous read
    EXPECT_EQ(lit("#DECALAGE_SON:\r\n").ModeleDecalageSon, 300);
    EXPECT_EQ(lit("#DECALAGE_SON:abc\r\n").ModeleDecalageSon, 1);
}

TEST_F(Capacites_, EveryReadResetsTheFlags)
{
    // Sets two flags and the channel count first, so that the second file, which mentions none of
    // them, shows whether they are cleared.
    lit("#PTZ:PTZ_AXIS\r\n#CHANNELS:4\r\n#CGI_AUDIO:a\r\n");
    const CapacitesModele c = lit("#MJPEG:CGI\r\n");
    EXPECT_FALSE(c.ModelePtz);
    EXPECT_FALSE(c.ModeleAudio);
    EXPECT_EQ(c.ModeleNombreCanaux, 1);
    EXPECT_TRUE(c.ModeleMjpeg);
}

TEST_F(Capacites_, MissingFileGivesFalseAndTheResetValues)
{
    // Without this successful read, the values checked below could simply be those left by SetUp.
    lit("#PTZ:PTZ_AXIS\r\n#CHANNELS:4\r\n");
    EXPECT_FALSE(LitModeleCamera("absent.txt"));
    EXPECT_FALSE(Capacites().ModelePtz);
    EXPECT_EQ(Capacites().ModeleNombreCanaux, 1);
    // A name that carries a path is refused, although modele.txt itself has just been written and
    // read.
    EXPECT_FALSE(LitModeleCamera("../DEVICES/modele.txt"));
    EXPECT_FALSE(EstModeleThermique("absent.txt"));
}

TEST_F(Capacites_, FileNameFoundWithoutRegardToCase)
{
    // The names differ in case only, which matters on file systems that tell upper case from lower
    // case.
    devices_.Ecrit("AXIS_Q6045.TXT", "#PTZ:PTZ_AXIS\r\n");
    EXPECT_TRUE(LitModeleCamera("axis_q6045.txt"));
    EXPECT_TRUE(Capacites().ModelePtz);
}

TEST_F(Capacites_, ALineOfMoreThan254CharactersEndsTheReading)
{
    // 254 characters is the longest accepted line, and the key after it is still seen.
    EXPECT_TRUE(lit(std::string(254, 'x') + "\r\n#PTZ:PTZ_AXIS\r\n").ModelePtz);
    bool lu = false;
    // One character more stops the reading: the #PTZ line is never reached, but the audio flag
    // from the first line stays and the read still reports success.
    EXPECT_FALSE(lit("#CGI_AUDIO:a\r\n" + std::string(255, 'x') + "\r\n#PTZ:PTZ_AXIS\r\n", &lu).ModelePtz);
    EXPECT_TRUE(lu);
    EXPECT_TRUE(Capacites().ModeleAudio);
}

TEST_F(Capacites_, Thermal)
{
    // The value must match to the letter under the exact key #MP4. A trailing space, lower case or
    // the same value under #H264 is not enough, while a trailing colon changes nothing.
    struct Cas {
        std::string contenu;
        bool thermique;
    } cas[] = {
        {"#MP4:RTSP_THERMOVISION\r\n", true},
        {"#MP4:RTSP_THERMOVISION:\r\n", true}, // no MPEG-4 kind for the acquisition reader
        {"#H264:RTSP\r\n#MP4:RTSP_THERMOVISION", true},
        {"#MP4:RTSP_THERMOVISION \r\n", false},
        {"#MP4:rtsp_thermovision\r\n", false},
        {"#MP4:RTSP\r\n", false},
        {"#H264:RTSP_THERMOVISION\r\n", false},
        {" #MP4:RTSP_THERMOVISION\r\n", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.contenu);
        EXPECT_EQ(thermique(c.contenu), c.thermique);
    }
}

} // namespace
