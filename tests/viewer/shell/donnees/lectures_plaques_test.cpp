// The plate windows' logic without widgets: the repeat filter against stamped lines, the moment
// a line names for playback, the dispatcher's hand-off files and the known-plates addition on
// byte-built files, with a second process saving the table under the same lock.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>

#include "support/octets_enregistrement.h"
#include "support/temp_folder.h"
#include "viewer/shell/donnees/lectures_plaques.h"
#include "libs/store/tables/sauveurs.h"
#include "libs/store/tables/tables_parametres.h"

namespace fs = std::filesystem;
using namespace zr8::test;

namespace {

// Local wall time in ms.
int64_t Ms(int jour, int heure, int minute, int seconde, int ms = 0)
{
    // The month counts from 0, so 2 is March, and an isdst of -1 lets mktime decide on summer
    // time. The result is the instant at which a local clock shows these figures, so the stamps
    // expected below hold in any time zone.
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 2;
    t.tm_mday = jour;
    t.tm_hour = heure;
    t.tm_min = minute;
    t.tm_sec = seconde;
    t.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&t)) * 1000 + ms;
}

// "<prefixe><i>" (snprintf: GCC 12 warns falsely on a literal + std::to_string).
std::string Nom(const char* prefixe, int i)
{
    char texte[32];
    std::snprintf(texte, sizeof texte, "%s%d", prefixe, i);
    return texte;
}

LignesPlaques Une(const std::string& ligne)
{
    // The line sits at index 3 with empty slots around it, so a filter that looks only at the
    // first slot, or stops at an empty one, fails the tests below.
    LignesPlaques l{};
    l[3] = ligne;
    return l;
}

TEST(LignesPlaques, ALineIsThePaddedPlateAndItsStamp)
{
    // The seven-letter plate is padded to 100 characters and the 19-character stamp follows, 119
    // in all. The 640 ms leave no trace in the line, which is why the repeat filter works in whole
    // seconds.
    const std::string ligne = LigneLecture("AB123CD", Ms(5, 14, 7, 2, 640));
    EXPECT_EQ(ligne.size(), LongueurLigneLecture);
    EXPECT_EQ(ligne.substr(0, 8), "AB123CD ");
    EXPECT_EQ(ligne.substr(100), "05/03/2026 14:07:02");
    EXPECT_EQ(PlaqueDeLigne(ligne), "AB123CD");
    // Cutting the plate keeps the stamp at offset 100, where the readers of a line look for it.
    EXPECT_EQ(LigneLecture(std::string(120, 'X'), 0).size(), LongueurLigneLecture) << "cut to 100";
}

TEST(LignesPlaques, TheRepeatFilterLooksAtTodaysStampsOfAtMostFourWholeSeconds)
{
    // The stamp is 14:07:02. At 14:07:06.900 the gap is 4 whole seconds and still a repeat, while
    // at 14:07:07 it is 5 and is not. A now of 14:06:00 gives -62, which also passes a limit of
    // four. In the last case the 2 of the line and the Z of the reading count as the same
    // character.
    const auto lignes = Une(LigneLecture("AB123CD", Ms(5, 14, 7, 2)));
    struct Cas {
        const char* nom;
        std::string lecture;
        int64_t maintenant;
        bool repetee;
    } cas[] = {
        {"3 s later", "AB123CD", Ms(5, 14, 7, 5), true},
        {"4.9 s later", "AB123CD", Ms(5, 14, 7, 6, 900), true},
        {"5 s later", "AB123CD", Ms(5, 14, 7, 7), false},
        {"yesterday's line, same time of day", "AB123CD", Ms(6, 14, 7, 4), false},
        {"a stamp later than now", "AB123CD", Ms(5, 14, 6, 0), true},
        {"another plate", "XY456ZT", Ms(5, 14, 7, 3), false},
        {"look-alikes folded together", "AB1Z3CD", Ms(5, 14, 7, 3), true},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(LectureRepetee(lignes, c.lecture, c.maintenant), c.repetee) << c.nom;
    EXPECT_FALSE(LectureRepetee(Une("AB123CD"), "AB123CD", Ms(5, 14, 7, 3))) << "a line without a stamp";
}

TEST(LignesPlaques, TheRingOverwritesTheOldestLine)
{
    AnneauPlaques anneau;
    // Ecrit returns the index it wrote. The loop fills each slot once, so the next index is 0
    // again and the following write replaces L0, while L9 stays at index 9.
    for (int i = 0; i < NombreLignesPlaques; ++i)
        EXPECT_EQ(anneau.Ecrit(Nom("L", i)), i);
    EXPECT_EQ(anneau.ProchaineLigne(), 0);
    EXPECT_EQ(anneau.Ecrit("L10"), 0);
    EXPECT_EQ(anneau.Lignes()[0], "L10");
    EXPECT_EQ(anneau.Lignes()[9], "L9");
    EXPECT_EQ(anneau.ProchaineLigne(), 1);
}

TEST(LignesPlaques, PlaybackStartsFourSecondsEarlierWithinTheMinute)
{
    // Four seconds before 14:07:02 would be 14:06:58, in the previous minute, so the start is held
    // at 14:07:00. A stamp of 14:07:09 has room and gives second 5.
    const auto a = MomentDeLigne(LigneLecture("AB123CD", Ms(5, 14, 7, 2)));
    ASSERT_TRUE(a);
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::array{a->Jour, a->Mois, a->Annee, a->Heure, a->Minute, a->Seconde}),
              (std::array{5, 3, 2026, 14, 7, 0}));
    EXPECT_TRUE(a->DateValide());
    EXPECT_EQ(MomentDeLigne(LigneLecture("AB123CD", Ms(5, 14, 7, 9)))->Seconde, 5);
    EXPECT_FALSE(MomentDeLigne(""));
    // One character short of a full line of 119.
    EXPECT_FALSE(MomentDeLigne(std::string(118, 'A')));
    // Ten characters replace ten, so the stamp keeps its place. An impossible date still gives a
    // moment, and only DateValide tells it apart, so a caller has to check both.
    std::string invalide = LigneLecture("AB123CD", Ms(5, 14, 7, 9));
    invalide.replace(100, 10, "31/02/2026");
    EXPECT_FALSE(MomentDeLigne(invalide)->DateValide());
}

