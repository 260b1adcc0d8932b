/*
 * Checks the load and save functions of the parameter tables against real files in the fixture's
 * temporary folder. A loader fills the shared tables, a saver writes them back, and the tests
 * compare the bytes, the journal and the trace. One table of cases drives the checks common to the
 * parameter files; the others cover the values a recorder save publishes, failed writes and the
 * lock on the plates file. Loading comes before saving wherever the saved content must come from a
 * file.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <sys/resource.h>
#include <thread>

#include "dossier_parametres.h"
#include "libs/store/historique.h"
#include "libs/store/tables/chargeurs.h"
#include "libs/store/tables/sauveurs.h"
#include "libs/store/verrou_fichier.h"

using fixtures::enregistrementAleatoire;
using fixtures::poseEntier;
using fixtures::poseTexte;

namespace {

using Fonction = bool (*)(const std::filesystem::path&);

// One parameter file with its loader and saver. The key offset and kind tell the generator how to
// build records already in the order the saver is expected to write; without a key, the order of
// the file is kept.
struct Fichier {
    const char* nom;
    std::size_t taille;
    int nb;                  // records in the test file
    long offsetCle;          // -1: not sorted
    bool cleEntiere;         // signed int32 key
    Fonction charge;
    Fonction sauve;
};

// The record size, count and key offset must agree with the loader and saver of the same row,
// since the test data is built from them alone.
const Fichier Fichiers[] = {
    {"enregistreurs_v1.dat", 7805, 1, -1, false, ChargeParametresEnregistreurs, SauveParametresEnregistreurs},
    {"cameras_v1.dat", 15928, 120, 8, false, ChargeParametresCameras, SauveParametresCameras},
    {"plans_v1.dat", 5871, 100, 4, false, ChargeParametresPlans, SauveParametresPlans},
    {"transmetteurs_v1.dat", 5674, 1, -1, false, ChargeParametresTransmetteurs, SauveParametresTransmetteurs},
    {"alarmes_v1.dat", 7331, 100, 8, false, ChargeParametresAlarmes, SauveParametresAlarmes},
    {"utilisateurs_v1.dat", 7873, 100, 8, false, ChargeParametresUtilisateurs, SauveParametresUtilisateurs},
    {"feries_v1.dat", 22, 20, -1, false, ChargeParametresFeries, SauveParametresFeries},
    {"destinataires_v1.dat", 5368, 100, 8, false, ChargeParametresDestinataires, SauveParametresDestinataires},
    {"peripheriques_v2.dat", 27803, 100, 8, false, ChargeParametresPeripheriques, SauveParametresPeripheriques},
    {"monitorings_v1.dat", 110931, 1, -1, false, ChargeParametresMonitoring, SauveParametresMonitorings},
    {"caisses_v1.dat", 5116, 100, 29, true, ChargeParametresCaisses, SauveParametresCaisses},
    {"plaques_v1.dat", 573, 5000, 8, false, ChargeParametresPlaques, SauveParametresPlaques},
    {"acces_v1.dat", 5072, 100, 8, false, ChargeParametresAcces, SauveParametresAcces},
    {"mesures_v1.dat", 5072, 100, 8, false, ChargeParametresMesures, SauveParametresMesures},
    {"recofaces_v1.dat", 5072, 100, 8, false, ChargeParametresRecoFaces, SauveParametresRecoFaces},
    {"telecommandes_v1.dat", 11117, 100, 8, false, ChargeParametresTelecommandes, SauveParametresTelecommandes},
};

// Records of random bytes whose keys rise with k (so that the file is in sorted order), with
// positive ids where the table has ids at +4, and in order screens for the monitoring record.
std::vector<std::string> enregistrementsEnOrdre(const Fichier& f, std::mt19937& alea)
{
    std::vector<std::string> tous;
    for (int k = 0; k < f.nb; ++k) {
        std::string r = enregistrementAleatoire(f.taille, alea);
        // Only the 22-byte holiday records are left out: they keep their random bytes, with no id
        // at offset 4.
        if (f.taille > 22)
            poseEntier(r, 4, k + 1);
        // Signed keys run from -500 to 193 over 100 records, so a comparison that ignored the sign
        // would misplace the negative ones.
        if (f.offsetCle >= 0 && f.cleEntiere)
            poseEntier(r, f.offsetCle, -500 + 7 * k);
        else if (f.offsetCle >= 0)
            poseTexte(r, f.offsetCle, "K" + std::to_string(10000 + k));
        tous.push_back(r);
    }
    // The monitoring record needs a plausible screen count at offset 8 instead of random bytes,
    // and labels that rise from one screen to the next.
    if (f.taille == 110931) {
        poseEntier(tous[0], 8, 3);
        for (int s = 0; s < 3; ++s)
            poseTexte(tous[0], 31 + 1059 * s, "Ecran " + std::to_string(s));
    }
    return tous;
}

} // namespace

class Sauvegarde : public DossierParametres {};

TEST_F(Sauvegarde, LoadThenSaveWritesTheSameBytesInKeyOrder)
{
    // The fixed seed gives the same records at each run, so a failure can be reproduced.
    std::mt19937 alea(2024);
    for (const Fichier& f : Fichiers) {
        const std::vector<std::string> enOrdre = enregistrementsEnOrdre(f, alea);
        const std::string attendu = fixtures::concatene(enOrdre);

        ecrit(f.nom, attendu);
        EXPECT_TRUE(f.charge(donnees)) << f.nom;
        EXPECT_TRUE(f.sauve(donnees)) << f.nom;
        EXPECT_EQ(lit(f.nom), attendu) << f.nom;

        if (f.offsetCle < 0)
            continue;
        // The same records in reverse: a sorting saver must bring them back to key order, so the
        // expected bytes are those of the first pass.
        const std::string inverse = fixtures::concatene(std::vector<std::string>(enOrdre.rbegin(), enOrdre.rend()));
        ecrit(f.nom, inverse);
        EXPECT_TRUE(f.charge(donnees)) << f.nom;
        EXPECT_TRUE(f.sauve(donnees)) << f.nom;
        // The known plates, which other programs write too, are written only when they changed.
        const bool ecritSiChange = std::string(f.nom) == "plaques_v1.dat";
        EXPECT_TRUE(lit(f.nom) == (ecritSiChange ? inverse : attendu)) << "the records come back in key order: " << f.nom;
    }
    EXPECT_TRUE(journal().empty());
}

TEST_F(Sauvegarde, EmptyTablesWriteEmptyFilesButHolidaysAreAlways20)
{
    for (const Fichier& f : Fichiers)
        EXPECT_TRUE(f.sauve(donnees)) << f.nom;
    for (const Fichier& f : Fichiers) {
        // The holiday table is written whole even when empty: 20 records of 22 bytes make 440.
        const std::size_t attendu = std::string(f.nom) == "feries_v1.dat" ? 440 : 0;
        EXPECT_EQ(lit(f.nom).size(), attendu) << f.nom;
    }
}

TEST_F(Sauvegarde, RecorderSaveCopiesTheValuesOfTheGeneralFile)
{
    std::string r(7805, '\0');
    // The address is longer than its copy may be: the 31 characters come back as the first 20,
    // "192.168.100.200.extr".
    poseTexte(r, 8, "192.168.100.200.extra.long.name");
    poseTexte(r, 48, "Site principal");
    poseTexte(r, 3109, std::string(200, 'p'));
    poseEntier(r, 2747, 6123);
    poseEntier(r, 4, 1);
    ecrit("enregistreurs_v1.dat", r);
    ASSERT_TRUE(ChargeParametresEnregistreurs(donnees));

    ASSERT_TRUE(SauveParametresEnregistreurs(donnees));
    const TablesParametres& t = Tables();
    EXPECT_EQ(t.LibelleEnregistreurCsv, "Site principal");
    EXPECT_EQ(t.AdresseEnregistreurCsv, "192.168.100.200.extr");
    EXPECT_EQ(t.CheminFichierGeneralCsv, std::string(200, 'p'));
    EXPECT_EQ(t.PortEnregistreurCsv, 6123);

    Tables().ParametresEnregistreurs[0].FixeLibelle("Autre");
    // The folder doesn't exist, so the write fails; the label "Autre" is in the table by then but
    // must not reach the copy.
    EXPECT_FALSE(SauveParametresEnregistreurs(racine / "absent"));
    EXPECT_EQ(t.LibelleEnregistreurCsv, "Site principal") << "a failed save keeps the copies of the last good one";
}

TEST_F(Sauvegarde, RecorderSaveSetsTheEventJournalCap)
{
    std::string r(7805, '\0');
    poseEntier(r, 4, 1);
    poseEntier(r, 3094, 2000);
    ecrit("enregistreurs_v1.dat", r);
    ASSERT_TRUE(ChargeParametresEnregistreurs(donnees));
    // The cap lives outside the tables and the fixture doesn't reset it, so the test sets a known
    // value first and puts it back at the end.
    ChoisitLimiteHistorique(LimiteHistoriqueParDefaut);

    ASSERT_TRUE(SauveParametresEnregistreurs(donnees));
    // The record's 2000 becomes 2000000: the factor is 1000, not 1024.
    EXPECT_EQ(LimiteHistoriqueCourante(), 2000000);

    Tables().ParametresEnregistreurs[0].FixeTailleMaxJournalKo(3000);
    EXPECT_FALSE(SauveParametresEnregistreurs(racine / "absent"));
    EXPECT_EQ(LimiteHistoriqueCourante(), 2000000) << "a failed save keeps the cap of the last good one";
    ChoisitLimiteHistorique(LimiteHistoriqueParDefaut);
}

TEST_F(Sauvegarde, FailedSaveLeavesThePreviousFileWhole)
{
    std::mt19937 alea(5);
    const std::string precedent = enregistrementAleatoire(573 * 10, alea);
    ecrit("plaques_v1.dat", precedent);
    // 5000 records of 573 bytes make 2865000 bytes, far above the 65536 allowed below, so the
    // write can't complete.
    Tables().NbPlaques = 5000;
    for (int i = 0; i < 5000; ++i)
        Tables().ParametresPlaques[i].FixeId(i + 1);

    // The system refuses to let the file grow past 64 KB: the write fails half-way.
    rlimit ancienne {};
    ::getrlimit(RLIMIT_FSIZE, &ancienne);
    // SIGXFSZ ends the process by default. Once it is ignored, the write returns an error instead,
    // and the saver can handle it.
    auto ancienSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = ancienne;
    // Only the soft limit goes down; with the hard limit untouched, an ordinary process may raise
    // it again afterwards.
    limite.rlim_cur = 64 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
    // The result is kept and checked only after the limit and the signal handler are restored, so
    // that neither affects the checks or later tests.
    const bool ok = SauveParametresPlaques(donnees);
    ::setrlimit(RLIMIT_FSIZE, &ancienne);
    std::signal(SIGXFSZ, ancienSignal);

    EXPECT_FALSE(ok);
    EXPECT_EQ(lit("plaques_v1.dat"), precedent);
    std::vector<std::string> restants;
    for (const auto& e : std::filesystem::directory_iterator(donnees))
        restants.push_back(e.path().filename().string());
    // Directory iteration has no set order, hence the sort. The lock file stays after the save and
    // is expected here.
    std::sort(restants.begin(), restants.end());
    EXPECT_EQ(restants, (std::vector<std::string>{"plaques_v1.dat", "plaques_v1.dat.lock"}))
        << "no temporary file is left behind";
    auto lignes = journal();
    // A fatal check, because the next lines index the vector. The summary comes first, then the
    // detail, whose errno 27 is EFBIG on Linux.
    ASSERT_EQ(lignes.size(), 2u);
    EXPECT_EQ(lignes[0], "erreur : SauveParametresPlaques");
    EXPECT_EQ(lignes[1].rfind("erreur : write (errno 27", 0), 0u) << lignes[1];
    auto t = trace();
    EXPECT_NE(std::find_if(t.begin(), t.end(),
                           [](const std::string& l) { return l.ends_with("(SauveParametresPlaques)"); }),
              t.end());
}

TEST_F(Sauvegarde, SaverWithoutSummaryWritesOnlyItsDetailLine)
{
    // Errno 2 is ENOENT, from the missing folder. Unlike the plates saver, this one adds no
    // summary line before the detail.
    EXPECT_FALSE(SauveParametresDestinataires(racine / "absent"));
    auto lignes = journal();
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_EQ(lignes[0].rfind("erreur : write (errno 2", 0), 0u) << lignes[0];
    auto t = trace();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_TRUE(t[0].ends_with("(SauveParametresDestinataires)")) << t[0];
}

// The lock lives in the inner block: the saver thread starts while it is held, must still be
// waiting after the pause, and can finish only once the block ends. The join therefore comes after
// the block; inside it, the test would wait forever.
TEST_F(Sauvegarde, PlatesWaitForTheOtherWritersLock)
{
    ecrit("plaques_v1.dat", "ancien");
    Tables().NbPlaques = 1;
    std::atomic<bool> fini{false};
    std::thread sauveur;
    {
        VerrouFichier autreProgramme(donnees / "plaques_v1.dat");
        // This fatal check stands before the thread starts. Returning early later on would destroy
        // a thread not yet joined, which ends the program, so the checks that follow inside the
        // block are non-fatal.
        ASSERT_TRUE(autreProgramme.tenu());
        sauveur = std::thread([&] {
            SauveParametresPlaques(donnees);
            fini = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(fini.load()) << "the save went on while another program held the lock";
        EXPECT_EQ(lit("plaques_v1.dat"), "ancien");
    }
    sauveur.join();
    // The 6 bytes of "ancien" are replaced by the one record of the table, 573 bytes.
    EXPECT_EQ(lit("plaques_v1.dat").size(), 573u);
}
