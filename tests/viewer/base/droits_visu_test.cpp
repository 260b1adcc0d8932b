// The schedule, holiday and rights tests of the viewer and the search of the user who logs on,
// on an injected wall clock and users files written through the record library.
#include <gtest/gtest.h>

#include <ctime>

#include "support/scripted_messages.h"
#include "support/temp_folder.h"
#include "viewer/shell/timer_horloge.h"
#include "viewer/base/droits_visu.h"
#include "viewer/shell/enregistrements_visu.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/identification.h"
#include "viewer/base/langues.h"
#include "libs/store/enregistrements/parametres_ferie.h"
#include "libs/store/mots_de_passe.h"
#include "libs/store/preparation_mots_de_passe.h"

namespace fs = std::filesystem;

namespace {

// Seconds since 1970 of a local date and time.
int64_t Local(int annee, int mois, int jour, int heure, int minute)
{
    // The zeroed tm leaves the seconds at 0; tm counts years from 1900 and months from 0, so
    // December 2026 is stored as 126 and 11.
    std::tm tm{};
    tm.tm_year = annee - 1900;
    tm.tm_mon = mois - 1;
    tm.tm_mday = jour;
    tm.tm_hour = heure;
    tm.tm_min = minute;
    // -1 lets mktime find out whether summer time applies on that date; 0 would shift the July
    // cases by an hour in a zone that has it.
    tm.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&tm));
}

// The day is stored counting from 0 and the month from 1: Ferie(24, 12) is 25 December, as the
// schedule cases below show.
ParametresFerie Ferie(int jourDuMois, int mois)
{
    ParametresFerie f{};
    f.FixeJourDuMois(jourDuMois);
    f.FixeMois(mois);
    return f;
}

// Gives each test its own data folder and fresh rights and player states. Both states are reached
// through global functions, so what one test sets would otherwise be seen by the next.
class DroitsVisu_ : public ::testing::Test {
protected:
    DroitsVisu_()
    {
        Droits().Reinitialise();
        Lecteur().Reinitialise();
        Visu().Dossiers.DossierDonnees = donnees;
        fs::create_directories(donnees);
        // The language table is copied beside the data folder and loaded from there, so that the
        // test reads the source tree without writing in it.
        fs::copy_file(fs::path(ZR8_SOURCE_DIR) / "viewer/base/langues.csv", racine.path() / "langues.csv");
        ChargeLangues(0, racine.path());
    }
    ~DroitsVisu_() override
    {
        Droits().Reinitialise();
        Lecteur().Reinitialise();
    }
    void Heure(int64_t secondes)
    {
        // The seconds are captured by value: the clock stands still at that moment until Heure is
        // called again.
        Droits().Maintenant = [secondes] { return secondes; };
    }
    // A logged-on user whose schedule allows exactly one cell.
    void PlanningUneCase(int jour, int quart)
    {
        // The cell is set without clearing those allowed before; a test that needs exactly one
        // starts from an empty record.
        auto& fiche = Droits().FicheUtilisateur;
        fiche.FixeLogin("agent");
        fiche.FixeGestionPlanning(1);
        // The grid holds the days one after the other, Monday first, each cut into quarters of an
        // hour: 10:00 is quarter 40, 23:59 is quarter 95.
        fiche.Planning()[jour * QuartsParJour + quart] = 1;
        Droits().UtilisateurIdentifie = 1;
    }

    // The order of the members counts: `donnees` is built from `racine`, which must therefore be
    // declared before it.
    zr8::test::TempFolder racine;
    fs::path donnees = racine.path() / "DONNEES";
    zr8::test::ScriptedMessages boites;
};

