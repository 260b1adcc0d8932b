// Corrections with rules of their own: texts, first-time defaults, lists, regions, ids.
#include <gtest/gtest.h>

#include "fixtures.h"

using namespace fixtures;

// Tests the corrections that a plain range check can't express. The tests start from an in-range
// or all-zero record, break chosen fields by setter or by byte offset, run the correction and
// compare the bytes. The returned bool is part of what is tested: it tells whether a change counts
// as a modification, and some repairs are made while it stays false. Where a second pass is run on
// a corrected record, it must return false, which shows that the correction settles in one pass.
TEST(CorrectionEnregistreur, EmptyLabelBringsTheFirstTimeDefaults)
{
    ParametresEnregistreur r = valide<ParametresEnregistreur>();
    r.FixeLibelle("");
    // Cleared first, so that a 1 found afterwards can only come from the correction.
    for (std::size_t offset : {3350, 3108, 4142, 2832, 4174, 3105})
        r.octets()[offset] = 0;
    // The 55 must come back as 10: an empty label replaces this value along with the flags.
    fixeEntier(r, 2739, 55);

    EXPECT_TRUE(corrige(r));
    EXPECT_EQ(r.Libelle(), "Enregistreur");
    for (std::size_t offset : {3350, 3108, 4142, 2832, 4174, 3105})
        EXPECT_EQ(r.octets()[offset], 1) << offset;
    EXPECT_EQ(entier(r, 2739), 10);

    // With a label the flags stay as they are.
    ParametresEnregistreur avecLibelle = valide<ParametresEnregistreur>();
    // The same bytes at 0, but with a label: 0 is then an accepted value, so only the empty label
    // triggers the defaults.
    for (std::size_t offset : {3350, 3108, 4142, 2832, 4174, 3105})
        avecLibelle.octets()[offset] = 0;
    const ParametresEnregistreur avant = avecLibelle;
    EXPECT_FALSE(corrige(avecLibelle));
    EXPECT_EQ(octetsChanges(avant, avecLibelle), std::vector<std::size_t>{});
}

TEST(CorrectionEnregistreur, IdFollowsTheSlotWithoutCountingAsAChange)
{
    ParametresEnregistreur r = valide<ParametresEnregistreur>();
    // The id is rewritten from the slot, slot + 1: in slot 0 the 7 becomes 1, and the result is
    // still false.
    fixeEntier(r, 4, 7);
    EXPECT_FALSE(CorrigeEnregistreur(r, 0, AdresseLocale));
    EXPECT_EQ(entier(r, 4), 1);
    // The id alone never gives true, so a second field is broken to get a counted change. In slot
    // 2 the id becomes 3 in the same pass.
    fixeEntier(r, 79, 0);
    EXPECT_TRUE(CorrigeEnregistreur(r, 2, AdresseLocale));
    EXPECT_EQ(entier(r, 4), 3);
}

