// The keyword table: which messages each datagram posts, in single-site and multi-site mode.
#include "diffuseur_test.h"

namespace {

using M = MessageZr8;

struct Cas {
    std::string datagramme;
    std::vector<MessageRecu> attendus;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside Cas; a failing
// case then shows its datagram instead of raw bytes.
void PrintTo(const Cas& cas, std::ostream* os)
{
    *os << '"' << cas.datagramme << '"';
}

// Al takes the message kind, then its parameter. Many parameters pack two values: the number in
// the low 16 bits, a state or second number above. DEF;5;OUI; gives 0x10005, SNS;7;2; gives 2 *
// 65536 + 7 = 131079, and 65541 keeps only its low half, 5. MVT takes a whole 32-bit value
// instead: -5 becomes 0xFFFFFFFB and a number too large stops at 0x7FFFFFFF. A field counts only
// once its closing semicolon is there, hence the empty lists for cut datagrams.
const std::vector<Cas> CasMonoSite = {
    {"MVT;12;H=010;W=020;N=001;X=001;Y=002;", {Al(1, 12)}},
    {"ALARME;MVT;12;OUI;", {Al(1, 12)}},
    {"MVT;-5;", {Al(1, 0xFFFFFFFB)}},
    {"MVT;99999999999;", {Al(1, 0x7FFFFFFF)}},
    {"MVT;" + std::string(29, '0') + "12;", {Al(1, 1)}}, // a field keeps 30 characters
    {"MVT;12", {}},
    {"MVT;", {}},
    {"DEF;5;OUI;", {Al(0, 0x10005)}},
    {"DEF;5;NON;", {Al(0, 5)}},
    {"DEF;5;oui;", {Al(0, 5)}},
    {"DEF;5;OUI", {}},
    {"DEF;65536;NON;", {Al(0, 0)}},
    {"DEF;65541;NON;", {Al(0, 5)}},
    {"ENREG;4;OUI;", {Al(8, 0x10004)}},
    {"ALEXT;9;OUI;", {Al(9, 0x10009)}},
    {"OBJ;4;1;5;6;7;8;", {Al(2, 4)}},
    {"OBJ;4", {}},
    {"SNS;7;2;10;20;30;40;3;4;", {Al(3, 131079)}},
    {"SNS;7;2", {}},
    {"ISS;7;2;", {Al(4, 131079)}},
    {"CPT;7;-1;", {Al(5, 0xFFFF0007)}},
    {"CPT;7;", {}},
    {"BIP;", {Al(10, 0)}},
    {"ECRAN;ALARME;Entree;", {Al(11, 3)}},
    // Both orders of the screen and plan alarms: the settings program composes "ALARME;<word>;".
    {"ALARME;ECRAN;Entree;", {Al(11, 3)}},
    {"ALARME;ECRAN;Inconnue;", {}},
    {"ECRAN;ALARME;Zero;", {}},
    {"ECRAN;ALARME;entree;", {}},
    {"ECRAN;", {}},
    {"PLAN;ALARME;Parking;", {Al(12, 1)}},
    {"PLAN;ALARME;Entree;", {Al(12, 2)}},
    {"PLAN;ALARME;Quai;", {}},
    {"PLANio;ALARME;PORTE-2;", {Al(13, 2)}},
    {"PLANio;ALARME;Parking;", {}},
    {"ALARME;PLAN;Parking;", {Al(12, 1)}},
    {"ALARME;PLANio;PORTE-2;", {Al(13, 2)}},
    {"WAV;sirene;", {Al(15, 0)}},
    {"CNS;porte.txt;", {Al(16, 0)}},
    {"WAV;sirene", {}},
    {"ALCAMNETIO;Entree;", {}},
    {"FINCAMNETIO;Entree;255;", {}},
    {"ZO_NUM;3;5;", {{M::DISPATCH_ZOOM_NUM, 5, 3}}},
    {"ZO_NUM;3;5", {}},
    {"RELOAD;", {{M::RELOAD, 0, 0}}},
    {"DISPLAY;", {{M::DISPLAY, 0, 0}}},
    {"NETIO;1;2;3;", {Al((1u << 16) + 14, (3u << 16) | 2)}},
    {"ARRET_DEMANDE;", {{M::ARRET_DEMANDE, 0, 0}}},
    {"PLAQUE;3;AB123CD;", {{M::NEW_PLAQUE, 0, 3}}},
    {"PLAQUE;3;AB123CD", {}},
    {"CLAVIER;1234;", {{M::NEW_CLAVIER, 0, 0}}},
    {"ZR8_MESURES;4;12.5;", {{M::NEW_MESURES, 0, 0}}},
    {"ZR8_MESURES;4", {}},
    {"ZR8_RECOFACE;x;", {{M::NEW_RECO_FACE, 0, 0}}},
    {"ZR8_RECOFACE;x", {}},
    {"OMC_VESPANE;", {}},
    {"Reload;mvt;", {}},
    // Several keywords run in the table's order, wherever they stand.
    {"ENREG;1;OUI;MVT;2;", {Al(1, 2), Al(8, 0x10001)}},
    {"ARRET_DEMANDE;RELOAD;", {{M::RELOAD, 0, 0}, {M::ARRET_DEMANDE, 0, 0}}},
    {"DISPLAY;BIP;PLAQUE;3;X;", {{M::NEW_PLAQUE, 0, 3}, Al(10, 0), {M::DISPLAY, 0, 0}}},
    {"DEF;5;OUI;MVT;5", {Al(0, 0x10005)}},
    {"WAV;sirene;CNS;porte.txt;", {Al(15, 0), Al(16, 0)}},
    // The text ends at the first NUL.
    {std::string("BIP;\0RELOAD;", 12), {Al(10, 0)}},
};

// Adding the parameter interface to the shared fixture lets the table tests and the plain TEST_F
// tests use the same Route and state.
class AiguillageMonoSite : public Aiguillage, public ::testing::WithParamInterface<Cas> {};

TEST_P(AiguillageMonoSite, PostsTheMessagesOfEveryKeywordFound)
{
    // The whole list is compared, order included, so an empty expected list proves that nothing
    // was posted.
    EXPECT_EQ(Route(GetParam().datagramme), GetParam().attendus);
}

INSTANTIATE_TEST_SUITE_P(MotsCles, AiguillageMonoSite, ::testing::ValuesIn(CasMonoSite));

// Sites: NORD at 127.0.0.2 (1000 + kind), SUD at 127.0.0.3 (2000 + kind); the cameras are NORD's.
struct CasSite {
    std::string datagramme;
    // The sender's address picks the site, and with it the offset added to the kind.
    std::string expediteur;
    std::vector<MessageRecu> attendus;
};

void PrintTo(const CasSite& cas, std::ostream* os)
{
    *os << '"' << cas.datagramme << "\" from " << cas.expediteur;
}

const std::vector<CasSite> CasMultiSites = {
    {"MVT;12;", "127.0.0.3", {Al(2001, 12)}},
    {"MVT;12;", "127.0.0.2", {Al(1001, 12)}},
    {"MVT;12;", "127.0.0.1", {}},
    {"MVT;12;", "127.0.0.30", {}},
    {"DEF;5;OUI;", "127.0.0.3", {Al(2000, 0x10005)}},
    {"ENREG;5;NON;", "127.0.0.2", {Al(1008, 5)}},
    {"ALEXT;5;OUI;", "127.0.0.2", {Al(1009, 0x10005)}},
    {"OBJ;4;1;5;", "127.0.0.3", {Al(2002, 4)}},
    {"SNS;7;2;10;", "127.0.0.3", {Al(2003, 7)}},
    {"ISS;7;2;", "127.0.0.3", {}},
    {"CPT;7;1;", "127.0.0.3", {}},
    {"ECRAN;ALARME;Entree;", "127.0.0.2", {Al(1011, 3)}},
    {"ECRAN;ALARME;Entree;", "127.0.0.1", {}},
    // The fixture's cameras all belong to NORD: named from SUD, NORD's camera is meant.
    {"ALCAMNETIO;Entree;", "127.0.0.3", {Al(1017, 3)}},
    {"FINCAMNETIO;Parking;255;", "127.0.0.2", {Al(1018, 7)}},
    {"ALCAMNETIO;Inconnue;", "127.0.0.2", {}},
    {"ALCAMNETIO;Entree;", "127.0.0.1", {}},
    {"BIP;", "127.0.0.1", {Al(10, 0)}},
    {"PLAN;ALARME;Parking;", "127.0.0.1", {Al(12, 1)}},
    {"PLANio;ALARME;PORTE-2;", "127.0.0.3", {Al(13, 2)}},
    {"WAV;sirene;", "127.0.0.1", {Al(15, 0)}},
    {"ZO_NUM;3;5;", "127.0.0.1", {{M::DISPATCH_ZOOM_NUM, 5, 3}}},
    {"RELOAD;", "127.0.0.1", {{M::RELOAD, 0, 0}}},
};

// A class of its own because the parameter type differs and GoogleTest ties each instantiation to
// a fixture name.
class AiguillageMultiSites : public Aiguillage, public ::testing::WithParamInterface<CasSite> {};

TEST_P(AiguillageMultiSites, NumbersTheKindsBySenderSite)
{
    // Set before Route, since the mode decides how the kinds are numbered.
    etat.ModeMultiSites = true;
    EXPECT_EQ(Route(GetParam().datagramme, GetParam().expediteur), GetParam().attendus);
}

INSTANTIATE_TEST_SUITE_P(MotsCles, AiguillageMultiSites, ::testing::ValuesIn(CasMultiSites));

// The order is behaviour, not layout: a datagram holding several keywords posts in this order, so
// DISPLAY;BIP;PLAQUE;3;X; posts the plate first. Adding or moving an entry must be matched here.
TEST(MotsClesDispatch, HoldTheTwentyEightKeywordsInRoutingOrder)
{
    std::vector<std::string_view> motsCles;
    for (const auto& entree : MotsClesDispatch())
        motsCles.push_back(entree.motCle);
    EXPECT_EQ(motsCles, (std::vector<std::string_view>{
                            "PLAQUE;", "CAISSE;", "STRATOR;", "OMC_VESPANE;", "CLAVIER;", "ZR8_MESURES;",
                            "ZR8_RECOFACE;", "MVT;", "ZO_NUM;", "OBJ;", "SNS;", "ISS;", "CPT;", "DEF;",
                            "ALEXT;", "ALCAMNETIO;", "FINCAMNETIO;", "BIP;", "WAV;", "CNS;", "ECRAN;",
                            "PLANio;", "PLAN;", "RELOAD;", "ARRET_DEMANDE;", "DISPLAY;", "NETIO;", "ENREG;"}));
}

TEST_F(Aiguillage, StopDatagramAsksTheLoopToEndAfterItsOtherHandlers)
{
    EXPECT_FALSE(etat.FinDemandee);
    // An ordinary datagram must leave the loop running, which shows that the stop keyword alone
    // raises the flag below.
    Route("RELOAD;");
    EXPECT_FALSE(etat.FinDemandee);
    int64_t avant = horloge.nowMs();
    // DISPLAY comes after ARRET_DEMANDE in the table and is still posted, so the stop does not cut
    // the routing short.
    EXPECT_EQ(Route("ARRET_DEMANDE;DISPLAY;"), (std::vector<MessageRecu>{{M::ARRET_DEMANDE, 0, 0}, {M::DISPLAY, 0, 0}}));
    EXPECT_TRUE(etat.FinDemandee);
    // The handling takes exactly 100 ms as the fixture's clock counts them; a wait that bypassed
    // horloge would not show here.
    EXPECT_EQ(horloge.nowMs() - avant, 100);
}

} // namespace