TEST_F(DroitsVisu_, ScheduleCellFollowsDayRowQuarterHolidaysAndClosure)
{
    // The three records stand for 29 February, an empty entry and 25 December. The empty one has
    // day 0, which would be the 1st, but month 0 matches no month.
    EcritFichier(donnees / "feries_v1.dat", std::vector{Ferie(28, 2), Ferie(0, 0), Ferie(24, 12)});
    auto& enr = Lecteur().Enregistreur;
    struct Cas {
        const char* quoi;
        int64_t quand;
        int jour, quart; // the one allowed cell
        bool fermeture;  // closure from 10 to 20 July 2026 at noon
        bool attendu;
    };
    // Row 6 serves Sundays, holidays and the closure. 1 March 2027 is a Monday and stays on row 0:
    // in a common year the 29 February holiday must not slide to the next day.
    const Cas cas[] = {
        {"Monday quarter 0", Local(2026, 12, 14, 0, 0), 0, 0, false, true},
        {"Monday 23:59 is quarter 95", Local(2026, 12, 14, 23, 59), 0, 95, false, true},
        {"Monday 23:59 is not quarter 94", Local(2026, 12, 14, 23, 59), 0, 94, false, false},
        {"Sunday uses row 6", Local(2026, 12, 13, 10, 0), 6, 40, false, true},
        {"Sunday is not row 5", Local(2026, 12, 13, 10, 0), 5, 40, false, false},
        {"25 December (a Friday) is on row 6", Local(2026, 12, 25, 10, 0), 6, 40, false, true},
        {"29 February in a leap year is a holiday", Local(2028, 2, 29, 10, 0), 6, 40, false, true},
        {"1 March of a common year is not", Local(2027, 3, 1, 10, 0), 0, 40, false, true},
        {"month 0 never matches the 1st", Local(2027, 1, 1, 10, 0), 4, 40, false, true},
        {"closure start included", Local(2026, 7, 10, 12, 0), 6, 48, true, true},
        {"closure end included", Local(2026, 7, 20, 12, 0), 6, 48, true, true},
        {"after the closure end", Local(2026, 7, 20, 12, 15), 0, 49, true, true},
        {"closure start after its end never matches", Local(2026, 7, 15, 12, 0), 2, 48, false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // Without this reset the cell allowed by the case before would still be set, and a case
        // expecting a refusal could pass through it.
        Droits().FicheUtilisateur = ParametresUtilisateur{};
        PlanningUneCase(c.jour, c.quart);
        enr.FixeFermetureAnnuelle(1);
        const double debut = DateOle(MomentLocalDe(Local(2026, 7, 10, 12, 0)));
        const double fin = DateOle(MomentLocalDe(Local(2026, 7, 20, 12, 0)));
        // With `fermeture` false the two dates are swapped while the closure stays switched on: it
        // then starts on 20 July and ends on 10 July, so that 15 July, a Wednesday, keeps its own
        // row 2.
        enr.FixeDebutFermeture(c.fermeture ? debut : fin);
        enr.FixeFinFermeture(c.fermeture ? fin : debut);
        Heure(c.quand);
        EXPECT_EQ(DansPlageHoraire(), c.attendu);
    }
}

TEST_F(DroitsVisu_, NoScheduleOpenAccessOrNobodyIsAlwaysInside)
{
    Heure(Local(2026, 12, 14, 3, 0));
    EXPECT_TRUE(DansPlageHoraire());
    PlanningUneCase(0, 0);
    // Monday 03:00 is quarter 12 and only quarter 0 is allowed, so this refusal shows that the
    // later passes come from open access and from the schedule being switched off.
    EXPECT_FALSE(DansPlageHoraire());
    Droits().AccesLibre = 1;
    EXPECT_TRUE(DansPlageHoraire());
    Droits().AccesLibre = 0;
    Droits().FicheUtilisateur.FixeGestionPlanning(0);
    EXPECT_TRUE(DansPlageHoraire());
    uint8_t grille[JoursPlanning * QuartsParJour]{};
    EXPECT_FALSE(PlanningUtilisateurDefini(grille));
    // One allowed cell is enough to make a schedule; taking the last one shows that the search
    // runs to the end of the grid.
    grille[JoursPlanning * QuartsParJour - 1] = 1;
    EXPECT_TRUE(PlanningUtilisateurDefini(grille));
}

TEST_F(DroitsVisu_, AutoriseActionInItsOrder)
{
    Heure(Local(2026, 12, 14, 3, 0)); // Monday, quarter 12
    Lecteur().ModeLive = 1;
    // A reference, not a copy: the changes below act on the record that AutoriseAction reads.
    auto& fiche = Droits().FicheUtilisateur;
    // Outside the schedule: 165 even with every right.
    PlanningUneCase(0, 0);
    fiche.FixeDroitQuitter(1);
    fiche.FixeDroitAdministrer(1);
    EXPECT_FALSE(AutoriseAction());
    // ASSERT, since back() on an empty list would be undefined.
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown.back().numeroMessage, 165);
    EXPECT_EQ(boites.shown.back().titre, "quelvoZR8");
    // Inside, restricted to predefined screens: 167 in live, passes in playback.
    fiche.Planning()[12] = 1;
    fiche.FixeVerrouillerMosaiques(1);
    EXPECT_FALSE(AutoriseAction());
    EXPECT_EQ(boites.shown.back().numeroMessage, 167);
    Lecteur().ModeLive = 0;
    EXPECT_TRUE(AutoriseAction());
    // Nobody logged on in live: 166; open access passes.
    Lecteur().ModeLive = 1;
    // The emptied record also drops the schedule and the restriction to predefined screens, which
    // would otherwise answer 165 or 167 before 166.
    Droits().FicheUtilisateur = ParametresUtilisateur{};
    Droits().UtilisateurIdentifie = 0;
    EXPECT_FALSE(AutoriseAction());
    EXPECT_EQ(boites.shown.back().numeroMessage, 166);
    Droits().AccesLibre = 1;
    EXPECT_TRUE(AutoriseAction());
    // A muted refusal shows nothing, the next one shows its box again.
    Droits().AccesLibre = 0;
    const auto avant = boites.shown.size();
    // The mute serves for one refusal: AutoriseAction sets it back to 0, so it has to be set again
    // before each call that should stay silent.
    Droits().AutoriseActionMuet = 1;
    EXPECT_FALSE(AutoriseAction());
    EXPECT_EQ(boites.shown.size(), avant);
    EXPECT_EQ(Droits().AutoriseActionMuet, 0);
    EXPECT_FALSE(AutoriseAction());
    EXPECT_EQ(boites.shown.size(), avant + 1);
}