TEST(CorrectionEnregistreur, EmptyTextsGetTheirDefaults)
{
    // Both addresses take the address passed by the caller, while the storage folder takes a fixed
    // path.
    ParametresEnregistreur r = valide<ParametresEnregistreur>();
    r.FixeAdresseServeur("");
    r.FixeAdresseGestionAlarmes("");
    r.FixeRepertoireStockage("");
    EXPECT_TRUE(corrige(r));
    EXPECT_EQ(r.AdresseServeur(), AdresseLocale);
    EXPECT_EQ(r.AdresseGestionAlarmes(), AdresseLocale);
    EXPECT_EQ(std::string(r.RepertoireStockage()), "c:\\stockage");

    // The PC's address unknown: the addresses stay empty and that alone is no change.
    ParametresEnregistreur sansAdresse = valide<ParametresEnregistreur>();
    sansAdresse.FixeAdresseServeur("");
    EXPECT_FALSE(CorrigeEnregistreur(sansAdresse, 0, ""));
    EXPECT_EQ(sansAdresse.AdresseServeur(), "");

    // A record of zeros, as the loader creates it when the file held none.
    ParametresEnregistreur zero{};
    // The label is empty too, so the first-time defaults apply together with the range
    // corrections.
    EXPECT_TRUE(CorrigeEnregistreur(zero, 0, AdresseLocale));
    EXPECT_EQ(zero.Id(), 1);
    EXPECT_EQ(zero.Libelle(), "Enregistreur");
    EXPECT_EQ(zero.NbVoies(), 120);
    EXPECT_EQ(zero.NbJoursStockageDefaut(), 30);
    EXPECT_EQ(zero.PortRedistributionVideo(), 6000);
    // Unlike the redistribution port, which gets 6000, a 0 is kept here.
    EXPECT_EQ(zero.PortMoteurPlaques(), 0);
    EXPECT_EQ(zero.TailleMaxJournalKo(), 100000);
    EXPECT_FALSE(CorrigeEnregistreur(zero, 0, AdresseLocale));
}

TEST(CorrectionCamera, RegionsEmptiedWhenDetectionByRegionIsOff)
{
    ParametresCamera r = valide<ParametresCamera>();
    r.FixeDetectionParRegion(0);
    // Gives four cases: region 0 active without points, region 1 inactive, region 2 active with 5
    // points, region 3 active with a count of -1.
    for (std::size_t k = 0; k < 4; ++k) {
        r.FixeRegionsActives(k, k == 1 ? 0 : 1);
        r.FixeNbPointsRegions(k, k == 2 ? 5 : (k == 3 ? -1 : 0));
    }
    // The expected record is copied before the correction, so a change to any byte not listed here
    // makes the comparison fail.
    ParametresCamera attendu = r;
    for (std::size_t k = 0; k < 4; ++k)
        attendu.FixeRegionsActives(k, 0);
    // Only region 2 has a positive count, so only its count at 9550 and its 160 bytes of points
    // from 9878 are cleared.
    fixeEntier(attendu, 9542 + 4 * 2, 0);
    std::memset(attendu.octets() + 9558 + 160 * 2, 0, 160);

    EXPECT_TRUE(corrige(r));
    EXPECT_EQ(octetsChanges(attendu, r), std::vector<std::size_t>{});
    EXPECT_EQ(entier(r, 9542 + 4 * 3), -1); // a negative count and its points stay

    // Detection by region on: the regions stay.
    ParametresCamera parRegion = valide<ParametresCamera>();
    parRegion.FixeDetectionParRegion(1);
    // Region 2 again with 5 points: the count that was cleared above survives when the detection
    // flag is 1.
    fixeEntier(parRegion, 9542 + 8, 5);
    const ParametresCamera avant = parRegion;
    EXPECT_FALSE(corrige(parRegion));
    EXPECT_EQ(octetsChanges(avant, parRegion), std::vector<std::size_t>{});
}

TEST(CorrectionCamera, TriggerInput)
{
    ParametresCamera r = valide<ParametresCamera>();
    r.octets()[10570] = 0;
    EXPECT_TRUE(corrige(r));
    EXPECT_EQ(r.octets()[10570], 1);

    // No trigger device: its address is emptied.
    ParametresCamera sansPeripherique = valide<ParametresCamera>();
    // An integer of 0 at 10525 means no device. The address starts at 10529, and a zero first byte
    // is enough to make it empty.
    fixeEntier(sansPeripherique, 10525, 0);
    EXPECT_TRUE(corrige(sansPeripherique));
    EXPECT_EQ(sansPeripherique.octets()[10529], 0);
    EXPECT_FALSE(corrige(sansPeripherique));
}

