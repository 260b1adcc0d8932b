// The OMC tickets without widgets: the text cut into rows, the blocks filling the ticket, the
// fonts of the sections and records, the key colours, the properties file byte by byte and
// the record fields shared with the side-file reader.
#include <gtest/gtest.h>

#include "records_omc.h"
#include "libs/recordings/fichiers_annexes.h"
#include "viewer/shell/donnees/proprietes_omc.h"
#include "viewer/shell/donnees/ticket_omc.h"

using namespace omc_test;

namespace {

// Builds records and properties files as bytes, decodes them with the real readers and checks the
// ticket that results. Text goes from a record to DecoupeTexteOMC, which cuts it into left and
// right rows, then to TicketOMC, which places the rows in the header, body or footer; fonts come
// from a section's style with the record's changes on top. The ticket keeps its state from one
// block to the next, so the order of the blocks matters in its tests. Lu takes the reader's result
// without checking it, so it is meant for records of the right size.
EnregistrementOMC Lu(const Record& r)
{
    return *EnregistrementOMC::Lit(r.Octets());
}

// Most cases end with an empty row, which checks that nothing is written after the last one.
struct CasDecoupe {
    const char* nom;
    std::string texte;
    std::vector<std::pair<std::string, std::string>> lignes; // left, right of rows 0, 1...
};

TEST(DecoupeTexteOMC, EachTurnTakesAWholeLineThenASplitOne)
{
    // The first turn takes the line up to the LF and leaves its TAB inside, hence "A\tB" on the
    // left. The next turn cuts at the next TAB wherever it is, even past an LF: after L1, the rest
    // "L2\nG\tD\n" gives "L2\nG" and "D". Without a TAB ahead, lines are taken one by one.
    const CasDecoupe cas[] = {
        {"two lines each with a TAB", "A\tB\nC\tD\n", {{"A\tB", ""}, {"C", "D"}, {"", ""}}},
        {"no LF", "SEUL", {{"SEUL", ""}, {"", ""}}},
        {"no LF, a TAB", "G\tD", {{"G", "D"}, {"", ""}}},
        {"last part without LF after a TAB", "L1\nG\tD", {{"L1", ""}, {"G", "D"}, {"", ""}}},
        {"the TAB of a later line", "L1\nL2\nG\tD\n", {{"L1", ""}, {"L2\nG", "D"}, {"", ""}}},
        {"three plain lines", "A\nB\nC\n", {{"A", ""}, {"B", ""}, {"C", ""}, {"", ""}}},
        {"empty", "", {{"", ""}}},
    };
    for (const CasDecoupe& c : cas) {
        const TexteDecoupeOMC t = DecoupeTexteOMC(c.texte);
        for (std::size_t j = 0; j < c.lignes.size(); ++j) {
            EXPECT_EQ(t.Gauche[j], c.lignes[j].first) << c.nom << " row " << j;
            EXPECT_EQ(t.Droite[j], c.lignes[j].second) << c.nom << " row " << j;
        }
    }
}

TEST(DecoupeTexteOMC, SixtyRowsOfTwoHundredCharactersAtMost)
{
    std::string texte;
    // Seventy lines are ten too many: L59 lands in the last row and L60 to L69 are dropped.
    for (int i = 0; i < 70; ++i)
        texte += "L" + std::to_string(i) + "\n";
    const TexteDecoupeOMC t = DecoupeTexteOMC(texte);
    EXPECT_EQ(t.Gauche[59], "L59");
    // Left and right are each cut at 200 characters, so a long left part does not eat into the
    // right one.
    const TexteDecoupeOMC longue = DecoupeTexteOMC(std::string(300, 'x') + "\t" + std::string(300, 'y'));
    EXPECT_EQ(longue.Gauche[0], std::string(200, 'x'));
    EXPECT_EQ(longue.Droite[0], std::string(200, 'y'));
}

class Ticket : public ::testing::Test {
protected:
    // Goes through the bytes and back, so the ticket gets a record as the reader delivers it.
    void Bloc(int32_t genre, const std::string& texte)
    {
        Record r;
        r.genre = genre;
        r.texte = texte;
        ticket.Applique(Lu(r), proprietes);
    }
    // Joins each row as left|right, so an empty row reads "|" and both columns are compared at
    // once.
    std::vector<std::string> Corps(int n)
    {
        std::vector<std::string> lignes;
        for (int i = 0; i < n; ++i)
            lignes.push_back(ticket.Gauche[i].Texte + "|" + ticket.Droite[i].Texte);
        return lignes;
    }