TEST_F(DroitsVisu_, DialogLogOnFindsEachRecordByItsOwnPasswordAndChangesNothingOnFailure)
{
    // Two records share one login: the search must go on past the first "agent" when its password
    // does not match, or "deux" would never be found.
    auto a = UtilisateurEcrit("agent", "un");
    a.FixeId(1);
    auto b = UtilisateurEcrit("agent", "deux");
    b.FixeId(2);
    b.FixeDroitQuitter(1);
    auto vide = UtilisateurEcrit("sanspasse", "");
    vide.FixeId(3);
    const fs::path fichier = donnees / FichierUtilisateurs;
    EcritFichier(fichier, std::vector{a, b, vide});

    ParametresUtilisateur fiche{};
    ASSERT_EQ(VerifieIdentification(fichier, "agent", "deux", fiche), 1);
    EXPECT_EQ(fiche.Id(), 2);
    EXPECT_EQ(LitMotDePasse(fiche.MotDePasse(), TableBrouillage{}), "deux"); // clear in memory
    ASSERT_EQ(VerifieIdentification(fichier, "agent", "un", fiche), 1);
    EXPECT_EQ(fiche.Id(), 1);
    // An empty password logs on where the record was written with one; for "agent" it is refused
    // below.
    EXPECT_EQ(VerifieIdentification(fichier, "sanspasse", "", fiche), 1);
    EXPECT_EQ(fiche.Id(), 3);

    // Kept to compare byte by byte: a failed search must leave the caller's record as the last
    // success filled it.
    const ParametresUtilisateur avant = fiche;
    // Only the first entry names std::pair; the braces after it take its type. The entries try
    // another letter case, a wrong password, an empty one and an unknown login.
    for (auto [nom, mdp] : {std::pair{"Agent", "un"}, {"agent", "trois"}, {"agent", ""}, {"inconnu", "un"}}) {
        EXPECT_EQ(VerifieIdentification(fichier, nom, mdp, fiche), 0) << nom << " / " << mdp;
        EXPECT_EQ(std::memcmp(fiche.octets(), avant.octets(), ParametresUtilisateur::Taille), 0);
    }
    // An absent file gives a negative result, distinct from the 0 of a user not found.
    EXPECT_LT(VerifieIdentification(donnees / "absent.dat", "agent", "un", fiche), 0);
}

TEST_F(DroitsVisu_, AutomaticLogOnByNameOrFlagNeverFallsBack)
{
    auto a = UtilisateurEcrit("agent", "un");
    auto b = UtilisateurEcrit("auto", "deux");
    b.FixeLoginAutomatique(1);
    const fs::path fichier = donnees / FichierUtilisateurs;
    EcritFichier(fichier, std::vector{a, b});
    ParametresUtilisateur fiche{};
    // With false the name plays no part and the record carrying the automatic flag is taken; with
    // true the name has to match a record that carries it.
    ASSERT_TRUE(TrouveLogonAutomatique(fichier, false, "", fiche));
    EXPECT_EQ(fiche.Login(), "auto");
    EXPECT_EQ(std::memcmp(fiche.MotDePasse(), b.MotDePasse(), TailleChampMotDePasse), 0); // as stored
    ASSERT_TRUE(TrouveLogonAutomatique(fichier, true, "auto", fiche));
    EXPECT_EQ(fiche.Login(), "auto");
    // Emptied so that the last check can show that none of the three failed searches filled it.
    fiche = ParametresUtilisateur{};
    EXPECT_FALSE(TrouveLogonAutomatique(fichier, true, "agent", fiche)) << "a name alone never logs on";
    EXPECT_FALSE(TrouveLogonAutomatique(fichier, true, "personne", fiche));
    EXPECT_FALSE(TrouveLogonAutomatique(fichier, true, "AGENT", fiche));
    EXPECT_EQ(fiche.Login(), "");
}

