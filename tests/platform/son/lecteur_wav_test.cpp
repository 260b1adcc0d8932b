// The WAV player: the file parser on hand-made bytes, and playback on ALSA's "null" device.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/son/lecteur_wav.h"
#include "tests/support/attente.h"
#include "tests/support/temp_folder.h"

namespace {

// Low byte first whatever the host's byte order, as RIFF wants: 1000 is written as E8 03 00 00.
void Ajoute32(std::string& o, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        o.push_back(static_cast<char>(v >> (8 * i)));
}

void Ajoute16(std::string& o, uint16_t v)
{
    o.push_back(static_cast<char>(v));
    o.push_back(static_cast<char>(v >> 8));
}

// A RIFF/WAVE file: an optional chunk before "fmt ", the format, then `donnees` bytes of data.
std::string Wav(uint16_t format, uint16_t canaux, uint32_t frequence, uint16_t bits, std::size_t donnees,
                bool chunkAvant = false, uint32_t tailleDeclaree = 0)
{
    std::string o = "RIFF";
    // The overall RIFF size stays 0 in these files, and they must parse all the same: the parser
    // may not rely on it.
    Ajoute32(o, 0);
    o += "WAVE";
    if (chunkAvant) {
        o += "LIST";
        // The declared size, 3, leaves out the pad byte. The parser has to step over 4 bytes to
        // land on "fmt ".
        Ajoute32(o, 3);
        o += "abc";
        o.push_back('\0'); // the pad byte of an odd chunk
    }
    o += "fmt ";
    Ajoute32(o, 16);
    Ajoute16(o, format);
    Ajoute16(o, canaux);
    Ajoute32(o, frequence);
    // Bytes per second, then bytes per frame: 8000 Hz, mono, 16 bits gives 16000 and 2.
    Ajoute32(o, frequence * canaux * bits / 8);
    Ajoute16(o, static_cast<uint16_t>(canaux * bits / 8));
    Ajoute16(o, bits);
    o += "data";
    // A tailleDeclaree of 0 means "declare the real size"; another value lets the header promise
    // more than the file holds.
    Ajoute32(o, tailleDeclaree ? tailleDeclaree : static_cast<uint32_t>(donnees));
    o.append(donnees, '\x10');
    return o;
}

// The span only borrows the bytes. Several callers pass a temporary, gone at the end of their
// statement, so the result must not point into it.
std::optional<zr8::SonWav> LitWav(const std::string& octets)
{
    return zr8::parseWav(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(octets.data()), octets.size()));
}

TEST(LecteurWav, ParsesPcmFilesAndRefusesTheRest)
{
    auto mono = LitWav(Wav(1, 1, 8000, 16, 1600));
    ASSERT_TRUE(mono);
    EXPECT_EQ(mono->rate, 8000u);
    EXPECT_EQ(mono->samples.size(), 1600u);
    auto stereo = LitWav(Wav(1, 2, 44100, 8, 10, true));
    ASSERT_TRUE(stereo) << "a chunk before the format is skipped";
    EXPECT_EQ(stereo->channels, 2u);
    EXPECT_EQ(stereo->samples.size(), 10u);
    // The header declares 1000 bytes but only 10 follow. A stereo frame of 16-bit samples takes 4
    // bytes, so two frames, 8 bytes, are kept and the last 2 dropped.
    auto court = LitWav(Wav(1, 2, 8000, 16, 10, false, 1000));
    ASSERT_TRUE(court) << "data shorter than declared: what is there, in whole frames";
    EXPECT_EQ(court->samples.size(), 8u);

    struct Cas {
        const char* nom;
        std::string octets;
    };
    // The two cuts depend on the layout: 12 bytes of RIFF header, 8 of chunk header and 16 of
    // format make 36. A cut at 30 falls inside the format, one at 36 just before "data".
    const std::vector<Cas> refuses{
        {"compressed", Wav(2, 1, 8000, 16, 100)},
        {"24 bits", Wav(1, 1, 8000, 24, 99)},
        {"six channels", Wav(1, 6, 8000, 16, 120)},
        {"no rate", Wav(1, 1, 0, 16, 100)},
        {"not RIFF", "RIFX" + Wav(1, 1, 8000, 16, 10).substr(4)},
        {"header cut in the format", Wav(1, 1, 8000, 16, 0).substr(0, 30)},
        {"no data chunk", Wav(1, 1, 8000, 16, 0).substr(0, 36)},
        {"empty", ""},
    };
    for (const Cas& c : refuses)
        EXPECT_FALSE(LitWav(c.octets)) << c.nom;
}

TEST(LecteurWav, PlaysWithoutWaitingAndANewSoundStopsTheOldOne)
{
    zr8::test::TempFolder dossier;
    // 16000 bytes at 16000 bytes per second: one second of sound.
    zr8::test::writeFile(dossier / "alarme.wav", Wav(1, 1, 8000, 16, 16000));
    zr8::test::writeFile(dossier / "faux.wav", "pas un son");
    zr8::WavPlayer lecteur("null");
    EXPECT_FALSE(lecteur.play(dossier / "faux.wav"));
    EXPECT_FALSE(lecteur.play(dossier / "absent.wav"));
    EXPECT_TRUE(lecteur.play(dossier / "alarme.wav"));
    EXPECT_TRUE(lecteur.play(dossier / "alarme.wav"));
    EXPECT_TRUE(zr8::test::waitUntil([&] { return !lecteur.playing(); }));
    // The two refused files do not count as started.
    EXPECT_EQ(lecteur.started(), 2);
    // The first sound may have been cut short or may have ended before the second began, so either
    // 1 or 2 is right.
    EXPECT_GE(lecteur.finished(), 1) << "the last sound plays to its end";

    zr8::WavPlayer sansPeripherique("zr8_no_such_device");
    // play() answers for the file only. A device that cannot be opened shows afterwards, when
    // playing() turns false and finished() has not moved.
    EXPECT_TRUE(sansPeripherique.play(dossier / "alarme.wav"));
    EXPECT_TRUE(zr8::test::waitUntil([&] { return !sansPeripherique.playing(); }));
    EXPECT_EQ(sansPeripherique.finished(), 0);
}

} // namespace
