// Through the real program: names from the network with CR, LF, TAB or NUL in them reach the
// journal and the hand-off files with those characters shown, never as lines of their own; every
// kind that hands text off keeps every sort of byte of it; a datagram left for its form is
// journalled once, saying why.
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

// A byte of the table, as the journal and the hand-off files show it: `montre` where every
// control byte is shown, `ligne` where only the line ends are (records relayed whole).
struct Octet {
    char octet;
    std::string montre, ligne;
};

const Octet Octets[] = {
    {'\0', "\\0", "\0"s},  {'\r', "\\r", "\\r"},     {'\n', "\\n", "\\n"},     {'\t', "\\t", "\t"},
    {'\x01', "\\x01", "\x01"}, {'\x02', "\\x02", "\x02"}, {'\x1B', "\\x1B", "\x1B"}, {'\x7F', "\\x7F", "\x7F"},
    {'\x80', "\x80", "\x80"}, {'\xE9', "\xE9", "\xE9"}, {'\xFF', "\xFF", "\xFF"},
};

// A kind and where its hand-off text goes. "@" in the datagram stands for the byte; the file
// holds `avant`, the byte shown, then `apres`. "#" in the file name is the number the message
// carries for it (the plate file's index, the till line's draw).
struct Genre {
    std::string datagramme, fichier, avant, apres;
    bool lignesSeules = false; // records relayed whole show only their line ends
};

const Genre Genres[] = {
    {"OBJ;4;1;@;5;", "DONNEES/visu4.tmp", "1;", ";5;"},
    {"SNS;7;2;10;@;20;", "DONNEES/visu131079.tmp", "2;10;", ";20;"},
    {"ISS;9;1;@;4;", "DONNEES/visu65545.tmp", "1;", ";4;"},
    {"PLAQUE;3;AB@CD;", "DONNEES/plaque_#.tmp", "AB", "CD\r\n"},
    {"CAISSE;12;PAIN@VIN;", "DONNEES/caisse12_#.tmp", "12;PAIN", "VIN;\x02"},
    {"STRATOR;15;ligne@fin", "DONNEES/caisse15_#.tmp", "ligne", "fin"},
    {"WAV;son@x;", "al_info.tmp", "son", "x"},
    {"CNS;porte@.txt;", "al_info.tmp", "porte", ".txt"},
    {"CLAVIER;12@34;", "DONNEES/clavier.tmp", "CLAVIER;12", "34;\r\n", true},
    {"ZR8_MESURES;4;1@2;", "DONNEES/mesures_4.tmp", "ZR8_MESURES;4;1", "2;\r\n", true},
    {"ZR8_RECOFACE;x;@;", "DONNEES/recoface.tmp", "ZR8_RECOFACE;x;", ";\r\n", true},
};

std::string Remplace(std::string texte, char marque, const std::string& par)
{
    return texte.replace(texte.find(marque), 1, par);
}

TEST_F(TextesReseau, EveryHandOffHoldsTheWholeTextWithItsControlBytesShownAndNoJournalLine)
{
    for (const Genre& genre : Genres)
        for (const Octet& o : Octets) {
            const std::string datagramme = Remplace(genre.datagramme, '@', std::string(1, o.octet));
            const std::string cas = genre.datagramme + " with byte " + std::to_string(uint8_t(o.octet));
            std::filesystem::path fichier = Racine() / genre.fichier;
            const std::size_t lignes = Lignes(Journal());
            const auto recus = Route(datagramme);
            ASSERT_EQ(recus.size(), 1u) << cas;
            if (genre.fichier.find('#') != std::string::npos)
                fichier = Racine() / Remplace(genre.fichier, '#', std::to_string(recus[0].wParam));
            EXPECT_EQ(readFile(fichier), genre.avant + (genre.lignesSeules ? o.ligne : o.montre) + genre.apres) << cas;
            EXPECT_EQ(Lignes(Journal()), lignes) << cas << "\n" << Journal();
            std::filesystem::remove(fichier); // the files appended to start empty for the next byte
        }
}

TEST_F(TextesReseau, ADatagramLeftForItsFormIsJournalledOnceSayingWhy)
{
    struct Cas {
        std::string datagramme;
        std::vector<MessageRecu> recus;
        std::string ligne; // what its journal line says
    };
    const Cas cas[] = {
        {"CNS;porte.txt", {}, "CNS ignoré : champ sans \";\" final ; datagramme \"CNS;porte.txt\""},
        {"WAV;son\0\r\n"s, {}, "WAV ignoré : champ sans \";\" final ; datagramme \"WAV;son\\0\\r\\n\""},
        {"PLAQUE;3;AB\tCD", {}, "PLAQUE ignoré : champ sans \";\" final ; datagramme \"PLAQUE;3;AB\\tCD\""},
        {"STRATOR;15", {}, "STRATOR ignoré : champ sans \";\" final"},
        {"OBJ;4", {}, "OBJ ignoré : champ sans \";\" final"},
        {"SNS;7;2", {}, "SNS ignoré : champ sans \";\" final"},
        {"ZR8_MESURES;caf\xE9", {}, "ZR8_MESURES ignoré : champ sans \";\" final ; datagramme \"ZR8_MESURES;café\""},
        {"ECRAN;Entree;", {}, "ECRAN ignoré : \"ALARME;\" et le nom qui le suit, terminé par \";\", attendus"},
        {"OMC_VESPANE;" + std::string(20, 'x'), {}, "OMC_VESPANE ignoré : 32 octets au lieu de 959"},
        // A keyword is looked for up to the first NUL only: a sender's buffer may hold an old text behind it.
        {"\0MVT;1;"s, {}, "ignoré : aucun mot-clé connu ; datagramme \"\\0MVT;1;\""},
        {"bonjour\x01", {}, "ignoré : aucun mot-clé connu ; datagramme \"bonjour\\x01\""},
        // One keyword left, another carried out: the line tells the one left.
        {"DEF;5;OUI;MVT;5", {Al(0, 0x10005)}, "MVT ignoré : champ sans \";\" final ; datagramme \"DEF;5;OUI;MVT;5\""},
        // Two keywords left, one line; "NETIO;" inside "ALCAMNETIO;" is not a keyword of its own.
        {"ZO_NUM;ALCAMNETIO;", {}, "ZO_NUM ignoré : champ sans \";\" final ; ALCAMNETIO ignoré : champ sans"},
        // The listener takes 4 to 5,000 bytes.
        {"BIP", {}, "ignoré : 3 octets au lieu de 4 à 5000 ; datagramme \"BIP\""},
        {"BIP;" + std::string(4997, 'x'), {}, "ignoré : 5001 octets au lieu de 4 à 5000 ; datagramme \"BIP;xxx"},
        // A long datagram is quoted cut, with its length.
        {"MVT;" + std::string(100, '7'), {}, "datagramme \"MVT;" + std::string(56, '7') + "...\" (104 caractères)"},
    };
    for (const auto& c : cas) {
        const std::size_t lignes = Lignes(Journal());
        EXPECT_EQ(Route(c.datagramme), c.recus) << c.datagramme;
        const std::string journal = Journal();
        EXPECT_EQ(Lignes(journal), lignes + 1) << c.datagramme << "\n" << journal;
        EXPECT_NE(journal.find(c.ligne), std::string::npos) << c.datagramme << "\n" << journal;
        EXPECT_EQ(journal.find(" NETIO ignor"), std::string::npos) << c.datagramme << "\n" << journal;
    }
}

} // namespace
