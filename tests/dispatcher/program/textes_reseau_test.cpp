// Through the real program: names from the network with CR, LF, TAB or NUL in them reach the
// journal and the hand-off files with those characters shown, never as lines of their own.
#include <algorithm>

#include "programme_dispatch.h"

namespace {

using zr8::test::readFile;
using namespace std::string_literals;

class TextesReseau : public MonoSite {
protected:
    std::string Journal() const { return readFile(Racine() / "zr8_dis.log"); }
    static std::size_t Lignes(const std::string& texte) { return std::count(texte.begin(), texte.end(), '\n'); }
};

TEST_F(TextesReseau, AnUnknownNameAddsOneJournalLineWithItsControlCharactersShown)
{
    struct Cas {
        std::string datagramme;
        std::size_t lignes; // lines the datagram adds to the journal
        std::string montre; // what the line shows of the name
    };
    const Cas cas[] = {
        {"ECRAN;ALARME;Faux\r\n17/12 12:00 ARRET;", 1, "\"Faux\\r\\n17/12 12:00 ARRET\" introuvable"},
        {"ALARME;PLANio;Porte\n-2;", 1, "\"Porte\\n-2\" introuvable"},
        {"PLAN;ALARME;Tab\tNom\r;", 1, "\"Tab\\tNom\\r\" introuvable"},
        // Two alarms that both miss the name still make one line.
        {"ECRAN;PLAN;ALARME;Deux\nfois;", 1, "\"Deux\\nfois\" introuvable ; PLAN"},
        // A name that holds a NUL is no camera's: journalled with the NUL shown.
        {"ECRAN;ALARME;Nul\0le;"s, 1, "\"Nul\\0le\" introuvable"},
        {"PLAN;ALARME;\0;X\0Y;"s, 1, "PLAN : caméra d'un plan \"\\0\" introuvable"},
        // A name longer than the journal keeps shows that it was cut, and its length.
        {"ECRAN;ALARME;" + std::string(300, 'N') + ";", 1, "\"" + std::string(30, 'N') + "...\" (300 caractères) introuvable"},
    };
    for (const auto& c : cas) {
        const std::size_t avant = Lignes(Journal());
        EXPECT_EQ(Route(c.datagramme), std::vector<MessageRecu>{}) << c.datagramme;
        const std::string journal = Journal();
        EXPECT_EQ(Lignes(journal), avant + c.lignes) << c.datagramme << "\n" << journal;
        EXPECT_NE(journal.find(c.montre), std::string::npos) << c.datagramme << "\n" << journal;
    }
}

TEST_F(TextesReseau, NamesInHandOffFilesShowTheirControlCharacters)
{
    EXPECT_EQ(Route("WAV;son\r\nx\t;"), (std::vector<MessageRecu>{Al(15, 0)}));
    EXPECT_EQ(readFile(Racine() / "al_info.tmp"), "son\\r\\nx\\t");
    Route("PLAQUE;3;AB\r\n12\tCD;");
    EXPECT_EQ(LitDonnees("plaque_0.tmp"), "AB\\r\\n12\\tCD\r\n");
    // A relayed datagram stays one line of its file, the rest of its bytes as received.
    Route("CLAVIER;1;\r\nCLAVIER;2;\t\0x"s);
    Route("ZR8_MESURES;4;1\n2;");
    EXPECT_EQ(LitDonnees("clavier.tmp"), "CLAVIER;1;\\r\\nCLAVIER;2;\t\0x\r\n"s);
    EXPECT_EQ(LitDonnees("mesures_4.tmp"), "ZR8_MESURES;4;1\\n2;\r\n");
}

TEST_F(TextesReseau, TheViewersEventAndTillFilesHoldOnlyVisibleText)
{
    Route("OBJ;4;1;\r\n5;\x01;\x7F;");
    EXPECT_EQ(LitDonnees("visu4.tmp"), "1;\\r\\n5;\\x01;\\x7F;");
    Route("SNS;7;2;\t10;\n20;");
    EXPECT_EQ(LitDonnees("visu131079.tmp"), "2;\\t10;\\n20;");
    // A till line cannot forge the separator of the lines after it, nor a line end.
    struct Cas {
        std::string datagramme, prefixe, contenu;
    };
    const Cas cas[] = {
        {"CAISSE;12;PAIN\x02VIN;\r\n", "caisse12_", "12;PAIN\\x02VIN;\\r\\n\x02"},
        {"STRATOR;15;ligne\x02\nde ticket", "caisse15_", "ligne\\x02\\nde ticket"},
    };
    for (const auto& c : cas) {
        auto recus = Route(c.datagramme);
        ASSERT_EQ(recus.size(), 1u) << c.datagramme;
        EXPECT_EQ(LitDonnees(c.prefixe + std::to_string(recus[0].wParam) + ".tmp"), c.contenu) << c.datagramme;
    }
}

} // namespace
