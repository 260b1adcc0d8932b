/*
 * Checks how a recorded minute is named, read and positioned. An 8-byte header gives a picture
 * count and a duration, which MinutePleine scales to a whole minute; PositionSeconde then turns a
 * second into a byte position and a count of pictures before it. The last tests cover whether a
 * minute is read in place or transferred, and the reading of files on disk.
 */
#include "libs/recordings/fichier_minute.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// Builds the header: picture count in bytes 0 to 3, duration in milliseconds in bytes 4 to 7, both
// least significant byte first. A count of 1500 (0x5DC) starts with the bytes DC 05.
std::string Entete(uint32_t nbImg, uint32_t duree)
{
    std::string e(8, '\0');
    for (int i = 0; i < 4; ++i) {
        e[i] = static_cast<char>(nbImg >> (8 * i));
        e[4 + i] = static_cast<char>(duree >> (8 * i));
    }
    return e;
}

TEST(NomMinute, BothFormatsGiveTheSameNameWithTheCodecExtension)
{
    const std::string lecture = NomMinuteLecture("c:\\rec\\cam1", "07-03-2026", 9, 5, ExtensionMinute(CodecEnregistre::H264));
    EXPECT_EQ(lecture, "c:\\rec\\cam1\\07-03-2026\\09\\07-03-2026-09-05.264");
    // The export form takes the date as numbers and must pad them itself: 7, 3, 2026 gives
    // 07-03-2026.
    EXPECT_EQ(NomMinuteExport("c:\\rec\\cam1", 7, 3, 2026, 9, 5, ".264"), lecture);
    EXPECT_STREQ(ExtensionMinute(CodecEnregistre::Mpeg4), ".mp4");
    EXPECT_STREQ(ExtensionMinute(CodecEnregistre::Mjpeg, true), ".mjp");
    EXPECT_STREQ(ExtensionMinute(CodecEnregistre::H264, true), ".364");
}

TEST(EnteteMinute, UnplayableHeadersAndTheDurationBound)
{
    EXPECT_FALSE(LitEnteteMinute(""));
    // Seven bytes, one short of a header.
    EXPECT_FALSE(LitEnteteMinute(Entete(30, 30000).substr(0, 7)));
    EXPECT_FALSE(LitEnteteMinute(Entete(0, 30000)));
    EXPECT_FALSE(LitEnteteMinute(Entete(30, 0)));
    // Bytes after the header are ignored, so a whole file can be passed in.
    const auto e = LitEnteteMinute(Entete(1500, 59500) + "body");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->NbImg, 1500u);
    EXPECT_EQ(e->Duree, 59500u);
    // A hostile duration would stretch the pacing of the minute: it is read as a whole minute.
    EXPECT_EQ(LitEnteteMinute(Entete(10, 0xFFFFFFFF))->Duree, 60000u);

    // A block header adds a signed 32-bit length to the 8 bytes, so four FF bytes read as -1 and
    // the 8 bytes alone are refused.
    const auto bloc = LitInfoBloc(Entete(25, 1000) + std::string("\xFF\xFF\xFF\xFF", 4));
    ASSERT_TRUE(bloc);
    EXPECT_EQ(bloc->longueurTotale, -1);
    EXPECT_FALSE(LitInfoBloc(Entete(25, 1000)));
}

TEST(MinutePleine, PartialMinutePlaysAsTheEndOfAFullOne)
{
    // 30 pictures in 30 s become 60 in 60 s: the 30 added pictures and the 30000 ms added count as
    // already past, which places the recording at the end of the minute.
    const auto m = MinutePleine({30, 30000});
    EXPECT_EQ(m.NbImg, 60u);
    EXPECT_EQ(m.Duree, 60000u);
    EXPECT_EQ(m.imagesAvant, 30u);
    EXPECT_EQ(m.tempsManquant, 30000u);
    // Progress counts the pictures before: (1 + 30) * 100 / 60 is 51 percent at the first real
    // picture.
    EXPECT_EQ(AvancementMinute(m, 1), (1u + 30) * 100 / 60);

    // A recording of 59 s is taken as full and left unscaled.
    const auto pleine = MinutePleine({1500, 59000});
    EXPECT_EQ(pleine.NbImg, 1500u);
    EXPECT_EQ(pleine.imagesAvant, 0u);
    EXPECT_EQ(pleine.tempsManquant, 0u);

    // Many pictures over one millisecond scale past 32 bits: the count stays within its type.
    const auto extreme = MinutePleine({0xFFFFFFF0u, 1});
    EXPECT_EQ(extreme.NbImg, 0xFFFFFFFFu);
    // The capped count less the real one: 0xFFFFFFFF - 0xFFFFFFF0 = 15.
    EXPECT_EQ(extreme.imagesAvant, 15u);
}

