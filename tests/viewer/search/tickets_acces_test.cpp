// The byte rules of the points-of-sale and access-control searches: the operation and seller
// lists, ticket records of both kinds, access-control lines, the recorder's summary blocks, and
// the fixed-width result lines read back for the opening.
#include <gtest/gtest.h>

#include "platform/cp1252.h"
#include "platform/texte_formate.h"
#include "viewer/search/controles_acces.h"
#include "viewer/search/ligne_resultat.h"
#include "viewer/search/tickets_caisse.h"

namespace {

// One record as the ticket files hold it: six characters of milliseconds, six of text length, then
// the text. Record(1000, "PAIN") is "001000000004PAIN". A time of -12000 still fills exactly six
// characters, which the malformed cases rely on.
std::string Record(int ms, const std::string& texte)
{
    return zr8::formatText("%06d%06d", ms, static_cast<int>(texte.size())) + texte;
}

// A LEO text: register number, filler up to the operation code at 15..18, then the ticket line
// from character 20.
std::string Leo(int caisse, const std::string& operation, const std::string& ligne)
{
    // Six digits and nine blanks put the code at 15, padded or cut to four characters, and the
    // blank after it puts the ticket line at 20. With an empty line the text is exactly 20
    // characters long.
    return zr8::formatText("%06d         %-4.4s ", caisse, operation.c_str()) + ligne;
}

// Flattens each ticket to "second|part", such as "59|PAIN", so that a whole result is compared and
// printed at once.
std::vector<std::string> Parties(const std::vector<TicketTrouve>& t)
{
    std::vector<std::string> r;
    for (const TicketTrouve& x : t)
        r.push_back(std::to_string(x.Seconde) + "|" + x.Partie);
    return r;
}

TEST(ListesCaisse, LeoOperationsKeepOnlyWellFormedLines)
{
    // A kept line has a first field, a TAB, a code of exactly four digits, a TAB and a label. Of
    // these seven lines four are dropped: no TAB, three digits, five digits, and no end mark.
    const std::string contenu = "x\t0001\tVENTE\r\n"   // CR ends the label
                                "x\t0002\tREMISE\tautre\n" // TAB ends it
                                "sans tabulation\n"
                                "x\t001\tTROIS CHIFFRES\n"
                                "x\t00003\tCINQ\n"
                                "x\t0004\tANNULATION\n"
                                "x\t0005\tSANS FIN"; // last line without an end mark
    const auto ops = LitOperationsLeo(contenu);
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[0].Code, "0001");
    EXPECT_EQ(ops[0].Libelle, "VENTE");
    EXPECT_EQ(ops[1].Libelle, "REMISE");
    EXPECT_EQ(ops[2].Code, "0004");
    EXPECT_EQ(ops[2].Libelle, "ANNULATION");
    // A label is cut at 50 characters, the line itself being kept.
    EXPECT_EQ(LitOperationsLeo("a\t0001\t" + std::string(80, 'L') + "\n")[0].Libelle, std::string(50, 'L'));
}

TEST(ListesCaisse, StratorOperationsAreNumberedFromOneAndSellersNeedTheirBlank)
{
    // The code is the label's rank, and an empty line uses up no number: REMISE is 0002 although
    // it stands on the third line. Unlike the LEO list, a last line without an end mark is kept.
    const auto ops = LitOperationsStrator("VENTE\r\n\r\nREMISE\nANNULATION");
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[1].Code, "0002");
    EXPECT_EQ(ops[1].Libelle, "REMISE");
    EXPECT_EQ(ops[2].Libelle, "ANNULATION");
    std::string beaucoup;
    // The list stops at 500 entries, and equal labels are not merged.
    for (int i = 0; i < 600; ++i)
        beaucoup += "OP\n";
    EXPECT_EQ(LitOperationsStrator(beaucoup).size(), 500u);

    // The seller is the third field up to its first blank. MARTIN has no blank before the line end
    // and is dropped, while DURAND is kept thanks to its trailing one.
    EXPECT_EQ(LitVendeurs("1\t2\tDUPONT Jean\r\n1\t2\tMARTIN\r\nsans\ttab\n1\t2\tDURAND \n"),
              (std::vector<std::string>{"DUPONT", "DURAND"}));
}

