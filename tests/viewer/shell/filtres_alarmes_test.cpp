// The message hook's repeat filters, the decoding of the dispatcher's notifications with their
// slots, and the hand-off files, with hand-made times and bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "viewer/shell/alarmes/fichiers_alarmes.h"
#include "viewer/shell/alarmes/filtres_messages.h"
#include "viewer/shell/alarmes/notifications_alarmes.h"

namespace {

using zr8::test::writeFile;

// Times are passed in as arguments, so the test can step the clock by hand, even backwards. A
// dropped message must leave what the filter remembers unchanged; otherwise a steady stream of
// repeats would push the end of the wait further and further away.
TEST(FiltresMessages, EachMessageKindDropsItsRepeats)
{
    // Keypad commands: the same one within 250 ms is dropped, another argument passes at once,
    // nothing passes while the previous command waits for its timer.
    FiltresMessages f;
    EXPECT_TRUE(f.AccepteCommandeAxe(5000, 3, 1, false));
    EXPECT_FALSE(f.AccepteCommandeAxe(5100, 3, 1, false)) << "100 ms later";
    EXPECT_TRUE(f.AccepteCommandeAxe(5100, 3, 2, false)) << "another argument";
    // Both arguments differ from the remembered 3 and 2, which would normally pass, so the pending
    // flag alone explains the refusal.
    EXPECT_FALSE(f.AccepteCommandeAxe(5200, 4, 2, true)) << "previous command pending";
    EXPECT_EQ(f.DerniereCommandeAxe.Horloge, 5100) << "a dropped command is not remembered";
    EXPECT_TRUE(f.AccepteCommandeAxe(5400, 3, 2, false)) << "300 ms later";
    // The elapsed time is 5300 - 5400 = -100, which is under 250 but must still pass: if the clock
    // is set back, the keypad must not stay blocked until the old time comes round again.
    EXPECT_TRUE(f.AccepteCommandeAxe(5300, 3, 2, false)) << "a clock reading before the remembered one";

    // A filter, given as a pointer to member, with the messages sent to it in order; each answer
    // depends on the ones before it.
    struct Cas {
        const char* nom;
        bool (FiltresMessages::*accepte)(int64_t);
        std::vector<std::pair<int64_t, bool>> messages; // time, accepted
    };
    // The zoom filter drops an equal time and passes the next one. The two others need a gap of 2:
    // 101 is dropped after 100, and 102 passes because it is compared with the accepted 100, not
    // with the dropped 101. For the thumbnail, 103 is then 1 after 102 and dropped.
    const std::vector<Cas> cas{
        {"zoom", &FiltresMessages::AccepteZoomNumerique, {{100, true}, {100, false}, {101, true}}},
        {"info alarme", &FiltresMessages::AccepteInfoAlarme, {{100, true}, {100, false}, {101, false}, {102, true}}},
        {"vignette", &FiltresMessages::AccepteLacheVignette, {{100, true}, {101, false}, {102, true}, {103, false}}},
    };
    for (const Cas& c : cas) {
        // A new object for each row, because the times start again at 100 and a remembered time
        // would spoil the next row.
        FiltresMessages filtres;
        for (const auto& [t, accepte] : c.messages)
            EXPECT_EQ((filtres.*c.accepte)(t), accepte) << c.nom << " at " << t;
    }
}

// Both arguments are in seconds, the present first and the start second. The limit is inclusive: 9
// s after the start is refused, 10 s is accepted.
TEST(FiltresMessages, StopRequestsCountFromTenSecondsAfterTheStart)
{
    EXPECT_FALSE(ArretDemandeAccepte(1009, 1000));
    EXPECT_TRUE(ArretDemandeAccepte(1010, 1000));
}

// The result tells whether the fault is new. Code 0 is no fault, the first 7 is noted and marks
// the list as changed, and the second 7 does neither.
TEST(FiltresMessages, ADeviceFaultIsNotedOnceAndNeverCleared)
{
    FiltresMessages f;
    EXPECT_FALSE(f.SignaleDefautPeripherique(0));
    EXPECT_TRUE(f.SignaleDefautPeripherique(7));
    // Reset by hand so that the last check can show that a repeated fault does not mark the list
    // again.
    f.ListePeripheriquesModifiee = false;
    EXPECT_FALSE(f.SignaleDefautPeripherique(7));
    EXPECT_TRUE(f.DefautPeripherique);
    EXPECT_FALSE(f.ListePeripheriquesModifiee);
}

// The guard sets the flag it is given and its destructor clears it, so leaving by an exception
// clears it as well as a normal return.
TEST(FiltresMessages, TheInputStateUpdateFlagIsClearedOnEveryWayOut)
{
    bool drapeau = false;
    try {
        TraitementInfoAlarmeEnCours t(drapeau);
        EXPECT_TRUE(t.Libre());
        {
            TraitementInfoAlarmeEnCours imbrique(drapeau);
            EXPECT_FALSE(imbrique.Libre()) << "an update while one runs changes nothing";
        }
        // The nested guard did not take the flag, so its destructor must leave it set for the
        // outer one, which is still running.
        EXPECT_TRUE(drapeau);
        throw 1;
    } catch (int) {
    }
    EXPECT_FALSE(drapeau);
}

// Kind, lParam, time, clock, passes (as which kind).
struct Notif {
    // The low 16 bits of w hold the kind, and for kind 14 the high ones may hold a device; l is
    // the notification's argument.
    uint32_t w, l;
    // t counts seconds and c milliseconds; in these tables c matters to kind 14 alone.
    int64_t t, c;
    int genre; // -1 dropped
};

// Sends the whole sequence through one filter, since an accepted notification changes the fate of
// those after it. The expected kind can differ from the one sent: 13 comes out as 12.
void Verifie(FiltresNotifications& f, const std::vector<Notif>& suite, bool multi = false, int sites = 1)
{
    for (const Notif& n : suite) {
        auto r = f.Decode(n.w, n.l, n.t, n.c, multi, sites);
        SCOPED_TRACE("w=" + std::to_string(n.w) + " t=" + std::to_string(n.t) + " c=" + std::to_string(n.c));
        if (n.genre < 0) {
            EXPECT_FALSE(r.has_value());
            continue;
        }
        // Stops here on an empty result, because the next line reads through it. An ASSERT returns
        // from this helper, not from the test that called it.
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->Genre, n.genre);
    }
}

