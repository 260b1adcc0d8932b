// Int32 fields with a default and a range, by family, at the byte offsets of the file records.
#include <gtest/gtest.h>

#include "fixtures.h"

using namespace fixtures;

namespace {

struct Champ {
    std::size_t offset;
    int32_t defaut; // what a value below the range becomes
    int32_t maximum; // what a value above the range becomes
};

struct Valeur {
    int32_t avant, apres;
};

// Sets one field of an in-range record, runs the check, and expects that field and nothing else
// to change, and the check's result to tell whether it did.
template <class R> void verifie(std::size_t offset, const Valeur& v)
{
    SCOPED_TRACE(testing::Message() << "offset " << offset << ", value " << v.avant);
    R attendu = valide<R>();
    R r = attendu;
    fixeEntier(r, offset, v.avant);
    fixeEntier(attendu, offset, v.apres);
    EXPECT_EQ(corrige(r), v.avant != v.apres);
    EXPECT_EQ(entier(r, offset), v.apres);
    EXPECT_EQ(octetsChanges(attendu, r), std::vector<std::size_t>{});
}

template <class R> void verifiePorts(const std::vector<Champ>& champs)
{
    for (const Champ& c : champs)
        for (Valeur v : {Valeur{0, c.defaut}, Valeur{-5, c.defaut}, Valeur{70000, 65535}, Valeur{65535, 65535},
                         Valeur{65536, 65535}, Valeur{1, 1}, Valeur{554, 554}})
            verifie<R>(c.offset, v);
}

} // namespace

TEST(CorrectionsPorts, ZeroAndNegativeTakeTheDefaultAboveLimitTakes65535)
{
    verifiePorts<ParametresEnregistreur>({{4129, 21, 0},   {2743, 80, 0},   {4118, 443, 0},  {2747, 6000, 0},
                                          {2751, 6666, 0}, {2795, 6003, 0}, {2799, 70, 0},   {2803, 7001, 0},
                                          {2807, 8000, 0}, {2815, 9000, 0}, {2833, 9002, 0}, {4133, 9004, 0},
                                          {4137, 9700, 0}, {4155, 9900, 0}, {2828, 9001, 0}, {3100, 9003, 0},
                                          {4143, 9005, 0}});
    verifiePorts<ParametresCamera>({{134, 80, 0}, {138, 554, 0}, {11279, 10000, 0}});
    verifiePorts<ParametresMonitoring>({{19, 6000, 0}, {23, 6666, 0}, {27, 8001, 0}});
    verifiePorts<ParametresDestinataire>({{231, 1, 0}});
}

TEST(CorrectionsPorts, PortsWithTheirOwnRule)
{
    // Plate engine: 0 and below mean none and stay; only the top is bounded.
    for (Valeur v : {Valeur{0, 0}, Valeur{-5, -5}, Valeur{70000, 65535}, Valeur{9010, 9010}})
        verifie<ParametresEnregistreur>(4124, v);
    // I/O device HTTP port: only 0 is replaced.
    for (Valeur v : {Valeur{0, 80}, Valeur{-5, -5}, Valeur{70000, 70000}, Valeur{8080, 8080}})
        verifie<ParametresPeripherique>(22807, v);
    // Alarm transmitter I/O port: only the bottom is bounded.
    for (Valeur v : {Valeur{0, 60}, Valeur{-5, 60}, Valeur{70000, 70000}, Valeur{1, 1}})
        verifie<ParametresTransmetteur>(449, v);
}

TEST(CorrectionsDureesStockage, DaysOfRecordingsStored)
{
    // The recorder's default: 0 first becomes 30, then the range 1..90 with 7 below it.
    for (Valeur v : {Valeur{0, 30}, Valeur{-3, 7}, Valeur{91, 90}, Valeur{1, 1}, Valeur{90, 90}, Valeur{30, 30}})
        verifie<ParametresEnregistreur>(2819, v);
    // A camera's own: 1..90.
    for (Valeur v : {Valeur{0, 1}, Valeur{-3, 1}, Valeur{91, 90}, Valeur{1, 1}, Valeur{90, 90}})
        verifie<ParametresCamera>(152, v);
    // Minimum free disk space: 0..90, 10 below.
    for (Valeur v : {Valeur{-1, 10}, Valeur{95, 90}, Valeur{0, 0}, Valeur{90, 90}})
        verifie<ParametresEnregistreur>(2739, v);
}

TEST(CorrectionsReglagesBornes, OtherBoundedSettings)
{
    struct Cas {
        std::size_t offset;
        std::vector<Valeur> valeurs;
    };
    auto table = [](const std::vector<Cas>& cas, auto typeEnregistrement) {
        using R = decltype(typeEnregistrement);
        for (const Cas& c : cas)
            for (const Valeur& v : c.valeurs)
                verifie<R>(c.offset, v);
    };
    table(std::vector<Cas>{
              {79, {{0, 120}, {-1, 120}, {121, 120}, {1, 1}, {120, 120}}},                // channels
              {3094, {{99, 100000}, {0, 100000}, {100001, 100000}, {100, 100}, {5000, 5000}}}, // journal KB
              {2811, {{0, 90}, {91, 90}, {-90, 90}, {90, 90}}},                           // always 90
          },
          ParametresEnregistreur{});
    table(std::vector<Cas>{
              {9538, {{0, 1}, {-4, 1}, {1000, 1000}}},            // motion sensitivity
              {10204, {{0, 1}, {101, 100}, {100, 100}}},          // motion threshold
              {516, {{0, 1}, {7, 7}}},                            // object sliders
              {520, {{-1, 1}, {7, 7}}},
              {524, {{0, 1}, {7, 7}}},
              {10305, {{0, 1}, {500, 500}}},                      // counting
              {10425, {{0, 1}, {500, 500}}},
              {629, {{0, 1}, {21, 20}, {20, 20}}},                // tracking zoom
              {633, {{0, 1}, {61, 60}, {60, 60}}},                // tracking duration
              {144, {{0, 1}, {30, 30}}},                          // schedule alarm duration
              {148, {{0, 1}, {30, 30}}},                          // schedule alarm rate
              {11269, {{0, 20}, {-1, 20}, {1, 1}, {25, 25}}},     // fixed frame rate
          },
          ParametresCamera{});
    table(std::vector<Cas>{
              {867, {{0, 1}, {45, 45}}},                          // call duration
              {1047, {{-1, 10}, {1441, 1440}, {0, 0}, {1440, 1440}}}, // delay between alarms
              {950, {{0, 1}, {3, 3}}},                            // acknowledgement attempts
              {903, {{-1, 0}, {0, 0}, {4, 4}}},                   // repetitions
              {1051, {{0, 2}, {1, 1}}},                           // modem serial port
              {1189, {{0, 1}, {15, 15}}},                         // inhibition
          },
          ParametresTransmetteur{});
    table(std::vector<Cas>{
              {8, {{-1, 0}, {101, 100}, {0, 0}}}, // screen count
              {13, {{4, 10}, {301, 300}, {5, 5}, {300, 300}}},
          },
          ParametresMonitoring{});
    table(std::vector<Cas>{
              {352, {{1, 2}, {256, 255}, {2, 2}, {255, 255}}},    // output pulse
              {364, {{4, 5}, {3601, 3600}, {5, 5}, {3600, 3600}}}, // preset duration
          },
          ParametresDestinataire{});
}
