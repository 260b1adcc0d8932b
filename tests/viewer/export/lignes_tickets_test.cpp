// Ticket lines of the player film's "msr" output: point-of-sale records by kind, OMC operations
// with their first records dropped while time does not rise, and the cut of an operation text.
#include <gtest/gtest.h>

#include <cstring>

#include "viewer/export/lignes_tickets.h"

namespace {

// A ".cai" record: time, L = text length + 20, the kind at 31, the text at 32.
std::string RecordCaisse(int temps, int genre, const std::string& texte)
{
    char tete[40];
    // Widths 6 + 6 + 19 put the kind at 31 and the text at 32, provided the kind is a single
    // digit. The 20 added to the length covers the 19 blanks and the kind, so a record ends 12 + L
    // bytes from its start and the next one can follow directly.
    std::snprintf(tete, sizeof tete, "%06d%06d%19s%d", temps, static_cast<int>(texte.size()) + 20, "", genre);
    return tete + texte;
}

std::string RecordOmc(int a, int b, int32_t genre, const std::string& texte)
{
    // The size is fixed and the rest stays zero, so the text has to fit between offset 145 and the
    // end. In the expected lines a counts seconds: a = 1 comes out as 1000 ms.
    std::string r(TailleRecordOmc, '\0');
    char temps[16];
    std::snprintf(temps, sizeof temps, "%02d%06d", a, b);
    r.replace(37, 8, temps);
    std::memcpy(r.data() + 141, &genre, 4);
    r.replace(145, texte.size(), texte);
    return r;
}

TEST(LignesTickets, CaisseLinesByKind)
{
    struct Cas {
        std::string octets;
        std::string attendu;
    };
    // The offset of 1000 turns time 500 into 1500. Kinds 2 and 4 give a pair of lines, split at
    // the CR LF; without one, kind 2 puts a blank line after its text and kind 4 before it.
    const Cas cas[] = {
        {RecordCaisse(500, 1, "TITRE"), "1500;1;TITRE;\r\n"},
        {RecordCaisse(500, 3, "PAIN"), "1500;4;PAIN;\r\n"},
        {RecordCaisse(500, 2, "ARTICLE"), "1500;2;ARTICLE;\r\n1500;3;  ;\r\n"},
        {RecordCaisse(500, 2, "A\r\nB"), "1500;2;A;\r\n1500;3;B;\r\n"},
        {RecordCaisse(500, 4, "X\r\nY") + RecordCaisse(600, 4, "Z"),
         "1500;5;X;\r\n1500;6;Y;\r\n1600;5;  ;\r\n1600;5;Z;\r\n"},
    };
    for (const Cas& c : cas) {
        LignesTickets lignes;
        EXPECT_EQ(lignes.Caisse(c.octets, 1000), c.attendu) << c.attendu;
    }
}

TEST(LignesTickets, OmcDropsRecordsUntilTimeRises)
{
    // The times run 59, 58, 1, 2 seconds. Neither 59 to 58 nor 58 to 1 rises, so the first two
    // records go; 1 to 2 does, so both of those stay. Tabs come out as spaces.
    const std::string octets = RecordOmc(59, 0, 2, "A\tB") + RecordOmc(58, 0, 2, "C\tD") +
                               RecordOmc(1, 0, 2, "E\tF") + RecordOmc(2, 0, 4, "TOTAL\t9");
    std::string log;
    LignesTickets lignes;
    EXPECT_EQ(lignes.Omc(octets, 0, [&](const std::string& l) { log += l; }), "1000;1;E F;\r\n2000;13;TOTAL 9;\r\n");
    EXPECT_NE(log.find("2 frames"), std::string::npos);
    EXPECT_EQ(lignes.Omc(RecordOmc(1, 0, 0, ""), 1, [](const std::string&) {}).substr(0, 20), "61000;1; ;\r\n61000;2;")
        << "a cleared ticket, 60,000 ms per minute of film before it";
}

TEST(LignesTickets, OmcPairsCounterCycles)
{
    LignesTickets lignes;
    const auto rien = [](const std::string&) {};
    EXPECT_EQ(lignes.Omc(RecordOmc(1, 0, 3, "T\nx\ty\n"), 0, rien), "1000;3;T ;\r\n1000;4;x y;\r\n");
    // Sent to the same object as the call above: its first pair is numbered 4, where the first
    // call opened at 3.
    EXPECT_EQ(lignes.Omc(RecordOmc(1, 0, 3, "e\tf"), 0, rien), "1000;4;e f;\r\n");
}

TEST(DecoupeTicket, PairsFromLineFeedsAndTabs)
{
    // A line feed starts the next pair and a tab moves to the right-hand part, so "TITRE" fills a
    // left part alone.
    const TicketDecoupe t = DecoupeTicket("TITRE\nPAIN\t1.20\nLAIT\t0.90");
    EXPECT_EQ(t.Gauche[0], "TITRE");
    EXPECT_EQ(t.Gauche[1], "PAIN");
    EXPECT_EQ(t.Droite[1], "1.20");
    EXPECT_EQ(t.Gauche[2], "LAIT");
    EXPECT_EQ(t.Droite[2], "0.90");
    EXPECT_EQ(DecoupeTicket("seul").Gauche[0], "seul");
    // A part is cut at 200 characters rather than refused.
    EXPECT_EQ(DecoupeTicket(std::string(300, 'x')).Gauche[0].size(), 200u);
    EXPECT_EQ(DecoupeTicket(std::string(30, '\n')).Gauche[9], "") << "never more than 10 pairs";
}

} // namespace