TEST(LignesPlaques, AHandOffFileGivesItsNonEmptyLinesAndIsDeleted)
{
    TempFolder dossier;
    const fs::path fichier = FichierPlaqueRemis(dossier.path(), 7);
    EXPECT_EQ(fichier.filename(), "plaque_7.tmp");
    // Both line ends occur here, and the blank line is dropped. The 250 Z come back as 199 and 51,
    // because a read takes at most 199 characters and the rest of the line counts as a line of its
    // own.
    writeFile(fichier, "A8123CD\r\n\r\nXY\n" + std::string(250, 'Z') + "\r\n");
    const auto lignes = LitLecturesRemises(fichier);
    ASSERT_TRUE(lignes);
    EXPECT_EQ(*lignes, (std::vector<std::string>{"A8123CD", "XY", std::string(199, 'Z'), std::string(51, 'Z')}));
    EXPECT_FALSE(fs::exists(fichier));
    EXPECT_FALSE(LitLecturesRemises(fichier)) << "already read";
}

// --- The known-plates file -------------------------------------------------------------------

std::string Fiche(int32_t id, const std::string& plaque, int32_t camera)
{
    // The id is at offset 4, the plate at 8, the number of cameras at 29 and the first camera at
    // 33, inside a fixed 573 bytes.
    std::string r = RecordVide(573);
    PoseEntier(r, 4, id);
    PoseTexte(r, 8, plaque);
    PoseEntier(r, 29, 1);
    PoseEntier(r, 33, camera);
    PoseEntier(r, 73, 900 + id); // a Wiegand number, kept as it is
    return r;
}

class FichierPlaques : public ::testing::Test {
protected:
    fs::path Fichier() const { return dossier / "plaques_v1.dat"; }
    TempFolder dossier;
};

TEST_F(FichierPlaques, ANewPlateGoesLastWithTheNextIdAndOneCamera)
{
    // The ids are out of order on purpose: the next one is the largest plus one, 41 + 1 = 42, and
    // not the last record's -3 plus one nor the record count plus one.
    const std::string avant = Fiche(5, "AA111AA", 1) + Fiche(41, "BB222BB", 2) + Fiche(-3, "CC333CC", 3);
    writeFile(Fichier(), avant);
    EXPECT_EQ(AjoutePlaqueConnue(dossier.path(), "AB123CD", 7), IssueAjoutPlaque::Ajoutee);
    const std::string apres = readFile(Fichier());
    ASSERT_EQ(apres.size(), 4u * 573);
    EXPECT_EQ(apres.substr(0, avant.size()), avant);
    // Built from an empty record and not with Fiche, which would also fill offset 73.
    std::string attendue = RecordVide(573);
    PoseEntier(attendue, 4, 42);
    PoseTexte(attendue, 8, "AB123CD");
    PoseEntier(attendue, 29, 1);
    PoseEntier(attendue, 33, 7);
    EXPECT_EQ(apres.substr(avant.size()), attendue) << "every other byte 0, the Wiegand number too";
}

TEST_F(FichierPlaques, AMissingFileGetsOneRecordWithId1)
{
    EXPECT_EQ(PlaqueConnue(dossier.path(), "AB123CD"), false);
    EXPECT_EQ(AjoutePlaqueConnue(dossier.path(), "AB123CD", 7), IssueAjoutPlaque::Ajoutee);
    const std::string apres = readFile(Fichier());
    ASSERT_EQ(apres.size(), 573u);
    EXPECT_EQ(LitEntier(apres, 4), 1);
}