TEST(TicketsLeo, LengthsRegisterAndFilters)
{
    const FiltresCaisse aucun;
    // Every case is read as register 1 without a filter, and `nom` says which rule failed.
    struct Cas {
        const char* nom;
        std::string octets;
        std::vector<std::string> attendu;
    } cas[] = {
        {"19 text characters are ignored", Record(1000, Leo(1, "0001", "").substr(0, 19)), {}},
        {"20 give an empty ticket part", Record(1000, Leo(1, "0001", "")), {"1|"}},
        {"59,999 ms is second 59", Record(59999, Leo(1, "0001", "PAIN")), {"59|PAIN"}},
        {"a malformed time is clamped to its minute",
         Record(999999, Leo(1, "0001", "PAIN")) + Record(-12000, Leo(1, "0001", "LAIT")) +
             "xx5000000025" + Leo(1, "0001", "SUCRE"),
         {"59|PAIN", "0|LAIT", "0|SUCRE"}},
        {"another register's record", Record(1000, Leo(2, "0001", "PAIN")) + Record(2000, Leo(1, "0001", "LAIT")),
         {"2|LAIT"}},
        {"an L past the end stops the file",
         Record(1000, Leo(1, "0001", "PAIN")) + "001000000099" + Leo(1, "0001", "LAIT"), {"1|PAIN"}},
        {"a zero length skips the header", "000000000000" + Record(3000, Leo(1, "0001", "PAIN")), {"3|PAIN"}},
        {"at most 50 ticket characters", Record(0, Leo(1, "0001", std::string(70, 'x'))), {"0|" + std::string(50, 'x')}},
    };
    // Milliseconds are divided without rounding and held within 0 to 59: 999999 would be second
    // 999 and gives 59, -12000 and "xx5000" give 0. A length of 99 with 25 characters left ends
    // the reading but keeps the tickets already found; a length of 0 moves on by the 12 header
    // characters.
    for (const Cas& c : cas)
        EXPECT_EQ(Parties(AnalyseTickets(c.octets, GenreCaisse::Leo, 1, aucun)), c.attendu) << c.nom;

    // Each filter below is tried alone on these three records, and each one singles out a
    // different record.
    const std::string fichier = Record(1000, Leo(1, "0001", "PAIN DUPONT")) + Record(2000, Leo(1, "0002", "LAIT")) +
                                Record(3000, Leo(1, "0001", "SUCRE"));
    FiltresCaisse operation;
    // Compared with the code at 15..18 of the text, which is 0002 in the second record alone.
    operation.Operation = "0002";
    EXPECT_EQ(Parties(AnalyseTickets(fichier, GenreCaisse::Leo, 1, operation)), (std::vector<std::string>{"2|LAIT"}));
    FiltresCaisse vendeur;
    vendeur.Vendeur = "DUPONT";
    EXPECT_EQ(Parties(AnalyseTickets(fichier, GenreCaisse::Leo, 1, vendeur)), (std::vector<std::string>{"1|PAIN DUPONT"}));
    FiltresCaisse libre;
    // Part of a word is enough: "SUC" finds SUCRE.
    libre.Libre = "SUC";
    EXPECT_EQ(Parties(AnalyseTickets(fichier, GenreCaisse::Leo, 1, libre)), (std::vector<std::string>{"3|SUCRE"}));
}

