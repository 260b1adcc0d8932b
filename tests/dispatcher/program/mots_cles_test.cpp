// Through the real program: the messages of every keyword, in single-site and multi-site mode.
#include "programme_dispatch.h"

namespace {

using namespace zr8::test;
using M = MessageZr8;

struct Cas {
    std::string datagramme;
    std::vector<MessageRecu> attendus;
    std::string depuis = "127.0.0.1";
};

std::string TicketOmc(int32_t caisse)
{
    std::string ticket = "OMC_VESPANE;" + std::string(959 - 12, 't');
    for (int i = 0; i < 4; ++i)
        ticket[56 + i] = static_cast<char>((static_cast<uint32_t>(caisse) >> (8 * i)) & 0xFF);
    return ticket;
}

TEST_F(MonoSite, EveryKeywordPostsItsMessages)
{
    const std::vector<Cas> cas = {
        {"MVT;12;H=010;W=020;N=001;X=001;Y=002;", {Al(1, 12)}},
        {"ALARME;MVT;12;OUI;", {Al(1, 12)}},
        {"DEF;5;OUI;", {Al(0, 0x10005)}},
        {"DEF;5;NON;", {Al(0, 5)}},
        {"DEF;65536;NON;", {Al(0, 0)}},
        {"ENREG;4;OUI;", {Al(8, 0x10004)}},
        {"ALEXT;9;NON;", {Al(9, 9)}},
        {"OBJ;4;1;5;6;7;8;", {Al(2, 4)}},
        {"SNS;7;2;10;20;30;40;3;4;", {Al(3, 131079)}},
        {"ISS;7;2;", {Al(4, 131079)}},
        {"CPT;7;3;", {Al(5, 0x30007)}},
        {"BIP;", {Al(10, 0)}},
        {"ECRAN;ALARME;Entree;", {Al(11, 3)}},
        {"ALARME;ECRAN;Entree;", {Al(11, 3)}},
        {"ECRAN;ALARME;Cour;", {}},
        {"PLAN;ALARME;Parking;", {Al(12, 1)}},
        {"PLAN;ALARME;Entree;", {Al(12, 2)}},
        {"PLAN;ALARME;Cour;", {}},
        {"PLANio;ALARME;PORTE-2;", {Al(13, 2)}},
        {"WAV;sirene;", {Al(15, 0)}},
        {"CNS;porte.txt;", {Al(16, 0)}},
        {"ALCAMNETIO;Entree;", {}},
        {"FINCAMNETIO;Entree;", {}},
        {"ZO_NUM;3;5;", {{M::DISPATCH_ZOOM_NUM, 5, 3}}},
        {"RELOAD;", {{M::RELOAD, 0, 0}}},
        {"NETIO;1;2;3;", {Al((1u << 16) + 14, (3u << 16) | 2)}},
        {"PLAQUE;3;AB123CD;", {{M::NEW_PLAQUE, 0, 3}}},
        {"CLAVIER;1;", {{M::NEW_CLAVIER, 0, 0}}},
        {"ZR8_MESURES;4;1;", {{M::NEW_MESURES, 0, 0}}},
        {"ZR8_RECOFACE;x;", {{M::NEW_RECO_FACE, 0, 0}}},
        {TicketOmc(0x01020304), {{M::NEW_OMC, 1, 0x01020304}}},
        {TicketOmc(5).substr(0, 958), {}},
        // Several keywords run in the table's order; a field without its ";" stops its handler.
        {"ENREG;1;OUI;MVT;2;", {Al(1, 2), Al(8, 0x10001)}},
        {"DEF;5;OUI", {}},
        {"MVT;12;DEF;5;OUI", {Al(1, 12)}},
        {"WAV;sirene;CNS;porte.txt;", {Al(15, 0), Al(16, 0)}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Route(c.datagramme), c.attendus) << c.datagramme;
}

TEST_F(MonoSite, TillRelaysAnnounceTheirDraw)
{
    for (const char* datagramme : {"CAISSE;12;PAIN;", "STRATOR;12;PAIN;"}) {
        auto recus = Route(datagramme);
        ASSERT_EQ(recus.size(), 1u) << datagramme;
        EXPECT_EQ(recus[0].message, M::NEW_CAISSES);
        EXPECT_LT(recus[0].wParam, 500000u);
        EXPECT_EQ(recus[0].lParam, 0u);
    }
}

TEST_F(MonoSite, DatagramsOfFourToFiveThousandBytesAreRoutedWhole)
{
    const std::string cinqMille = "CLAVIER;" + std::string(4992, 'x');
    EXPECT_TRUE(Route("BIP").empty());
    EXPECT_EQ(Route("BIP;"), (std::vector<MessageRecu>{Al(10, 0)}));
    EXPECT_EQ(Route(cinqMille), (std::vector<MessageRecu>{{M::NEW_CLAVIER, 0, 0}}));
    EXPECT_TRUE(Route(cinqMille + "y").empty());
    EXPECT_TRUE(Route(std::string(6000, 'x') + "RELOAD;").empty());
    EXPECT_EQ(LitDonnees("clavier.tmp"), cinqMille + "\r\n");
}

TEST_F(MonoSite, StopDatagramPostsInListOrderThenEnds)
{
    Envoie("ARRET_DEMANDE;RELOAD;");
    EXPECT_EQ(Recoit(2), (std::vector<MessageRecu>{{M::RELOAD, 0, 0}, {M::ARRET_DEMANDE, 0, 0}}));
    EXPECT_EQ(AttendFin(), 0);
}

TEST_F(MonoSite, UrgentStopOnTheBusEndsIt)
{
    EXPECT_EQ(ArreteEnUrgence(), 0);
}

// Two sites: NORD at 127.0.0.2 (its recorder gives the port), SUD at 127.0.0.3 (its port unused).
// Both have a camera "Entree": NORD's is 2, SUD's 6; only NORD has "Hall", its 5, the number of
// SUD's "S5". SUD, the last site, gives the plans: 1 {S5}, 2 {Entree}. DONNEES itself holds a
// single-site configuration on the same port.
class MultiSites : public ProgrammeDispatch {
protected:
    MultiSites()
    {
        writeFile(Donnees() / "sites_v2.ini", "1\r\n10.0.0.9\r\n6000\r\n2\r\nNORD\r\n127.0.0.2\r\n6001\r\n"
                                              "SUD\r\n127.0.0.3\r\n6002\r\n");
        DossierParametres nord, sud, seul;
        nord.enregistreurs = {RecordEnregistreur(port, {1, 2, 5})};
        nord.cameras = {RecordCamera(1, "N1"), RecordCamera(2, "Entree"), RecordCamera(5, "Hall")};
        sud.enregistreurs = {RecordEnregistreur(autrePort, {5, 6})};
        sud.cameras = {RecordCamera(5, "S5"), RecordCamera(6, "Entree")};
        sud.peripheriques = {RecordPeripherique(9, "PORTE")};
        sud.plans = {RecordPlan(1, {5}), RecordPlan(2, {6})};
        seul.enregistreurs = {RecordEnregistreur(port, {3})};
        seul.cameras = {RecordCamera(3, "Seul")};
        nord.Ecrit(Donnees() / "NORD");
        sud.Ecrit(Donnees() / "SUD");
        seul.Ecrit(Donnees());
    }
    uint16_t autrePort = PortLibre();
};

TEST_F(MultiSites, KindsAreNumberedByTheSenderSite)
{
    Lance({"MULTI"});
    const std::vector<Cas> cas = {
        {"MVT;12;", {Al(1001, 12)}, "127.0.0.2"},
        {"MVT;12;", {Al(2001, 12)}, "127.0.0.3"},
        {"MVT;12;", {}, "127.0.0.1"},
        {"DEF;5;OUI;", {Al(2000, 0x10005)}, "127.0.0.3"},
        {"OBJ;4;1;5;", {Al(2002, 4)}, "127.0.0.3"},
        {"SNS;7;2;10;", {Al(1003, 7)}, "127.0.0.2"},
        {"ISS;7;2;", {}, "127.0.0.2"},
        {"CPT;7;2;", {}, "127.0.0.2"},
        {"ECRAN;ALARME;S5;", {Al(2011, 5)}, "127.0.0.3"},
        {"ECRAN;ALARME;Seul;", {}, "127.0.0.3"},
        {"ALCAMNETIO;N1;", {Al(1017, 1)}, "127.0.0.2"},
        {"FINCAMNETIO;S5;255;", {Al(2018, 5)}, "127.0.0.3"},
        {"PLAN;ALARME;S5;", {Al(12, 1)}, "127.0.0.1"},
        {"BIP;", {Al(10, 0)}, "127.0.0.1"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Route(c.datagramme, c.depuis), c.attendus) << c.datagramme << " from " << c.depuis;
    EXPECT_FALSE(std::filesystem::exists(Donnees() / "visu4.tmp"));
    EXPECT_FALSE(std::filesystem::exists(Donnees() / "1.ban"));
}

TEST_F(MultiSites, ANameTwoSitesShareIsTheSendingSiteCamera)
{
    Lance({"MULTI"});
    const std::vector<Cas> cas = {
        {"MVT;2;", {Al(1001, 2)}, "127.0.0.2"},
        {"MVT;6;", {Al(2001, 6)}, "127.0.0.3"},
        {"ECRAN;ALARME;Entree;", {Al(1011, 2)}, "127.0.0.2"},
        {"ECRAN;ALARME;Entree;", {Al(2011, 6)}, "127.0.0.3"},
        {"ALARME;ECRAN;Entree;", {Al(1011, 2)}, "127.0.0.2"},
        {"ALCAMNETIO;Entree;", {Al(1017, 2)}, "127.0.0.2"},
        {"ALCAMNETIO;Entree;", {Al(2017, 6)}, "127.0.0.3"},
        {"FINCAMNETIO;Entree;255;", {Al(1018, 2)}, "127.0.0.2"},
        {"FINCAMNETIO;Entree;255;", {Al(2018, 6)}, "127.0.0.3"},
        // SUD's Entree is on its plan 2; NORD's is on no plan of the table, which holds SUD's.
        {"PLAN;ALARME;Entree;", {Al(12, 2)}, "127.0.0.3"},
        {"PLAN;ALARME;Entree;", {}, "127.0.0.2"},
        // A name the sending site lacks is the first camera of the table with it, under its own site.
        {"ECRAN;ALARME;S5;", {Al(2011, 5)}, "127.0.0.2"},
        {"ALCAMNETIO;N1;", {Al(1017, 1)}, "127.0.0.3"},
        {"PLAN;ALARME;S5;", {Al(12, 1)}, "127.0.0.2"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Route(c.datagramme, c.depuis), c.attendus) << c.datagramme << " from " << c.depuis;
}

// SUD names "Hall", NORD's only camera, numbered 5 like SUD's own "S5": the viewer is told NORD's
// camera 5, never SUD's; a name no site has, or a sender not listed, brings up nothing.
TEST_F(MultiSites, ANameOnlyAnotherSiteHasBringsUpThatSitesCameraNeverTheSendersOfItsNumber)
{
    Lance({"MULTI"});
    const std::vector<Cas> cas = {
        {"ECRAN;ALARME;Hall;", {Al(1011, 5)}, "127.0.0.3"},
        {"ALARME;ECRAN;Hall;", {Al(1011, 5)}, "127.0.0.3"},
        {"ALCAMNETIO;Hall;", {Al(1017, 5)}, "127.0.0.3"},
        {"FINCAMNETIO;Hall;255;", {Al(1018, 5)}, "127.0.0.3"},
        // No plan of the table (SUD's) shows Hall: no plan, rather than SUD's plan of camera 5.
        {"PLAN;ALARME;Hall;", {}, "127.0.0.3"},
        // Motion gives the number of the sender's own camera: its site is the sender's.
        {"MVT;5;", {Al(2001, 5)}, "127.0.0.3"},
        {"ECRAN;ALARME;Hall;", {Al(1011, 5)}, "127.0.0.2"},
        {"ECRAN;ALARME;Hall;", {}, "127.0.0.1"},
        {"ALCAMNETIO;Hall;", {}, "127.0.0.1"},
        {"ECRAN;ALARME;Nulle;", {}, "127.0.0.3"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Route(c.datagramme, c.depuis), c.attendus) << c.datagramme << " from " << c.depuis;
    const std::string journal = readFile(Racine() / "zr8_dis.log");
    EXPECT_NE(journal.find("\"Nulle\" introuvable"), std::string::npos) << journal;
    EXPECT_NE(journal.find("\"Hall\" introuvable"), std::string::npos) << journal;
}

TEST_F(MultiSites, OnlyTheFirstSitePortIsListenedTo)
{
    Lance({"MULTI"});
    Envoie("RELOAD;", "127.0.0.2", autrePort);
    EXPECT_EQ(Route("MVT;1;", "127.0.0.2"), (std::vector<MessageRecu>{Al(1001, 1)}));
}

TEST_F(MultiSites, MultiIsFoundBetweenOtherWordsButNotInLowerCase)
{
    struct CasMot {
        std::vector<std::string> arguments;
        MessageRecu attendu;
    };
    const CasMot cas[] = {
        {{"DEBUG", "MULTI", "X"}, Al(1001, 12)},
        {{"PREMULTIPOST"}, Al(1001, 12)},
        {{"multi"}, Al(1, 12)},
        {{}, Al(1, 12)},
    };
    for (const auto& c : cas) {
        Lance(c.arguments);
        EXPECT_EQ(Route("MVT;12;", "127.0.0.2"), std::vector<MessageRecu>{c.attendu});
        EXPECT_EQ(ArreteEnUrgence(), 0);
    }
}

} // namespace