TEST(PositionSeconde, SeeksPastSecondZeroAPartialMinuteAheadByItsMissingTime)
{
    struct Cas {
        uint32_t nbImg, duree;
        uint64_t longueur;
        int seconde;
        uint64_t position;
        uint32_t imagesAvant;
    };
    // Positions are proportional to the whole file length, rounded down. For the 30 s recording,
    // second 10 gives 1000008 * 10 / 30 = 333336 and 750 + 750 * 10 / 30 = 1000 pictures before;
    // second 30 is brought back to 29, hence 966674 and 1475. The last row needs 64-bit
    // arithmetic.
    const Cas cas[] = {
        {1500, 59500, 1000008, 30, 500004, 750},             // full minute at second 30: half the file
        {1500, 59500, 1000008, 0, 0, 0},                     // second 0: read from the start
        {1500, 59500, 1000008, 60, 0, 0},                    // out of the minute
        // A partial minute recorded from second 30: second 10 reads the picture of second 40,
        // as when played through from second 0; past its end, its last second.
        {750, 30000, 1000008, 10, 333336, 1000},
        {750, 30000, 1000008, 30, 966674, 1475},
        {750, 30000, 1000008, 0, 0, 750},
        {750, 500, 1000008, 30, 0, 89250},                   // under a second recorded: from its start
        {1500, 59500, 8, 30, 0, 0},                          // header only
        {1500, 60000, 60'000'000, 59, 59'000'000, 1475},     // a 60 MB minute at second 59
        {1500, 60000, 5'000'000'000ull, 59, 4'916'666'666ull, 1475},
    };
    for (const auto& c : cas) {
        // Made anew for each case, because PositionSeconde updates imagesAvant in it.
        auto m = MinutePleine({c.nbImg, c.duree});
        EXPECT_EQ(PositionSeconde(m, c.longueur, c.seconde), c.position) << c.longueur << " s" << c.seconde;
        EXPECT_EQ(m.imagesAvant, c.imagesAvant) << c.longueur << " s" << c.seconde;
    }
}

TEST(SourceMinute, InPlaceOnTheRecordersPc)
{
    // Either the flag or equal addresses is enough to read in place; otherwise the minute is
    // transferred.
    EXPECT_EQ(ChoisitSourceMinute(true, "10.0.0.5", "10.0.0.9"), SourceMinute::EnPlace);
    EXPECT_EQ(ChoisitSourceMinute(false, "10.0.0.9", "10.0.0.9"), SourceMinute::EnPlace);
    EXPECT_EQ(ChoisitSourceMinute(false, "10.0.0.5", "10.0.0.9"), SourceMinute::Transfert);
    EXPECT_EQ(FichierTransfertVideo(3), std::filesystem::path("magneto_video_3.tmp"));
}

TEST(MinuteStockee, MissingOrShortFilesAreUnplayable)
{
    // The process id keeps runs in parallel out of each other's folder.
    const auto dossier = std::filesystem::temp_directory_path() / ("minutes_" + std::to_string(getpid()));
    std::filesystem::create_directories(dossier);
    EXPECT_FALSE(LitMinuteStockee(dossier / "absent.264").entete);
    std::ofstream(dossier / "court.264", std::ios::binary) << "abc";
    EXPECT_FALSE(LitMinuteStockee(dossier / "court.264").entete);
    // The temporary stream closes at the end of the statement, so the bytes are written before the
    // file is read.
    std::ofstream(dossier / "bon.264", std::ios::binary) << Entete(25, 1000) << "0123456789";
    const auto m = LitMinuteStockee(dossier / "bon.264");
    ASSERT_TRUE(m.entete);
    EXPECT_EQ(m.entete->NbImg, 25u);
    // The length covers the whole file: 8 header bytes and 10 of data.
    EXPECT_EQ(m.longueur, 18u);
    std::filesystem::remove_all(dossier);
}

} // namespace