TEST(TicketsStrator, OperationFieldAndFiltersStayInTheirRecord)
{
    // Fields are separated by ";" and the third is the operation shown, so the first record gives
    // REMISE and not VENTE. The last record has two fields: it is still a ticket, with an empty
    // part.
    const std::string fichier = Record(1000, "CAISSE 1;VENTE;REMISE;PAIN 1.20\r\n") +
                                Record(2000, "CAISSE 1;VENTE;VENTE;LAIT 0.90 vendeur DUPONT\r\n") +
                                Record(3000, "CAISSE 1;deux champs seulement....");
    // The register passed is 0 while the texts say CAISSE 1, and all three records come back.
    EXPECT_EQ(Parties(AnalyseTickets(fichier, GenreCaisse::Strator, 0, {})),
              (std::vector<std::string>{"1|REMISE", "2|VENTE", "3|"}));
    // DUPONT stands in the second record, after the first in the same bytes: a search running past
    // a record's length would wrongly return the first one too.
    FiltresCaisse vendeur;
    vendeur.Vendeur = "DUPONT";
    EXPECT_EQ(Parties(AnalyseTickets(fichier, GenreCaisse::Strator, 0, vendeur)), (std::vector<std::string>{"2|VENTE"}));
    FiltresCaisse operation;
    operation.Operation = "REMI"; // the label is searched inside the field
    EXPECT_EQ(Parties(AnalyseTickets(fichier, GenreCaisse::Strator, 0, operation)),
              (std::vector<std::string>{"1|REMISE"}));
}

TEST(BlocsRecap, StampDataAndShortTail)
{
    // A block is the mark ##!!##, a 16-character stamp, then data up to the next mark. The second
    // block has no data and is kept because another mark follows; the third ends the text right
    // after its stamp and is dropped.
    const auto blocs = DecoupeBlocs("##!!##14-12-2026-10-05abc##!!##14-12-2026-10-06##!!##0123456789abcdef");
    ASSERT_EQ(blocs.size(), 2u);
    EXPECT_EQ(blocs[0].Horodatage, "14-12-2026-10-05");
    EXPECT_EQ(blocs[0].Donnees, "abc");
    EXPECT_EQ(blocs[1].Horodatage, "14-12-2026-10-06");
    EXPECT_EQ(blocs[1].Donnees, "");
    EXPECT_TRUE(DecoupeBlocs("").empty());
    // One byte past the stamp is enough to keep a last block, and the stamp need not look like a
    // date.
    EXPECT_EQ(DecoupeBlocs("##!!##0123456789abcdefX").size(), 1u);
}

TEST(LignesCaisse, FixedWidthsAndTheOpeningReadBack)
{
    const std::string locale = LigneCaisse("14/12/2026", "10", "05", 59, "CAISSE1", "CAM1", "PAIN");
    // Register and camera each fill 20 columns plus a blank: CAISSE1 is followed by 14 blanks and
    // CAM1 by 17. The reading back depends on these widths.
    EXPECT_EQ(locale, zr8::ansi("Le 14/12/2026 à 10H05M59 : CAISSE1              CAM1                 PAIN"));
    const auto lue = AnalyseLigneCaisse(locale);
    ASSERT_TRUE(lue);
    EXPECT_EQ(lue->Caisse, "CAISSE1");
    EXPECT_EQ(lue->Ligne.Camera, "CAM1");
    EXPECT_EQ(lue->Ligne.Heure, "10H05M59");

    // A remote line carries the 16-character stamp; day, month, year still at 0, 3 and 6.
    const auto distante = AnalyseLigneCaisse(LigneCaisse("14-12-2026-10-05", "10", "05", 2, "CAISSE 2", "CAM 2", ""));
    ASSERT_TRUE(distante);
    EXPECT_EQ(distante->Ligne.Date, "14-12-2026-10-05");
    // The day's folder name is rebuilt from the date alone, so the hour and minute of the stamp
    // are left out.
    EXPECT_EQ(DateDossier(distante->Ligne), "14-12-2026");
    // Names with a blank inside come back whole: the columns are cut by position and lose only
    // their padding.
    EXPECT_EQ(distante->Caisse, "CAISSE 2");
    EXPECT_EQ(distante->Ligne.Camera, "CAM 2");
    // A line that stops after the date gives no result rather than a partly filled one.
    EXPECT_FALSE(AnalyseLigneCaisse("Le 14/12/2026"));

    struct {
        // A ticket is opened two seconds before its own second, but never before the start of its
        // minute: 3 gives 1, 2 gives 0 and 0 stays 0.
        int seconde, ouverture;
    } secondes[] = {{59, 57}, {3, 1}, {2, 0}, {0, 0}};
    for (const auto& s : secondes)
        EXPECT_EQ(SecondeOuverture(s.seconde), s.ouverture) << s.seconde;
}

