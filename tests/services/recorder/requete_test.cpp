// Telling the stand-in's requests apart, and the pacers of its live sources.
#include <gtest/gtest.h>

#include "services/recorder/cadence.h"
#include "services/recorder/requete_enregistreur.h"
#include "support/fake_clock.h"

namespace {

struct Cas {
    std::string recu;
    bool fin;
    GenreRequete genre;
    std::string camera;
};

TEST(RequeteEnregistreur, KeywordsFieldsAndCaps)
{
    const std::string longue(10000, 'x');
    // "XNC;CAM1;" stays Incomplete until fin or the next bytes settle it: ADSL gives the reduced
    // stream, XYZ the direct one. YNC and SON are settled at their second ';', while the PTZ
    // command waits for fin. A camera name is cut to 20 characters, so 30 come back as 20.
    const Cas cas[] = {
        {"", false, GenreRequete::Incomplete, ""},
        {"XN", false, GenreRequete::Incomplete, ""},
        {"XNC;CAM", false, GenreRequete::Incomplete, ""},
        {"XNC;CAM1;", false, GenreRequete::Incomplete, ""}, // "ADSL" may follow
        {"XNC;CAM1;AD", false, GenreRequete::Incomplete, ""},
        {"XNC;CAM1;", true, GenreRequete::FluxDirect, "CAM1"},
        {"XNC;CAM1;ADSL", false, GenreRequete::FluxReduit, "CAM1"},
        {"XNC;CAM1;XYZ", false, GenreRequete::FluxDirect, "CAM1"},
        {"YNC;CAM1;", false, GenreRequete::FluxEnregistre, "CAM1"},
        {"SON;CAM 2;", false, GenreRequete::Son, "CAM 2"},
        {"XNC;" + std::string(30, 'n') + ";", true, GenreRequete::FluxDirect, std::string(20, 'n')},
        {"XNC;;", true, GenreRequete::Rejetee, ""},
        {"XNC;CAM1", true, GenreRequete::Rejetee, ""},
        {"PTZ;CAM1;UP;", false, GenreRequete::Incomplete, ""},
        {"PTZ;CAM1;UP;", true, GenreRequete::Commande, ""},
        {"BONJOUR", true, GenreRequete::Rejetee, ""},
        {longue, true, GenreRequete::Rejetee, ""},
        {std::string(TailleMaxRequete - 1, 'x') + ";", true, GenreRequete::Rejetee, ""}, // a full buffer
    };
    for (const Cas& c : cas) {
        const Requete r = AnalyseRequete(c.recu, c.fin);
        EXPECT_EQ(r.genre, c.genre) << c.recu.substr(0, 40) << (c.fin ? " (fin)" : "");
        EXPECT_EQ(r.camera, c.camera) << c.recu.substr(0, 40);
    }
}

TEST(Cadence, ReleasesTheRateOnAnInjectedClock)
{
    for (int64_t parSeconde : {25, 8000}) {
        zr8::test::FakeClock horloge;
        const Cadence cadence(horloge, horloge.nowMs(), parSeconde);
        EXPECT_EQ(cadence.Position(), 1) << "the first unit is due at the start";
        const int64_t depart = cadence.Position();
        for (int seconde = 1; seconde <= 3; ++seconde) {
            // Each 100 ms step is 2.5 units at 25 a second: rounding down at every step would give
            // 20 in a second, so the position has to come from the total time elapsed.
            for (int pas = 0; pas < 10; ++pas)
                horloge.advance(100);
            EXPECT_EQ(cadence.Position() - depart, parSeconde * seconde) << parSeconde;
        }
        // Units are numbered from 0, so Position() - 1 is the last one due and Position() the
        // next.
        EXPECT_EQ(cadence.AttenteMs(cadence.Position() - 1), 0);
        EXPECT_GT(cadence.AttenteMs(cadence.Position()), 0);
        // At 25 a second, Position() is 76 after 3 s and n is 77, due at 77 * 40 = 3080 ms: not
        // yet at 3079, but at 3080. At 8000 a second, n is 24002, due at 3000.25 ms, so AttenteMs
        // has to round up to 1.
        const int64_t n = cadence.Position() + 1;
        horloge.advance(cadence.AttenteMs(n) - 1);
        EXPECT_LE(cadence.Position(), n) << "not due a millisecond before AttenteMs said";
        horloge.advance(1);
        EXPECT_GT(cadence.Position(), n) << "due when AttenteMs said";
    }
}

TEST(Cadence, NothingDueBeforeItsStart)
{
    zr8::test::FakeClock horloge;
    const Cadence cadence(horloge, horloge.nowMs() + 500, 25);
    EXPECT_EQ(cadence.Position(), 0);
    // Unit 0 is due at the start itself, so its wait is the whole 500 ms.
    EXPECT_EQ(cadence.AttenteMs(0), 500);
}

} // namespace