TEST_F(FichierPlaques, NothingIsWrittenForAKnownPlateAFullFileOrAFailedRename)
{
    // Two whole records and 100 stray bytes, 1246 in all, stand for a file whose last record is
    // cut.
    const std::string avant = Fiche(1, "AA111AA", 1) + Fiche(2, "AB123CD", 9) + std::string(100, '\x5A');
    writeFile(Fichier(), avant);
    EXPECT_EQ(PlaqueConnue(dossier.path(), "AB123CD"), true) << "for any camera";
    EXPECT_EQ(PlaqueConnue(dossier.path(), "ab123cd"), false) << "exact comparison";
    EXPECT_EQ(AjoutePlaqueConnue(dossier.path(), "AB123CD", 7), IssueAjoutPlaque::DejaPresente);
    EXPECT_EQ(readFile(Fichier()), avant) << "byte for byte, the cut last record too";

    // Takes the place of the rename and reports failure as rename does, with -1. The old file must
    // then be intact, and the loop below accepts only a lock file beside it, so the temporary copy
    // has to be gone.
    const auto echoue = [](const char*, const char*) { return -1; };
    EXPECT_EQ(AjoutePlaqueConnue(dossier.path(), "XY456ZT", 7, echoue), IssueAjoutPlaque::Echec);
    EXPECT_EQ(readFile(Fichier()), avant);
    for (const auto& e : fs::directory_iterator(dossier.path()))
        EXPECT_TRUE(e.path().filename() == "plaques_v1.dat" || e.path().extension() == ".lock") << e.path();

    std::string plein;
    for (int i = 0; i < CapacitePlaques; ++i)
        plein += Fiche(i + 1, Nom("P", i), 1);
    writeFile(Fichier(), plein);
    EXPECT_EQ(AjoutePlaqueConnue(dossier.path(), "XY456ZT", 7), IssueAjoutPlaque::Pleine);
    EXPECT_EQ(readFile(Fichier()).size(), plein.size());
}

// The settings program saving its plate table while the viewer adds plates: every state of the
// file is whole records, the table's followed by the viewer's additions.
TEST_F(FichierPlaques, AnAdditionAndTheStoresSaveNeverMixTheirRecords)
{
    constexpr int Tours = 200;
    Tables().NbPlaques = 3;
    for (int i = 0; i < 3; ++i) {
        Tables().ParametresPlaques[i] = ParametresPlaque{};
        // The table lives in this process's memory; fork gives the child its own copy, so these
        // three records are set and saved once before it.
        Tables().ParametresPlaques[i].FixeId(100 + i);
        Tables().ParametresPlaques[i].FixePlaque(Nom("TABLE", i));
    }
    ASSERT_TRUE(SauveParametresPlaques(dossier.path()));
    const pid_t enfant = fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        bool ok = true;
        // The save stands left of the && so that it runs in each round, even after one has failed.
        for (int tour = 0; tour < Tours; ++tour)
            ok = SauveParametresPlaques(dossier.path()) && ok;
        // _exit skips destructors and exit handlers; a normal return would let the child carry on
        // with the test and delete the folder the parent still uses.
        _exit(ok ? 0 : 1);
    }
    // Every state seen between two additions: the table's records, then additions only.
    const auto entier = [](const std::string& octets) {
        if (octets.size() % 573 != 0 || octets.size() < 3 * 573)
            return false;
        for (std::size_t r = 0; r < octets.size() / 573; ++r) {
            // The text ends at the first zero byte of the field. On an empty plate, at(0) below
            // throws and fails the test instead of passing unseen.
            const std::string plaque(octets.c_str() + r * 573 + 8);
            if (r < 3 ? plaque != Nom("TABLE", static_cast<int>(r)) : plaque.at(0) != 'V' || LitEntier(octets, r * 573 + 33) != 7)
                return false;
        }
        return true;
    };
    int echecs = 0, etatsMelanges = 0;
    for (int tour = 0; tour < Tours; ++tour) {
        if (AjoutePlaqueConnue(dossier.path(), Nom("V", tour), 7) != IssueAjoutPlaque::Ajoutee)
            ++echecs;
        // The child may be saving at this moment, so a file written in place would show up here as
        // a cut record or a wrong order.
        if (!entier(readFile(Fichier())))
            ++etatsMelanges;
    }
    int statut = 0;
    // The child must have ended before the last look at the file, and WEXITSTATUS means something
    // only when WIFEXITED is true.
    ASSERT_EQ(waitpid(enfant, &statut, 0), enfant);
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
    EXPECT_EQ(echecs, 0);
    EXPECT_EQ(etatsMelanges, 0);
    EXPECT_TRUE(entier(readFile(Fichier())));
    // The table is global to the process, so it is emptied for the tests that follow.
    Tables().NbPlaques = 0;
}

} // namespace
