/*
 * Checks the byte layout of the fixed-size records: where fields sit, how integers, texts and
 * dates are encoded, and how large each record is. The tests either write raw bytes through
 * octets() and read them with the typed accessors, or set a field and inspect the bytes. Offsets
 * are literals here, so a getter and setter that share the same wrong offset still fail. Each test
 * builds its own records and touches neither files nor the shared tables.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "libs/store/enregistrements/enregistrements.h"

namespace {

// Shifts put the low byte first whatever the byte order of the host, and single-byte writes need
// no alignment: 0x78563412 becomes 12 34 56 78. Nothing checks the bounds, so the record must hold
// four bytes from the offset on.
void poseEntierOctets(uint8_t* p, std::size_t offset, uint32_t v)
{
    p[offset] = uint8_t(v);
    p[offset + 1] = uint8_t(v >> 8);
    p[offset + 2] = uint8_t(v >> 16);
    p[offset + 3] = uint8_t(v >> 24);
}

// The eight bytes of the date take offsets 3 to 10 of the 16, an unaligned place for a double.
struct AvecDate : zr8::Enregistrement<16> {
    ZR8_DATE(Debut, 3)
};

} // namespace

TEST(Enregistrements, IntegersAreLittleEndianAtOddOffsets)
{
    ParametresEnregistreur r;
    poseEntierOctets(r.octets(), 79, 0x78563412);
    poseEntierOctets(r.octets(), 2747, 0xFFFFFFFE);
    EXPECT_EQ(r.NbVoies(), 0x78563412);
    EXPECT_EQ(r.PortRedistributionVideo(), -2);

    r.FixePortAlarmeConfiguration(-123456789);
    const uint8_t* p = r.octets() + 2807;
    // The cast on p[3] matters: the top byte of -123456789 (0xF8A432EB) is 0xF8, which shifted by
    // 24 as a plain int would run into the sign bit.
    EXPECT_EQ(p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24, uint32_t(-123456789));
    EXPECT_EQ(r.octets()[2806], 0);
    EXPECT_EQ(r.octets()[2811], 0);
}

TEST(Enregistrements, FieldsSitAtTheirOffsets)
{
    struct Cas {
        const char* nom;
        std::size_t offset;
        int32_t (*lit)(const ParametresEnregistreur&);
    };
    const Cas cas[] = {
        {"Id", 4, [](const ParametresEnregistreur& r) { return r.Id(); }},
        {"EspaceDisqueMini", 2739, [](const ParametresEnregistreur& r) { return r.EspaceDisqueMini(); }},
        {"PortAlarmeConfiguration", 2807, [](const ParametresEnregistreur& r) { return r.PortAlarmeConfiguration(); }},
        {"PortCaisseOmc", 2833, [](const ParametresEnregistreur& r) { return r.PortCaisseOmc(); }},
        {"TailleMaxJournalKo", 3094, [](const ParametresEnregistreur& r) { return r.TailleMaxJournalKo(); }},
        {"PortMoteurPlaques", 4124, [](const ParametresEnregistreur& r) { return r.PortMoteurPlaques(); }},
        {"PortCapteurs", 4155, [](const ParametresEnregistreur& r) { return r.PortCapteurs(); }},
    };
    for (const Cas& c : cas) {
        // A new record for each case, so a value left by an earlier one can't satisfy a wrong
        // offset.
        ParametresEnregistreur r;
        poseEntierOctets(r.octets(), c.offset, 4242);
        EXPECT_EQ(c.lit(r), 4242) << c.nom;
    }

    ParametresCamera cam;
    // A region takes 160 bytes and a point 8, X before Y: region 2, point 3 has X at 9558 + 320 +
    // 24 = 9902 and Y at 9906.
    poseEntierOctets(cam.octets(), 9558 + 160 * 2 + 8 * 3, 17);
    poseEntierOctets(cam.octets(), 9558 + 160 * 2 + 8 * 3 + 4, 29);
    EXPECT_EQ(cam.PointRegionX(2, 3), 17);
    EXPECT_EQ(cam.PointRegionY(2, 3), 29);
    cam.octets()[10199 + 3] = 1;
    EXPECT_EQ(cam.RegionsActives(3), 1);
    poseEntierOctets(cam.octets(), 9542 + 4, 5);
    EXPECT_EQ(cam.NbPointsRegions(1), 5);

    ParametresPlan plan;
    poseEntierOctets(plan.octets(), 0, 77);
    std::memcpy(plan.octets() + 4, "Hall", 5);
    EXPECT_EQ(plan.Id(), 77);
    EXPECT_EQ(plan.Libelle(), "Hall");

    ParametresMonitoring m;
    // Screens follow each other every 1059 bytes from offset 31, with the id 547 bytes into each:
    // screen 7 has its id at 7991.
    poseEntierOctets(m.octets(), 31 + 1059 * 7 + 547, 12);
    std::memcpy(m.octets() + 31 + 1059 * 7, "Accueil", 8);
    EXPECT_EQ(m.Ecran(7).Id(), 12);
    EXPECT_EQ(m.Ecran(7).Libelle(), "Accueil");
    m.Ecran(99).FixeId(3);
    EXPECT_EQ(m.octets()[31 + 1059 * 99 + 547], 3);
    EXPECT_THROW(m.Ecran(100), std::out_of_range);
    EXPECT_THROW(cam.NbPointsRegions(4), std::out_of_range);
}

TEST(Enregistrements, TextsAreCappedAndKeepTheBytesAfterTheirEnd)
{
    ParametresCamera cam;
    std::memset(cam.octets() + 8, 'x', 21);
    cam.octets()[29] = 0x55; // first byte after the label
    EXPECT_EQ(cam.Libelle(), std::string(21, 'x')) << "a field without NUL is read whole, never past it";

    cam.FixeLibelle("Quai");
    EXPECT_EQ(cam.Libelle(), "Quai");
    // The setter writes the text and its NUL, then leaves the old 'x' bytes in place. The explicit
    // length of 6 is needed to compare past the NUL.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(cam.octets() + 8), 6), std::string("Quai\0x", 6));

    // 24 characters are cut to 20, so that the NUL fits in the last byte of the field, offset 28.
    cam.FixeLibelle("0123456789abcdefghijKLMN");
    EXPECT_EQ(cam.Libelle(), "0123456789abcdefghij");
    EXPECT_EQ(cam.octets()[28], 0);
    EXPECT_EQ(cam.octets()[29], 0x55);

    cam.FixeLibelle(std::string("ab\0cd", 5));
    EXPECT_EQ(cam.Libelle(), "ab");

    ParametresUtilisateur u;
    u.FixeLogin(std::string(30, 'L'));
    EXPECT_EQ(u.Login(), std::string(21, 'L'));
}

TEST(Enregistrements, OleDatesAreLittleEndianDoubles)
{
    AvecDate r;
    r.FixeDebut(45000.5);
    // 45000.5 = 0x40E5F91000000000
    const uint8_t attendu[8] = {0, 0, 0, 0, 0x10, 0xF9, 0xE5, 0x40};
    EXPECT_EQ(std::memcmp(r.octets() + 3, attendu, 8), 0);
    EXPECT_EQ(r.Debut(), 45000.5);
}

TEST(Enregistrements, RecordsAreExactlyTheirFileSize)
{
    EXPECT_EQ(sizeof(ParametresEnregistreur), 7805u);
    EXPECT_EQ(sizeof(ParametresCamera), 15928u);
    EXPECT_EQ(sizeof(ParametresPlan), 5871u);
    EXPECT_EQ(sizeof(ParametresTransmetteur), 5674u);
    EXPECT_EQ(sizeof(ParametresAlarme), 7331u);
    EXPECT_EQ(sizeof(ParametresUtilisateur), 7873u);
    EXPECT_EQ(sizeof(ParametresFerie), 22u);
    EXPECT_EQ(sizeof(ParametresDestinataire), 5368u);
    EXPECT_EQ(sizeof(ParametresPeripherique), 27803u);
    EXPECT_EQ(sizeof(ParametresMonitoring), 110931u);
    EXPECT_EQ(sizeof(ParametresCaisse), 5116u);
    EXPECT_EQ(sizeof(ParametresPlaque), 573u);
    EXPECT_EQ(sizeof(ParametresControleAcces), 5072u);
    EXPECT_EQ(sizeof(ParametresTelecommande), 11117u);
    // The odd size shows up here: any alignment above 1 would pad the stride beyond 573, and an
    // array would no longer match records laid end to end.
    ParametresPlaque a[2];
    EXPECT_EQ(reinterpret_cast<uint8_t*>(&a[1]) - reinterpret_cast<uint8_t*>(&a[0]), 573);
}