TEST(FiltresNotifications, EachKindHasItsSlot)
{
    struct Cas {
        const char* nom;
        std::vector<Notif> suite;
    };
    // In the first row argument 6 is dropped too: that slot looks at the second, not at the
    // argument. For the shared 6 s slot, 102 and 105 are 2 and 5 s after the accepted 100, 107 is
    // 7 s after it and passes, and 112 is again 5 s after 107. For sounds, 103 - 100 = 3 is too
    // soon and 104 - 100 = 4 passes.
    const std::vector<Cas> cas{
        {"same second", {{1, 5, 100, 0, 1}, {1, 5, 100, 0, -1}, {1, 6, 100, 0, -1}, {1, 5, 101, 0, 1}, {0, 5, 101, 0, 0}}},
        {"kinds 12 and 13 share 6 s",
         {{12, 1, 100, 0, 12}, {13, 1, 102, 0, -1}, {13, 1, 105, 0, -1}, {13, 1, 107, 0, 12}, {12, 1, 112, 0, -1}}},
        {"kind 11 passes: its turn tells repeats by camera", {{11, 7, 100, 0, 11}, {11, 7, 100, 0, 11}, {11, 8, 101, 0, 11}}},
        {"sounds and instructions 4 s apart, each its own slot",
         {{15, 0, 100, 0, 15}, {16, 0, 101, 0, 16}, {15, 0, 103, 0, -1}, {15, 0, 104, 0, 15}, {16, 0, 104, 0, -1}}},
        {"kind 14 every 10 ms; the device in the high word",
         {{14 | 3u << 16, 1, 100, 5000, 14}, {14, 1, 100, 5009, -1}, {14, 1, 100, 5010, 14}}},
        {"banners: the same pair in the same second",
         {{17, 4, 100, 0, 17}, {17, 4, 100, 0, -1}, {17, 5, 100, 0, 17}, {18, 5, 100, 0, 18}, {18, 5, 100, 0, -1},
          {17, 5, 101, 0, 17}}},
        {"kinds 6, 7, 19 and site kinds outside multi-site",
         {{6, 1, 100, 0, -1}, {7, 1, 100, 0, -1}, {19, 1, 100, 0, -1}, {2001, 1, 100, 0, -1}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        FiltresNotifications f;
        Verifie(f, c.suite);
    }
}

// In multi-site mode a value of 1000 or more reads as (site + 1) * 1000 + kind, with sites counted
// from 0: 2001 is site 1, kind 1, and 1018 is site 0, kind 18.
TEST(FiltresNotifications, SiteNumberingInMultiSiteMode)
{
    FiltresNotifications f;
    const auto site = [&](uint32_t w, int64_t t) { return f.Decode(w, 9, t, 0, true, 2); };
    auto mvt = site(2001, 100);
    ASSERT_TRUE(mvt);
    EXPECT_EQ(mvt->Genre, 1);
    EXPECT_EQ(mvt->Site, 1);
    // Site 0 is refused because site 1 has already used second 100: the slot belongs to the kind
    // and is shared by the sites.
    EXPECT_FALSE(site(1001, 100)) << "the same slot as kind 1";
    EXPECT_FALSE(site(2004, 101)) << "sub-kind 4 has no site numbering";
    EXPECT_FALSE(site(999, 101));
    // 3001 would be site 2, and with two sites the last valid number is 1.
    EXPECT_FALSE(site(3001, 101)) << "only 2 sites";
    EXPECT_FALSE(site(4294967295u, 101));
    auto plain = f.Decode(10, 0, 101, 0, true, 2);
    ASSERT_TRUE(plain) << "plain kinds in multi-site mode";
    EXPECT_EQ(plain->Site, -1);
    // Sub-kinds 17 and 18 use the time test alone; 18 ends the colours.
    ASSERT_TRUE(site(1017, 102));
    EXPECT_FALSE(site(2017, 102));
    // Passes in the same second as the accepted 1017, so 18 does not share the slot of 17.
    auto fin = site(1018, 102);
    ASSERT_TRUE(fin);
    EXPECT_EQ(fin->Genre, 18);
    EXPECT_EQ(fin->Site, 0);
}

// The text is a count, that many x;y pairs, then the reference width and height, each ended by
// ';'. Anything incomplete gives an all-zero outline rather than a partly filled one.
TEST(FichiersAlarmes, OutlineParser)
{
    struct Cas {
        const char* nom;
        std::string texte;
        int32_t nombre, x0, y0, largeur, hauteur;
    };
    // In the third row 30 and 640 become the second pair and 480 the width, which leaves no
    // height, so the whole outline is rejected. A number too large for 32 bits is held at
    // INT32_MAX and the rest is still read.
    const std::vector<Cas> cas{
        {"two points", "2;10;20;30;40;640;480;", 2, 10, 20, 640, 480},
        {"missing x of the second point", "2;10;20;", 0, 0, 0, 0, 0},
        {"a short second pair takes a reference", "2;10;20;30;640;480;", 0, 0, 0, 0, 0},
        {"missing y only, references after", "1;10;", 0, 0, 0, 0, 0},
        {"no reference height", "1;10;20;640;", 0, 0, 0, 0, 0},
        {"no ';'", "1 10 20 640 480", 0, 0, 0, 0, 0},
        {"last field without ';'", "1;10;20;640;480", 0, 0, 0, 0, 0},
        {"negative count", "-3;10;20;640;480;", 0, 0, 0, 0, 0},
        {"saturating field", "1;99999999999999999999;20;640;480;", 1, INT32_MAX, 20, 640, 480},
        {"empty", "", 0, 0, 0, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const ContourAlarme contour = LitContour(c.texte);
        EXPECT_EQ(contour.Nombre, c.nombre);
        EXPECT_EQ(contour.X[0], c.x0);
        EXPECT_EQ(contour.Y[0], c.y0);
        EXPECT_EQ(contour.LargeurRef, c.largeur);
        EXPECT_EQ(contour.HauteurRef, c.hauteur);
    }
}

TEST(FichiersAlarmes, TheOutlineCountStopsAtTenAndTheFileAt300Bytes)
{
    // Builds "11;0;100;1;101;" and so on up to "10;110;". With the count held at 10, the eleventh
    // pair is read as the references, hence 10 and 110 below.
    std::string onze = "11;";
    for (int i = 0; i < 11; ++i)
        onze += std::to_string(i) + ";" + std::to_string(100 + i) + ";";
    const ContourAlarme c = LitContour(onze);
    EXPECT_EQ(c.Nombre, 10);
    EXPECT_EQ(c.X[9], 9);
    EXPECT_EQ(c.LargeurRef, 10) << "the references follow the tenth pair";
    EXPECT_EQ(c.HauteurRef, 110);

    zr8::test::TempFolder dossier;
    // The references sit past byte 300: not read.
    std::string texte = "1;10;20;" + std::string(300, ' ') + "640;480;";
    writeFile(dossier / "visu5.tmp", texte);
    // Cut at 300 bytes, the text ends among the spaces, so it has a point but no references and is
    // rejected like any incomplete outline.
    EXPECT_EQ(LitFichierContour(dossier / "visu5.tmp").Nombre, 0);
    writeFile(dossier / "visu6.tmp", "1;10;20;640;480;");
    EXPECT_EQ(LitFichierContour(dossier / "visu6.tmp").Nombre, 1);
    EXPECT_EQ(LitFichierContour(dossier / "absent.tmp").Nombre, 0);
}

TEST(FichiersAlarmes, ColourFiles)
{
    zr8::test::TempFolder dossier;
    writeFile(dossier / "1.col", "255\r\n65280\r\n");
    writeFile(dossier / "2.col", "");
    writeFile(dossier / "3.col", "1234567890123");
    // The first line is the colour; the second is ignored.
    EXPECT_EQ(LitCouleur(dossier / "1.col"), 255);
    EXPECT_FALSE(LitCouleur(dossier / "2.col"));
    // The cut to 9 digits comes before the conversion, so a long number still fits a 32-bit
    // integer.
    EXPECT_EQ(LitCouleur(dossier / "3.col"), 123456789) << "9 characters";
    EXPECT_FALSE(LitCouleur(dossier / "4.col"));
}

TEST(FichiersAlarmes, NamesFromTheDispatcherStayInTheirFolder)
{
    zr8::test::TempFolder base;
    // The folder is not created here: a name is accepted on its text, without looking for the
    // file.
    const auto dossier = base / "DONNEES" / "CONSIGNES";
    struct Cas {
        std::string contenu;
        bool accepte;
    };
    // Both kinds of slash are refused, wherever they stand. The last name is given its length, 3,
    // to keep the zero byte inside it; reading stops at that byte, so the '/' behind it does not
    // count.
    const std::vector<Cas> cas{
        {"consigne.txt", true}, {"", false},          {".", false},          {"..", false},
        {"../secret", false},   {"a/b", false},       {"..\\secret", false}, {"x\\y", false},
        {"/etc/passwd", false}, {"nom\r\n", true},    {std::string("n\0/", 3), true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.contenu);
        writeFile(base / "al_info.tmp", c.contenu);
        const auto fichier = FichierNommeAlInfo(base.path(), dossier, 100);
        ASSERT_EQ(fichier.has_value(), c.accepte);
        if (fichier) {
            EXPECT_EQ(fichier->parent_path(), dossier);
        }
    }
    writeFile(base / "al_info.tmp", std::string(40, 'a'));
    // The third argument is the longest name kept: 40 letters are cut to 30 rather than refused.
    EXPECT_EQ(FichierNommeAlInfo(base.path(), dossier, 30)->filename().string().size(), 30u);
    std::filesystem::remove(base / "al_info.tmp");
    EXPECT_FALSE(FichierNommeAlInfo(base.path(), dossier, 30));
}

} // namespace