TEST(CorrectionTransmetteur, LabelAndAcknowledgementKey)
{
    ParametresTransmetteur r = valide<ParametresTransmetteur>();
    r.FixeLibelle("");
    r.octets()[871] = 0;
    EXPECT_TRUE(corrige(r));
    EXPECT_EQ(r.Libelle(), "Transmetteur");
    EXPECT_EQ(r.octets()[871], '*');
}

TEST(CorrectionAlarme, AnAllChoiceEmptiesItsListButKeepsItsCount)
{
    // Starts from zeros rather than the pattern, so that the lists hold nothing but the entries
    // set below.
    ParametresAlarme r{};
    r.FixeToutesCameras(1);
    for (std::size_t i = 0; i < 3; ++i)
        r.FixeIdsCameras(i, int32_t(10 + i));
    // Only positive ids are cleared: 10, 11 and 12 become 0, while the -2 in the fourth place
    // stays. The count stays at 3 although the list is now empty.
    r.FixeIdsCameras(3, -2);
    r.FixeNbCameras(3);
    r.FixeToutesEntrees(1);
    // Entries are pairs of integers, 8 bytes each. The device decides: (4, 2) is cleared whole,
    // and (0, 9) is left alone because its device is already 0.
    fixeEntier(r, 1120, 4); // (device 4, input 2)
    fixeEntier(r, 1124, 2);
    fixeEntier(r, 1128, 0); // (device 0, input 9) stays
    fixeEntier(r, 1132, 9);
    r.FixeTousDestinataires(0);
    fixeEntier(r, 1931, 8); // the recipient list is used: it stays

    EXPECT_TRUE(corrige(r));
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(entier(r, 719 + 4 * i), 0);
    EXPECT_EQ(entier(r, 719 + 12), -2);
    EXPECT_EQ(entier(r, 2011), 3);
    EXPECT_EQ(entier(r, 1120), 0);
    EXPECT_EQ(entier(r, 1124), 0);
    EXPECT_EQ(entier(r, 1132), 9);
    EXPECT_EQ(entier(r, 1931), 8);
    EXPECT_FALSE(corrige(r));
}

TEST(CorrectionMonitoring, ScreensWithoutIdGetNewOnesWithoutCountingAsAChange)
{
    struct Cas {
        std::vector<int32_t> avant, apres;
    };
    // New ids start above the highest id among all the counted screens, later ones included. In
    // {0, 5, 0} the highest is 5, so the zeros become 6 and 7; in {-1, 0, 2} the negative id also
    // counts as missing, giving 3 and 4.
    for (const Cas& c : std::vector<Cas>{{{0, 5, 0}, {6, 5, 7}},
                                         {{-1, 0, 2}, {3, 4, 2}},
                                         {{0}, {1}},
                                         {{4, 9}, {4, 9}}}) {
        ParametresMonitoring r = valide<ParametresMonitoring>();
        fixeEntier(r, 8, int32_t(c.avant.size()));
        // Screens are 1059 bytes each from offset 31, with the id 547 bytes in.
        for (std::size_t s = 0; s < c.avant.size(); ++s)
            fixeEntier(r, 31 + 1059 * s + 547, c.avant[s]);
        fixeEntier(r, 31 + 1059 * c.avant.size() + 547, 0); // beyond the count: untouched

        EXPECT_FALSE(corrige(r));
        for (std::size_t s = 0; s < c.apres.size(); ++s)
            EXPECT_EQ(entier(r, 31 + 1059 * s + 547), c.apres[s]) << "screen " << s;
        EXPECT_EQ(entier(r, 31 + 1059 * c.avant.size() + 547), 0);
    }

    // A record without id takes the highest id in use + 1.
    ParametresMonitoring sansId = valide<ParametresMonitoring>();
    fixeEntier(sansId, 4, 0);
    // The second argument is the highest id in use, so 4 gives 5. Unlike the screens' ids, this
    // one counts as a change.
    EXPECT_TRUE(CorrigeMonitoring(sansId, 4));
    EXPECT_EQ(entier(sansId, 4), 5);
}