TEST_F(DroitsVisu_, ATableSetInTheSettingsProgramsIniIsUsedAlike)
{
    zr8::test::writeFile(racine.path() / "zozivezo.INI",
                         "[Passwords]\r\nScrambleTable=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21\r\n");
    ASSERT_TRUE(ChoisitTableBrouillageProgramme(racine.path()));
    const fs::path fichier = donnees / FichierUtilisateurs;
    // The record is written with the table in force at this moment, so the table must be chosen
    // before. The steps below change only the table, never the file.
    EcritFichier(fichier, std::vector{UtilisateurEcrit("agent", "secret")}); // written with that table
    ChoisitTableBrouillage(TableBrouillageParDefaut());
    ParametresUtilisateur fiche{};
    EXPECT_EQ(VerifieIdentification(fichier, "agent", "secret", fiche), 0) << "another table reads another text";
    ASSERT_TRUE(ChoisitTableBrouillageProgramme(racine.path()));
    EXPECT_EQ(VerifieIdentification(fichier, "agent", "secret", fiche), 1);
    // The table chosen is shared by the whole program: the default is put back for the tests that
    // follow.
    ChoisitTableBrouillage(TableBrouillageParDefaut());
}

TEST_F(DroitsVisu_, TheClockLogsOffEveryFifthTickOnceTheScheduleEnds)
{
    // The callbacks capture these by reference, so changing them between ticks changes what the
    // clock is told.
    bool applicable = true, dedans = true;
    int deconnexions = 0;
    HorlogeLecteur horloge;
    horloge.PlanningApplicable = [&] { return applicable; };
    horloge.DansPlageHoraire = [&] { return dedans; };
    horloge.BasculeLogon = [&] { ++deconnexions; };
    // These five ticks use up one full round, check included; the count starts afresh and the next
    // check falls on the tenth tick.
    for (int i = 0; i < 5; ++i)
        horloge.Tick();
    EXPECT_EQ(deconnexions, 0) << "inside the schedule";
    dedans = false;
    for (int i = 0; i < 4; ++i)
        horloge.Tick();
    EXPECT_EQ(deconnexions, 0) << "checked on the fifth tick only";
    horloge.Tick();
    EXPECT_EQ(deconnexions, 1);
    applicable = false;
    // Another full round, so a check does fall due while `dedans` is still false; only
    // `applicable` holds back a second log-off.
    for (int i = 0; i < 5; ++i)
        horloge.Tick();
    EXPECT_EQ(deconnexions, 1) << "nobody with a schedule";
}

TEST_F(DroitsVisu_, LoginFileKeepsThirtyCharactersWithoutLineEnd)
{
    // No file has been written yet: the login reads as empty.
    EXPECT_EQ(LitLogin(donnees), "");
    EcritLogin(donnees, std::string(40, 'x'));
    EXPECT_EQ(zr8::test::readFile(donnees / FichierLogin), std::string(30, 'x'));
    EXPECT_EQ(LitLogin(donnees), std::string(30, 'x'));
}

TEST_F(DroitsVisu_, LocalAddressesInTheirOrder)
{
    Visu().AdresseLocale = "192.168.1.5";
    Visu().ListeAdressesLocales = {"10.0.0.2"};
    for (auto [adresse, locale] : {std::pair{"192.168.1.5", true}, {"127.0.0.1", true}, {"10.0.0.2", true},
                                   {"10.0.0.3", false}, {"", false}}) {
        // Both addresses get the same value, so that one table checks the two functions; an empty
        // address is not local.
        Lecteur().AdresseServeur = adresse;
        Lecteur().AdresseAlarmes = adresse;
        EXPECT_EQ(AdresseServeurLocale(), locale) << adresse;
        EXPECT_EQ(AdresseAlarmesLocale(), locale) << adresse;
    }
}

} // namespace