TEST(LignesAcces, FieldsSecondsAndSkips)
{
    // A line is six characters of milliseconds, a blank, then three fields each closed by ";".
    // Four of the six lines qualify, including the last, which has no line end.
    const std::string fichier = "059999 PORTE A;DUPONT;** OK **;\r\n"
                                "000999 PORTE B;MARTIN;badge inconnu;\r\n"
                                "1234\r\n"                       // 6 bytes or less
                                "001000 PORTE A;sans status\r\n" // a ";" missing
                                "002000 " + std::string(30, 'P') + ";" + std::string(50, 'N') + ";x;\r\n"
                                "003000 PORTE C;a;b;"; // 12 bytes or fewer never start a line
    const auto l = AnalyseLignesAcces(fichier);
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0].Seconde, 59);
    EXPECT_EQ(l[0].Acces, "PORTE A");
    EXPECT_EQ(l[0].Champ2, "DUPONT");
    EXPECT_EQ(l[0].Champ3, "** OK **");
    // 999 ms is still second 0, as the division drops the remainder.
    EXPECT_EQ(l[1].Seconde, 0);
    // The access name is cut at 20 characters and the next field at 40; the line is kept.
    EXPECT_EQ(l[2].Acces, std::string(20, 'P'));
    EXPECT_EQ(l[2].Champ2, std::string(40, 'N'));
    EXPECT_EQ(l[3].Acces, "PORTE C");
    // Thirteen bytes, the shortest line accepted; the same line with one digit less, at the end of
    // this test, has twelve and is dropped.
    EXPECT_EQ(AnalyseLignesAcces("003000 P;a;b;").size(), 1u);
    // 999999 would be second 999 and is held at 59; the negative time and the one broken by a
    // letter both give 0. A bad time never loses the line.
    for (const auto& [temps, seconde] : {std::pair{"999999", 59}, {"-99000", 0}, {"9x9999", 0}}) {
        const auto hors = AnalyseLignesAcces(std::string(temps) + " P;a;b;\r\n");
        ASSERT_EQ(hors.size(), 1u) << temps;
        EXPECT_EQ(hors[0].Seconde, seconde) << temps << ": kept inside its minute";
    }
    EXPECT_TRUE(AnalyseLignesAcces("03000 P;a;b;").empty());
}

TEST(LignesAcces, FixedColumnsAndTheCameraReadBack)
{
    const LigneAcces a{7, "PORTE A", "DUPONT", "** OK **"};
    const std::string ligne = LigneResultatAcces("14/12/2026", "10", "06", a, "CAMERA ENTREE");
    // The columns are 10, 15, 20 and 20 wide, each followed by a blank, so the line ends in
    // padding that belongs to it. The second is written on two digits, 7 as M07.
    EXPECT_EQ(ligne, zr8::ansi("Le 14/12/2026 à 10H06M07 : PORTE A    CAMERA ENTREE   DUPONT               "
                               "** OK **             "));
    const auto lue = AnalyseLigneAcces(ligne);
    ASSERT_TRUE(lue);
    // The camera is found by its column, so the blank inside its name does not cut it short.
    EXPECT_EQ(lue->Camera, "CAMERA ENTREE");
    EXPECT_EQ(lue->Date, "14/12/2026");
    EXPECT_EQ(lue->Heure, "10H06M07");
}

} // namespace