    TicketOMC ticket;
    ProprietesTicketOMC proprietes = ProprietesTicketOMC::Defaut(0, 0, 489, 330);
};

TEST_F(Ticket, HeaderAndFooterFillTheirFourLabels)
{
    Bloc(BlocEntete, "MAGASIN\tN 12\nCaisse 3\t10:42\n");
    Bloc(BlocPied, "TOTAL\nMerci\tA bientot");
    // The first line is taken whole, so its TAB stays in the left label and the right one is
    // empty. The second line is the one that is split.
    EXPECT_EQ(ticket.Entete[Place1G].Texte, "MAGASIN\tN 12");
    EXPECT_EQ(ticket.Entete[Place1D].Texte, "");
    EXPECT_EQ(ticket.Entete[Place2G].Texte, "Caisse 3");
    EXPECT_EQ(ticket.Entete[Place2D].Texte, "10:42");
    EXPECT_EQ(ticket.Pied[Place1G].Texte, "TOTAL");
    EXPECT_EQ(ticket.Pied[Place2D].Texte, "A bientot");
    // The count covers body rows only; header and footer leave it at 0.
    EXPECT_EQ(ticket.NombreLignes, 0);
}

TEST_F(Ticket, BodyBlocksAddUpUntilAClear)
{
    Bloc(BlocCorps, "A\nB\tb\nC\n");
    EXPECT_EQ(ticket.NombreLignes, 3);
    Bloc(BlocCorps, "D\nE\te\nF\n");
    EXPECT_EQ(ticket.NombreLignes, 6);
    // Asks for one row more than was filled, to see that the second block stopped at row 5.
    EXPECT_EQ(Corps(7), (std::vector<std::string>{"A|", "B|b", "C|", "D|", "E|e", "F|", "|"}));
    EXPECT_TRUE(ticket.Droite[4].Visible);
    EXPECT_FALSE(ticket.Droite[3].Visible) << "an empty part stays hidden";
    EXPECT_FALSE(ticket.Gauche[6].Visible);

    // Blocks of these two kinds must neither add a row nor write text into the next free one.
    for (int genre : {1, 7}) {
        Bloc(genre, "RIEN\n");
        EXPECT_EQ(ticket.NombreLignes, 6) << genre;
        EXPECT_EQ(ticket.Gauche[6].Texte, "") << genre;
    }

    Bloc(BlocEfface, "");
    EXPECT_EQ(ticket.NombreLignes, 0);
    EXPECT_FALSE(ticket.Gauche[0].Visible);
    EXPECT_EQ(ticket.Gauche[0].Texte, "");
    Bloc(BlocCorps, "X\n");
    EXPECT_EQ(Corps(2), (std::vector<std::string>{"X|", "|"})) << "back at row 0";
}

TEST_F(Ticket, ARowEmptyInBothColumnsIsShownButNotCounted)
{
    Bloc(BlocCorps, "A\n\nB\n");
    // The text fills rows 0, 1 and 2, but the empty row 1 is not counted. As the count is also the
    // row where the next block starts, C goes to row 2 and replaces B.
    EXPECT_EQ(ticket.NombreLignes, 2);
    EXPECT_EQ(ticket.Gauche[2].Texte, "B");
    Bloc(BlocCorps, "C\n");
    EXPECT_EQ(Corps(3), (std::vector<std::string>{"A|", "|", "C|"})) << "the next block starts on the third row";
}

TEST_F(Ticket, BlocksBeyondSixtyRowsChangeNothing)
{
    std::string soixante;
    for (int i = 0; i < 70; ++i)
        soixante += "R" + std::to_string(i) + "\n";
    Bloc(BlocCorps, soixante);
    // The count stops at 60, which is past the last row, so a further block has nowhere to go and
    // R59 stays.
    EXPECT_EQ(ticket.NombreLignes, 60);
    EXPECT_EQ(ticket.Gauche[59].Texte, "R59");
    Bloc(BlocCorps, "APRES\n");
    EXPECT_EQ(ticket.NombreLignes, 60);
    EXPECT_EQ(ticket.Gauche[59].Texte, "R59");
}

TEST(AppliqueStyleSection, SectionThenRecordStylesSizeAndColour)
{
    StyleSectionOMC section{0x0000FF, "Courier New", 12, true, false, true, false, 0};
    Record r;
    // A default record changes nothing, so the font is the section's own.
    PoliceOMC p = AppliqueStyleSection(section, Lu(r));
    EXPECT_EQ(p, (PoliceOMC{0x0000FF, "Courier New", 12, true, false, true, false}));

    // The length is given because the string contains NUL bytes. A byte other than 0 turns its
    // style on, 5 as well as 1, while a 0 leaves the section's style alone.
    r.styles = std::string("\0\1\0\5", 4);
    r.delta = 2;
    p = AppliqueStyleSection(section, Lu(r));
    EXPECT_EQ(p, (PoliceOMC{0x0000FF, "Courier New", 14, true, true, true, true})) << "the record only adds";

    // The record's colour replaces the section's once force is set.
    r.force = true;
    r.couleur = 0x00FF00;
    EXPECT_EQ(AppliqueStyleSection(section, Lu(r)).Couleur, 0x00FF00);

    // The size is kept between 1 and 100. From 12, the two huge changes end on the bounds, and -11
    // gives exactly 1.
    for (auto [delta, taille] : {std::pair{2'000'000'000, 100}, std::pair{-2'000'000'000, 1}, std::pair{-11, 1}}) {
        r.delta = delta;
        EXPECT_EQ(AppliqueStyleSection(section, Lu(r)).Taille, taille) << delta;
    }
    section.Gras = false;
    r.styles = SansStyle;
    EXPECT_FALSE(AppliqueStyleSection(section, Lu(r)).Gras) << "a flag the section clears is removed";
}

TEST(CouleurCle, WholeTable)
{
    // No key in the table equals its own colour. The last row shows the rule for colours without a
    // fixed key: 0x000FFE still gets plus one, while 0x000FFF and above get minus one.
    const std::pair<int32_t, int32_t> table[] = {
        {0x000000, 0x800001}, {0x000080, 0x800001}, {0x008000, 0x800001}, {0x008080, 0x800001},
        {0x800080, 0x800001}, {0x808000, 0x800001}, {0xFF0000, 0x800001}, {0x0000FF, 0x00007F},
        {0xFF00FF, 0x00007F}, {0x00FF00, 0xFFFFFE}, {0x00FFFF, 0xFFFFFE}, {0xC0C0C0, 0xFFFFFE},
        {0x800000, 0x000001}, {0x808080, 0xA4A09F}, {0xA4A0A0, 0x80807F}, {0xC0DCC0, 0xF0CAA5},
        {0xF0CAA6, 0xC0DCBF}, {0xF0FBFF, 0x00FFFE}, {0xFFFFFF, 0x00FFFE}, {0xFFFF00, 0xFEFFFF},
        {0x000123, 0x000124}, {0x123456, 0x123455}, {0x000FFE, 0x000FFF}, {0x000FFF, 0x000FFE},
    };
    for (auto [c, cle] : table)
        EXPECT_EQ(CouleurCle(c), cle) << std::hex << c;
}

TEST(ProprietesTicketOMC, ReadsAndWritesTheFileByteForByte)
{
    // The geometry is in the order left, top, height, width, so 300 is the height and 250 the
    // width. FixeGeometrie below takes the same order.
    const std::string octets =
        Proprietes(10, 20, 300, 250, 200, Section(0x0000FF, "Arial", 14, std::string("\1\0\0\0", 4), 0x112233),
                   Section(0xFFFFFF, "Courier New", 9, std::string("\0\1\1\0", 4), 0x445566),
                   Section(0, "Tahoma", 10, std::string("\0\0\0\1", 4), 0xFF0000), 5, 2);
    const auto p = ProprietesTicketOMC::Lit(octets);
    ASSERT_TRUE(p);
    EXPECT_EQ(std::vector<int32_t>({p->Gauche(), p->Haut(), p->Hauteur(), p->Largeur(), p->Opacite(),
                                    p->TempsAffichage(), p->ModeAffichage()}),
              std::vector<int32_t>({10, 20, 300, 250, 200, 5, 2}));
    EXPECT_EQ(p->Section(SectionEntete), (StyleSectionOMC{0x0000FF, "Arial", 14, true, false, false, false, 0x112233}));
    EXPECT_EQ(p->Section(SectionCorps),
              (StyleSectionOMC{0xFFFFFF, "Courier New", 9, false, true, true, false, 0x445566}));
    // Only the fourth style byte of this section is set, and it is the strike-out.
    EXPECT_TRUE(p->Section(SectionPied).Barre);

    // Starts from an empty object and goes through the setters, so equal bytes also mean that the
    // space after each font name is filled the same way.
    ProprietesTicketOMC copie;
    copie.FixeGeometrie(10, 20, 300, 250);
    copie.FixeOpacite(200);
    for (int s = SectionEntete; s <= SectionPied; ++s)
        copie.FixeSection(s, p->Section(s));
    copie.FixeTempsAffichage(5);
    copie.FixeModeAffichage(2);
    EXPECT_EQ(copie.Octets(), octets);

    // The size must be exact: a file cut short is refused, and so is one with a single byte too
    // many.
    EXPECT_FALSE(ProprietesTicketOMC::Lit(octets.substr(0, 878)));
    EXPECT_FALSE(ProprietesTicketOMC::Lit(octets + '\0'));
    EXPECT_EQ(ProprietesTicketOMC::Defaut(1, 2, 3, 4).Octets(),
              Proprietes(1, 2, 3, 4, 50, SectionDefaut(), SectionDefaut(), SectionDefaut(), 3, 1));

    StyleSectionOMC longue;
    // The name is cut to 100 characters. The footer follows the body in the file, so an overrun
    // would show there.
    longue.NomPolice = std::string(150, 'n');
    copie.FixeSection(SectionCorps, longue);
    EXPECT_EQ(copie.Section(SectionCorps).NomPolice, std::string(100, 'n')) << "100 characters and the NUL";
    EXPECT_EQ(copie.Section(SectionPied), p->Section(SectionPied)) << "the next section is untouched";
}

TEST(EnregistrementOMC, FieldsAndATextWithoutItsNul)
{
    // The values are minute, second, milliseconds, code and kind, then the text; BlocCorps reads
    // back as 3 below.
    Record r{12, 34, 567, 9, BlocCorps, "LIGNE\tDROITE\n"};
    r.delta = -3;
    r.force = true;
    r.couleur = 0x0000FF;
    const EnregistrementOMC e = Lu(r);
    EXPECT_EQ(std::vector<int32_t>({e.Minute(), e.Seconde(), e.Millisecondes(), e.Code(), e.Genre(), e.DeltaTaille(),
                                    e.Couleur()}),
              std::vector<int32_t>({12, 34, 567, 9, 3, -3, 0x0000FF}));
    EXPECT_EQ(e.Texte(), "LIGNE\tDROITE\n");
    EXPECT_EQ(e.Identifiant(), "TK0001");
    EXPECT_TRUE(e.ForceCouleur());

    // 801 characters fill the text field and leave no room for a NUL. The style bytes after it are
    // not 0, so a reader that went on would add them to the text.
    r.texte = std::string(801, 'z');
    r.styles = "\1\1\1\1";
    EXPECT_EQ(Lu(r).Texte(), std::string(801, 'z')) << "ends where the style bytes start";
    EXPECT_FALSE(EnregistrementOMC::Lit(r.Octets().substr(0, 958)));

    const auto records = LitOmc(r.Octets() + Record{}.Octets() + std::string(100, 'x'));
    ASSERT_EQ(records.size(), 2u) << "the short tail is left out";
    EXPECT_EQ(records[0].texte, std::string(801, 'z')) << "the side-file reader shares the record";
    // The side-file reader puts the milliseconds in b.
    EXPECT_EQ(records[0].b, 567);
}

} // namespace
