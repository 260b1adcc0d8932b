// The ticket windows' logic without widgets: the "leo.ini" codes, kind-0 and kind-2 tickets
// parsed into the two sets of a window, the hand-off and position files.
#include <gtest/gtest.h>

#include <sstream>

#include "support/temp_folder.h"
#include "viewer/shell/donnees/codes_leo.h"
#include "viewer/shell/donnees/fichiers_tickets.h"
#include "viewer/shell/donnees/ticket_caisse.h"

namespace fs = std::filesystem;

namespace {

// Default text colour handed to the code lookups. It equals none of the letter colours used here,
// so a style that takes it can be told apart. Colours hold red in the low byte: Rouge is 0x0000FF,
// yellow 0x00FFFF.
constexpr int32_t Police = 0x123456;
constexpr int32_t Rouge = 0x0000FF;

// One kind-0 record of register `caisse` and its separator; the text's last character is the
// one the layout drops.
std::string Leo(int caisse, const char* code, int type, const std::string& texte)
{
    // The header takes 20 characters for a one-digit type: six digits of register, nine blanks,
    // the code cut or padded to four, then the type. The text therefore starts at offset 20.
    char entete[32];
    std::snprintf(entete, sizeof entete, "%06d%9s%-4.4s%d", caisse, "", code, type);
    return entete + texte + ";" + SeparateurTicket;
}

CodesLeo Codes(const std::string& lignes)
{
    // The heading row has its first TAB at 4, just like a valid row, yet it must not become an
    // entry; the counts in the tests below depend on that.
    std::istringstream texte("code\tcouleur\tgras\tbarre\tannule\tmoins\n" + lignes);
    return LitCodesLeo(texte);
}

// A table with a plain code, a styled one, a cancelling one and a minus one.
const CodesLeo& TableTest()
{
    // Static, so the returned reference stays valid for the whole run. The last row ends with CR
    // LF right after its OUI, so the reader must still see OUI with a CR behind it.
    static const CodesLeo table = Codes("NORM\t\t\t\t\tNON\n"
                                        "GRAS\tV\tOUI\tOUI\tNON\tNON\n"
                                        "ANNU\tJ\tNON\tNON\tOUI\tNON\n"
                                        "MOIN\tB\tNON\tNON\tNON\tOUI\r\n");
    return table;
}

std::vector<std::string> TextesVisibles(const JeuTicket& jeu)
{
    // Hidden labels are left out, so an index in the result can differ from the index in Lignes.
    std::vector<std::string> textes;
    for (const auto& l : jeu.Lignes)
        if (l.Visible)
            textes.push_back(l.Texte);
    return textes;
}

TEST(CodesLeo, ColourLettersAndFlagsComeFromTheirFields)
{
    // Codes and colour letters are mixed in case on purpose: "j002" is found as "J002", "R003" as
    // "r003", and "j" gives the same yellow as "J" would. B takes the default colour, and an
    // unknown letter such as Q gives 0.
    const CodesLeo table = Codes("B001\tB\tOUI\tNON\tNON\tNON\n"
                                 "j002\tj\tNON\tOUI\tNON\tNON\n"
                                 "R003\tR\tNON\tNON\tOUI\tNON\n"
                                 "V004\tv\tNON\tNON\tNON\tOUI\n"
                                 "X005\tQ\tOUI\tOUI\tOUI\tOUI\n"
                                 "LONG5\tR\tOUI\tNON\tNON\tNON\n" // first TAB at 5: not taken
                                 "ABC\tR\tOUI\n"                  // first TAB at 3: not taken
                                 "S006\tR\tOUI\n");               // no TAB after bold: the line ends
    // Eight rows go in and six are kept: the code must be exactly four characters, so LONG5 and
    // ABC drop out.
    ASSERT_EQ(table.Codes.size(), 6u);
    struct Cas {
        const char* code;
        StyleLeo attendu;
    } cas[] = {
        {"B001", {Police, true, false, false, false}},   {"J002", {0x00FFFF, false, true, false, false}},
        {"r003", {Rouge, false, false, true, false}},    {"V004", {0x008000, false, false, false, true}},
        {"X005", {0, true, true, true, true}},           {"S006", {Rouge, false, false, false, false}},
    };
    for (const Cas& c : cas) {
        StyleLeo s;
        ASSERT_TRUE(ChercheCodeLeo(table, c.code, Police, s)) << c.code;
        EXPECT_EQ(s.Couleur, c.attendu.Couleur) << c.code;
        EXPECT_EQ(s.Gras, c.attendu.Gras) << c.code;
        EXPECT_EQ(s.Barre, c.attendu.Barre) << c.code;
        EXPECT_EQ(s.Annule, c.attendu.Annule) << c.code;
        EXPECT_EQ(s.MoinsUn, c.attendu.MoinsUn) << c.code;
    }
    // Every member starts set, so the checks below prove that a failed lookup clears the style
    // rather than leaving the caller's values.
    StyleLeo s{Rouge, true, true, true, true};
    EXPECT_FALSE(ChercheCodeLeo(table, "LONG", Police, s));
    EXPECT_EQ(s.Couleur, 0);
    EXPECT_FALSE(s.Gras || s.Barre || s.Annule || s.MoinsUn);
}

TEST(CodesLeo, TheTableHoldsFiveHundredEntriesAndAMissingFileNone)
{
    std::string lignes;
    // Codes 1000 to 1509 are all valid and distinct, so only the limit on the table can bring 510
    // rows down to 500.
    for (int i = 0; i < 510; ++i)
        lignes += std::to_string(1000 + i) + "\tR\tOUI\n";
    EXPECT_EQ(Codes(lignes).Codes.size(), 500u);
    EXPECT_TRUE(LitFichierCodesLeo("/nonexistent/leo.ini").Codes.empty());
}

TEST(TicketGenre0, EachTypeReachesItsControlAndOtherRecordsAreLeftOut)
{
    TicketCaisse t(TableTest(), Police);
    // Types 1 to 4 are the title, first memo, second memo and body. The ten-character record is
    // shorter than a header. The last one is cut to 28 characters, 20 of header and 8 of text,
    // which removes its ";" and its separator.
    const std::string texte = Leo(3, "NORM", 1, "CAISSE 3") + Leo(3, "NORM", 2, "Client") +
                              Leo(3, "NORM", 3, "Vendeur") + Leo(3, "NORM", 4, "PAIN\r\nLAIT\r\n") +
                              Leo(4, "NORM", 1, "AUTRE CAISSE") + std::string("0000031234") + SeparateurTicket +
                              Leo(3, "NORM", 9, "RIEN") + Leo(3, "NORM", 1, "SANS FIN").substr(0, 28);
    t.AfficheGenre0(false, 3, texte);
    const JeuTicket& jeu = t.Jeu(false);
    EXPECT_EQ(jeu.Titre, "CAISSE 3") << "another register, a type 9 and an unended record change nothing";
    EXPECT_EQ(jeu.Memo1.Texte, "Client");
    EXPECT_EQ(jeu.Memo2.Texte, "Vendeur");
    EXPECT_EQ(TextesVisibles(jeu), (std::vector<std::string>{"PAIN", "LAIT", "Client", "Vendeur"}))
        << "the memos of a known code follow the body";
    EXPECT_TRUE(TextesVisibles(t.Jeu(true)).empty()) << "the playback set is untouched";
    EXPECT_TRUE(t.Jeu(true).Titre.empty());

    // A record too short for its text is skipped; the records after it still count.
    TicketCaisse court(TableTest(), Police);
    // Six digits and 14 blanks make exactly the 20-character header with no text behind it, the
    // longest record that is still too short.
    court.AfficheGenre0(true, 3, std::string("000003") + std::string(14, ' ') + SeparateurTicket +
                                     Leo(3, "NORM", 1, "APRES"));
    EXPECT_EQ(court.Jeu(true).Titre, "APRES");
}

TEST(TicketGenre0, ACarriageReturnEndingTheBodyEndsIt)
{
    TicketCaisse t(TableTest(), Police);
    t.AfficheLignesTicket(false, "NORM", "PAIN\rLAIT"); // a last line without CR is not shown
    EXPECT_EQ(TextesVisibles(t.Jeu(false)), std::vector<std::string>{"PAIN"});
    // CR is what completes a line, and the LF after it is optional. Here LAIT counts although the
    // text stops at its CR.
    t.AfficheLignesTicket(false, "NORM", "PAIN\r\nLAIT\r");
    EXPECT_EQ(TextesVisibles(t.Jeu(false)), (std::vector<std::string>{"PAIN", "LAIT"}));
    // The same rule through a whole record: the layout drops the ";" alone. Dropping one character
    // more would take the CR, and SEUL would not be shown.
    t.AfficheGenre0(false, 3, Leo(3, "NORM", 4, "SEUL\r"));
    EXPECT_EQ(TextesVisibles(t.Jeu(false)), std::vector<std::string>{"SEUL"});
}

TEST(TicketGenre0, CodesStyleTheLinesAndTheSecondMemo)
{
    TicketCaisse t(TableTest(), Police);
    // The memo arrives before the body, so the body's code can act on it. GRAS carries V, bold and
    // strike-out, which style the body line but not the memo.
    t.AfficheGenre0(false, 1, Leo(1, "NORM", 3, "Remise") + Leo(1, "GRAS", 4, "PAIN\r\n"));
    const JeuTicket& jeu = t.Jeu(false);
    EXPECT_EQ(jeu.Lignes[0].Style, (StyleTexte{0x008000, true, true}));
    EXPECT_EQ(jeu.Memo2.Style, StyleTexte{}) << "a code without cancel leaves the memo";

    // No memo record is sent this time: the cancel code restyles the memo left by the previous
    // call.
    t.AfficheGenre0(false, 1, Leo(1, "ANNU", 4, "ANNULE\r\n"));
    EXPECT_EQ(jeu.Lignes[0].Style, (StyleTexte{0x00FFFF, false, false}));
    EXPECT_EQ(jeu.Memo2.Style, (StyleTexte{Rouge, true, true})) << "cancelled";

    // The two body lines each put "-1 " in front of the memo text, which is why Remise ends up
    // with two of them.
    t.AfficheGenre0(false, 1, Leo(1, "MOIN", 4, "A\r\nB\r\n"));
    EXPECT_EQ(jeu.Memo2.Texte, "-1 -1 Remise") << "once per body line";
    EXPECT_EQ(jeu.Lignes[1].Style.Couleur, Police);
}

// Memo lines received without a body are held in Attente across calls, at most ten of them, and
// are added after a later body. A body with text empties the store; one made of blank lines shows
// the memo lines but keeps them stored.
TEST(TicketGenre0, MemoLinesWaitForTheNextBodyWithText)
{
    TicketCaisse t(TableTest(), Police);
    std::string onze;
    for (int i = 1; i <= 11; ++i)
        onze.append("M").append(std::to_string(i)).append("\r\n");
    t.AfficheGenre0(true, 2, Leo(2, "GRAS", 2, onze));
    ASSERT_EQ(t.Attente().Nombre, 10) << "eleven memo lines keep 10";
    EXPECT_EQ(t.Jeu(true).Memo1.Style, (StyleTexte{0x008000, true, true}));

    t.AfficheGenre0(true, 2, Leo(2, "NORM", 4, "\r\n\r\n"));
    EXPECT_EQ(t.Attente().Nombre, 10) << "an all-empty body keeps them";
    // The two blank body lines occupy labels 0 and 1, so the first waiting line lands on label 2.
    EXPECT_EQ(t.Jeu(true).Lignes[2].Texte, "M1");

    std::string quarante;
    for (int i = 1; i <= 40; ++i)
        quarante.append("L").append(std::to_string(i)).append("\r\n");
    // The 40 lines overrun the 38 labels, so L39 and L40 are dropped, and the ten waiting lines
    // are given up without having been shown again.
    t.AfficheGenre0(true, 2, Leo(2, "NORM", 4, quarante));
    const auto textes = TextesVisibles(t.Jeu(true));
    ASSERT_EQ(textes.size(), 38u);
    EXPECT_EQ(textes.back(), "L38") << "the pending lines find no label left";
    EXPECT_EQ(t.Attente().Nombre, 0) << "a body with text uses them up";

    // The cancel code comes with the memo and the body's own code does not cancel, so the red
    // style can come only from the mark kept in Attente. Applying it clears the mark.
    t.AfficheGenre0(true, 2, Leo(2, "ANNU", 3, "Vendeur") + Leo(2, "NORM", 4, "X\r\n"));
    EXPECT_EQ(t.Jeu(true).Lignes[1].Texte, "Vendeur") << "the memo's line follows the body";
    EXPECT_EQ(t.Jeu(true).Memo2.Style, (StyleTexte{Rouge, true, true})) << "the pending cancel mark";
    EXPECT_FALSE(t.Attente().Annule);
}

TEST(TicketGenre2, FieldsBodyAndTicketsInTurn)
{
    // Builds a ticket: six digits of zero, six digits giving the body's length N in bytes, then
    // the body. The 13 bytes hold both numbers and the terminator as long as N stays below a
    // million.
    const auto ticket = [](const std::string& corps) {
        char entete[13];
        std::snprintf(entete, sizeof entete, "%06d%06d", 0, static_cast<int>(corps.size()));
        return entete + corps;
    };
    TicketCaisse t(TableTest(), Police);
    // The first three ";" close the title and the two memos, and the fourth closes the body. The
    // blank line keeps its own label, hidden, so LAIT sits at index 2.
    t.AfficheGenre2(false, ticket("CAISSE 5;Client;Vendeur;PAIN\r\n\r\nLAIT\r\nSTRATOR v2\r\nAPRES\r\n;"));
    const JeuTicket& jeu = t.Jeu(false);
    EXPECT_EQ(jeu.Titre, "CAISSE 5");
    EXPECT_EQ(jeu.Memo1.Texte, "Client");
    EXPECT_EQ(jeu.Memo2.Texte, "Vendeur");
    EXPECT_EQ(TextesVisibles(jeu), (std::vector<std::string>{"PAIN", "LAIT"})) << "STRATOR ends the body";
    EXPECT_FALSE(jeu.Lignes[1].Visible) << "an empty line is hidden";

    // A part counts only once its ";" is found: NOUVEAU has one and replaces the title, while SEUL
    // MEMO has none and the old memo stays.
    t.AfficheGenre2(false, ticket("NOUVEAU;SEUL MEMO"));
    EXPECT_EQ(jeu.Titre, "NOUVEAU");
    EXPECT_EQ(jeu.Memo1.Texte, "Client") << "a missing ';' leaves the later parts";
    EXPECT_EQ(TextesVisibles(jeu).size(), 2u);

    t.AfficheGenre2(false, "000000000000;;;;;;;;;;;;;;;;");
    EXPECT_EQ(jeu.Titre, "NOUVEAU") << "N of 0 shows nothing";

    t.AfficheGenre2(true, ticket("UN;a;b;X\r\n;") + ticket("DEUX;c;d;Y\r\nZ\r\n;"));
    EXPECT_EQ(t.Jeu(true).Titre, "DEUX") << "two tickets in one file, the second over the first";
    EXPECT_EQ(TextesVisibles(t.Jeu(true)), (std::vector<std::string>{"Y", "Z"}));

    // The second header announces 99 bytes but 13 follow. Reading stops there, and the complete
    // ticket before it remains displayed.
    t.AfficheGenre2(true, ticket("TROIS;e;f;W\r\n;") + "000000000099PAS ASSEZ;;;;");
    EXPECT_EQ(t.Jeu(true).Titre, "TROIS") << "an N past the end ends the file";
}

TEST(FichiersTickets, HandOffFilesOutsideTheLimitsAreNotRead)
{
    zr8::test::TempFolder dossier;
    const auto fichier = CheminTicketLive(dossier.path(), 3, 77);
    EXPECT_EQ(fichier.filename(), "caisse3_77.tmp");
    EXPECT_EQ(CheminTicketLecture(dossier.path(), 3).filename(), "caisse_mag3.tmp");
    EXPECT_FALSE(LitTicketRemis(fichier)) << "missing";
    // Both limits are inclusive, 20 and 5000 bytes. The last case is 41 bytes long, within the
    // limits, but is refused because of the NUL after its tenth character.
    const struct {
        std::string contenu;
        bool lu;
    } cas[] = {{std::string(19, 'x'), false},
               {std::string(20, 'x'), true},
               {std::string(5000, 'x'), true},
               {std::string(5001, 'x'), false},
               {std::string(10, 'x') + '\0' + std::string(30, 'x'), false}};
    for (const auto& c : cas) {
        zr8::test::writeFile(fichier, c.contenu);
        EXPECT_EQ(LitTicketRemis(fichier).has_value(), c.lu) << c.contenu.size();
        EXPECT_TRUE(fs::exists(fichier)) << "reading never removes it";
    }
}

TEST(FichiersTickets, PositionFiles)
{
    zr8::test::TempFolder dossier;
    const auto fichier = CheminPositionCaisse(dossier.path(), 3);
    // With no file at all the result is PositionParDefaut, not the values passed in; those serve
    // for the lines a short file lacks, as tested further down.
    EXPECT_EQ(LitPositionFenetre(fichier, {5, 6, 7, 8}), PositionParDefaut);
    ASSERT_TRUE(EcritPositionFenetre(fichier, {10, 20, 300, 250}));
    EXPECT_EQ(zr8::test::readFile(fichier), "10\r\n20\r\n300\r\n250\r\n");
    EXPECT_EQ(LitPositionFenetre(fichier, {}), (PositionFenetre{10, 20, 300, 250}));
    // Lines ending in LF alone are accepted too, although the writer uses CR LF.
    zr8::test::writeFile(fichier, "15\n25\n");
    EXPECT_EQ(LitPositionFenetre(fichier, {1, 2, 3, 4}), (PositionFenetre{15, 25, 3, 4})) << "a short file";
    // A negative first value or a zero third value is refused before the file is touched, so the
    // earlier content must still be there afterwards.
    EXPECT_FALSE(EcritPositionFenetre(fichier, {-1, 20, 300, 250}));
    EXPECT_FALSE(EcritPositionFenetre(fichier, {1, 20, 0, 250}));
    EXPECT_EQ(zr8::test::readFile(fichier), "15\n25\n");
}

} // namespace
