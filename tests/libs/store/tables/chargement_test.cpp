/*
 * Writes parameter files into the data folder of the fixture, runs the loaders on them, and checks
 * what comes back: the result, the count and bytes in Tables(), and the journal and trace lines.
 * The functions set in ControlesChargement() are called by the loaders with the index of a record,
 * which lets a test watch or interrupt a load. Tables and logs are shared by the cases of a test,
 * so the loops call SetUp() before each case and remove the log files after it, as the journal is
 * compared as a whole.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "dossier_parametres.h"
#include "platform/cp1252.h"
#include "libs/store/tables/chargeurs.h"

using fixtures::enregistrementAleatoire;
using fixtures::poseEntier;
using fixtures::poseTexte;

namespace {

using Chargeur = bool (*)(const std::filesystem::path&);

// The length is given explicitly because records contain zero bytes, which would end a C string
// early.
std::string octetsDe(const void* p, std::size_t n)
{
    return std::string(static_cast<const char*>(p), n);
}

} // namespace

class Chargement : public DossierParametres {};

TEST_F(Chargement, EmptyFolderGivesOnlyTheThreeSingleRecords)
{
    // The checks see the record as made: the recorder's before its id is set, the others after.
    std::vector<std::string> vus;
    // Table name and id are joined into one text, so a single comparison checks which checks ran,
    // in what order, and which id they saw.
    auto note = [&](const char* table, int32_t id) { vus.push_back(std::string(table) + std::to_string(id)); };
    ControlesChargement().Enregistreur = [&](int32_t i) {
        note("enregistreur", Tables().ParametresEnregistreurs[i].Id());
        return true;
    };
    ControlesChargement().Transmetteur = [&](int32_t i) {
        note("transmetteur", Tables().ParametresTransmetteurs[i].Id());
        return true;
    };
    ControlesChargement().Monitoring = [&](int32_t i) {
        note("monitoring", Tables().ParametresMonitorings[i].Id());
        return true;
    };
    ControlesChargement().Camera = [&](int32_t) { return true; };

    // The loaders share one signature and can run from a list. Its order matters: it fixes the
    // order expected in vus.
    const Chargeur tous[] = {ChargeParametresEnregistreurs, ChargeParametresCameras,       ChargeParametresPlans,
                             ChargeParametresTransmetteurs, ChargeParametresAlarmes,       ChargeParametresUtilisateurs,
                             ChargeParametresFeries,        ChargeParametresDestinataires, ChargeParametresPeripheriques,
                             ChargeParametresMonitoring,    ChargeParametresCaisses,       ChargeParametresPlaques,
                             ChargeParametresAcces,         ChargeParametresMesures,       ChargeParametresRecoFaces,
                             ChargeParametresTelecommandes};
    for (Chargeur charge : tous)
        EXPECT_TRUE(charge(RepertoireParametres()));

    const TablesParametres& t = Tables();
    // The recorder is seen with id 0 and the other two with id 1, yet all three have id 1 in the
    // tables once loaded.
    EXPECT_EQ(vus, (std::vector<std::string>{"enregistreur0", "transmetteur1", "monitoring1"}));
    EXPECT_EQ(t.NbEnregistreurs, 1);
    EXPECT_EQ(t.ParametresEnregistreurs[0].Id(), 1);
    EXPECT_EQ(t.NbTransmetteurs, 1);
    EXPECT_EQ(t.ParametresTransmetteurs[0].Id(), 1);
    EXPECT_EQ(t.NbMonitorings, 1);
    EXPECT_EQ(t.ParametresMonitorings[0].Id(), 1);
    for (int32_t nb : {t.NbCameras, t.NbPlans, t.NbAlarmes, t.NbUtilisateurs, t.NbDestinataires, t.NbPeripheriques,
                       t.NbCaisses, t.NbPlaques, t.NbAcces, t.NbMesures, t.NbRecoFaces, t.NbTelecommandes})
        EXPECT_EQ(nb, 0);
    EXPECT_TRUE(journal().empty());
    EXPECT_TRUE(std::filesystem::is_empty(donnees)) << "a load never creates a file";
}

TEST_F(Chargement, DataFolderIsThatOfTheProgramFoldersOnceSet)
{
    // The folder is asked for twice in one test because it must be worked out at each call: a
    // result kept from the first call would miss the change.
    EXPECT_EQ(RepertoireParametres(), donnees);
    Etat().Dossiers.RepDonnees = racine / "ailleurs";
    EXPECT_EQ(RepertoireParametres(), racine / "ailleurs");
}

// Two full records followed by 100 stray bytes must give a failed load that still keeps the two
// records. The wording of the error differs between loaders, so each case carries its own lines.
TEST_F(Chargement, RecordCutShortIsAReadErrorAfterTheFullRecords)
{
    struct Cas {
        const char* fichier;
        std::size_t taille;
        Chargeur charge;
        // A pointer to the live counter in Tables(), so the value is read after the load and not
        // when the case is built.
        const int32_t* nb;
        std::vector<std::string> lignes; // journal
        std::string detail;              // trace line of the read error
    };
    const TablesParametres& t = Tables();
    const Cas cas[] = {
        {"plans_v1.dat", 5871, ChargeParametresPlans, &t.NbPlans,
         {"erreur : ChargeParametresPlans", "erreur: read, ChargeParametresPlans"},
         "erreur: read, ChargeParametresPlans(Initialisation)"},
        {"plaques_v1.dat", 573, ChargeParametresPlaques, &t.NbPlaques,
         {"erreur : ChargeParametresPlaques", "erreur : read"}, "erreur : read(ChargeParametresPlaques)"},
        {"telecommandes_v1.dat", 11117, ChargeParametresTelecommandes, &t.NbTelecommandes, {"erreur : read"},
         "erreur : read(ChargeParametresTelecommandes)"},
    };
    std::mt19937 alea(7);
    for (const Cas& c : cas) {
        SetUp();
        // For plates this makes 573 * 2 + 100 = 1246 bytes: two reads succeed and the third gets
        // only 100.
        std::string contenu = enregistrementAleatoire(c.taille * 2 + 100, alea);
        ecrit(c.fichier, contenu);
        EXPECT_FALSE(c.charge(donnees)) << c.fichier;
        EXPECT_EQ(*c.nb, 2) << c.fichier;
        EXPECT_EQ(journal(), c.lignes) << c.fichier;
        auto lignes = trace();
        EXPECT_NE(std::find(lignes.begin(), lignes.end(), c.detail), lignes.end()) << c.fichier;
        // Both logs go before the second load, so that its empty journal really belongs to it.
        std::filesystem::remove(racine / "zozivezo.log");
        std::filesystem::remove(racine / "zozivezo.txt");

        // The same loader now reads an empty file. The count must fall from 2 to 0, which shows
        // that a load replaces the table and does not add to it.
        ecrit(c.fichier, "");
        EXPECT_TRUE(c.charge(donnees)) << "an empty file is no error: " << c.fichier;
        EXPECT_EQ(*c.nb, 0);
        EXPECT_TRUE(journal().empty());
    }
}

TEST_F(Chargement, ShortRecorderFileIsTheRecordWithItsMissingTail)
{
    std::mt19937 alea(3);
    const std::string contenu = enregistrementAleatoire(5000, alea);
    ecrit("enregistreurs_v1.dat", contenu);

    // The load reports a failure, but the record is there and counted: a caller cannot take false
    // to mean that the table is empty.
    EXPECT_FALSE(ChargeParametresEnregistreurs(donnees));
    const ParametresEnregistreur& r = Tables().ParametresEnregistreurs[0];
    EXPECT_EQ(Tables().NbEnregistreurs, 1);
    EXPECT_EQ(r.Id(), 1);
    // The 2805 bytes the file lacks read as zeros, and bytes 4 to 7 hold the id 1 in place of the
    // random ones from the file.
    std::string attendu = contenu + std::string(7805 - 5000, '\0');
    poseEntier(attendu, 4, 1);
    EXPECT_EQ(octetsDe(r.octets(), 7805), attendu);
}

TEST_F(Chargement, CamerasWithoutAPositiveIdAreDropped)
{
    std::mt19937 alea(11);
    std::vector<std::string> enregistrements;
    // The two records to drop stand between two good ones, so the second good one has to close the
    // gap.
    const std::pair<int32_t, const char*> cameras[] = {{5, "Entree"}, {0, "Zero"}, {-3, "Negatif"}, {9, "Parking"}};
    for (auto [id, libelle] : cameras) {
        std::string r = enregistrementAleatoire(15928, alea);
        poseEntier(r, 4, id);
        poseTexte(r, 8, libelle);
        enregistrements.push_back(r);
    }
    ecrit("cameras_v1.dat", fixtures::concatene(enregistrements));
    std::vector<int32_t> controles;
    // The check answers false, yet the camera stays and the load succeeds. It also notes the id
    // found at the index it is given, which proves that the index is the final one.
    ControlesChargement().Camera = [&](int32_t i) {
        controles.push_back(Tables().ParametresCameras[i].Id());
        return false;
    };

    EXPECT_TRUE(ChargeParametresCameras(donnees));
    const TablesParametres& t = Tables();
    ASSERT_EQ(t.NbCameras, 2);
    // Dropped cameras never reach the check.
    EXPECT_EQ(controles, (std::vector<int32_t>{5, 9}));
    EXPECT_EQ(octetsDe(t.ParametresCameras[0].octets(), 15928), enregistrements[0]);
    // The fourth record of the file lands at index 1 with its bytes unchanged.
    EXPECT_EQ(octetsDe(t.ParametresCameras[1].octets(), 15928), enregistrements[3]);
    // The slot after the last camera is clean, so a dropped record leaves nothing behind.
    EXPECT_EQ(octetsDe(t.ParametresCameras[2].octets(), 15928), std::string(15928, '\0'));
    EXPECT_TRUE(journal().empty());
}

// A file with too many records is not a failure: the load returns true, fills the table and
// reports the surplus in one journal line, such as 130 - 120 = 10 for cameras.
TEST_F(Chargement, RecordsBeyondTheCapacityAreLeftOutWithAJournalLine)
{
    struct Cas {
        const char* fichier;
        std::size_t taille;
        // The offsets are part of the case because the two layouts differ: a plan has its id at 0
        // and its label at 4, a camera at 4 and 8.
        std::size_t offsetId;
        std::size_t offsetLibelle;
        int nbFichier;
        Chargeur charge;
        const int32_t* nb;
        int32_t capacite;
        std::string ligne;
    };
    const TablesParametres& t = Tables();
    const Cas cas[] = {
        {"cameras_v1.dat", 15928, 4, 8, 130, ChargeParametresCameras, &t.NbCameras, 120,
         std::string("ChargeParametresCameras : 10 enregistrement(s) au-delà de la capacité de 120 non chargé(s)")},
        {"plans_v1.dat", 5871, 0, 4, 101, ChargeParametresPlans, &t.NbPlans, 100,
         std::string("ChargeParametresPlans : 1 enregistrement(s) au-delà de la capacité de 100 non chargé(s)")},
    };
    for (const Cas& c : cas) {
        SetUp();
        std::string contenu(c.taille * c.nbFichier, '\0');
        for (int i = 0; i < c.nbFichier; ++i) {
            // Ids start at 1, so no camera is dropped for lack of a positive id and the surplus
            // alone explains the count.
            poseEntier(contenu, i * c.taille + c.offsetId, i + 1);
            poseTexte(contenu, i * c.taille + c.offsetLibelle, "L" + std::to_string(1000 + i));
        }
        ecrit(c.fichier, contenu);
        EXPECT_TRUE(c.charge(donnees)) << c.fichier;
        EXPECT_EQ(*c.nb, c.capacite) << c.fichier;
        EXPECT_EQ(journal(), std::vector<std::string>{c.ligne});
        std::filesystem::remove(racine / "zozivezo.log");
    }
    // Index 99 holds id 100, so the record left out is the last of the file, id 101.
    EXPECT_EQ(Tables().ParametresPlans[99].Id(), 100) << "the first records of the file are kept";
}

TEST_F(Chargement, ExistingFileThatCannotBeReadFailsAndIsNeverAnEmptyTable)
{
    struct Cas {
        const char* fichier;
        Chargeur charge;
        const int32_t* nb;
        // The recorder table counts 1 even when its file cannot be read, because its single record
        // always exists; the other two stay at 0.
        int32_t nbAttendu;
        std::string resume;
        std::string detail; // trace line before the system error text
    };
    const TablesParametres& t = Tables();
    const Cas cas[] = {
        {"cameras_v1.dat", ChargeParametresCameras, &t.NbCameras, 0, "erreur : ChargeParametresCameras",
         "erreur: open, ChargeParametresCameras "},
        {"plaques_v1.dat", ChargeParametresPlaques, &t.NbPlaques, 0, "erreur : ChargeParametresPlaques",
         "erreur : open "},
        {"enregistreurs_v1.dat", ChargeParametresEnregistreurs, &t.NbEnregistreurs, 1,
         "erreur : ChargeParametresEnregistreurs", "erreur: open, ChargeParametresEnregistreurs "},
    };
    for (const Cas& c : cas) {
        SetUp();
        std::filesystem::create_directory(donnees / c.fichier); // open works, reading cannot
        EXPECT_FALSE(c.charge(donnees)) << c.fichier;
        EXPECT_EQ(*c.nb, c.nbAttendu);
        auto lignes = journal();
        // An assertion that ends the test here, since the two elements are indexed just below.
        ASSERT_EQ(lignes.size(), 2u) << c.fichier;
        EXPECT_EQ(lignes[0], c.resume);
        // rfind with position 0 tests only the start of the line; the system error text behind it
        // varies and is merely checked for errno.
        EXPECT_EQ(lignes[1].rfind(c.detail, 0), 0u) << lignes[1];
        EXPECT_NE(lignes[1].find("errno"), std::string::npos) << lignes[1];
        std::filesystem::remove(racine / "zozivezo.log");
    }

    if (::geteuid() != 0) { // permissions do not stop root
        SetUp();
        // The size is exactly one alarm record, so the refused access is the only reason for the
        // load to fail.
        ecrit("alarmes_v1.dat", std::string(7331, 'a'));
        ::chmod((donnees / "alarmes_v1.dat").c_str(), 0);
        EXPECT_FALSE(ChargeParametresAlarmes(donnees));
        EXPECT_EQ(lit("alarmes_v1.dat").size(), 0u) << "still unreadable";
    }
}

TEST_F(Chargement, ExceptionInACheckStopsTheLoadWithTheFileText)
{
    // Three complete records with positive ids, so nothing in the file itself can stop the load.
    std::string contenu(7873 * 3, '\0');
    for (int i = 0; i < 3; ++i) {
        poseEntier(contenu, i * 7873 + 4, i + 1);
        poseTexte(contenu, i * 7873 + 8, "u" + std::to_string(i));
    }
    ecrit("utilisateurs_v1.dat", contenu);
    // The check accepts index 0 and throws at index 1. The loader must catch this itself and
    // return false; an exception passing through would end the test.
    ControlesChargement().Utilisateur = [](int32_t i) -> bool {
        if (i == 1)
            throw std::runtime_error("fiche illisible");
        return false;
    };

    EXPECT_FALSE(ChargeParametresUtilisateurs(donnees));
    // The count covers only records whose check has finished: the one at index 1 is not included,
    // and the third is not reached.
    EXPECT_EQ(Tables().NbUtilisateurs, 1) << "the record checked before the failure stays";
    // The journal gets the two general lines and not the text of the exception.
    EXPECT_EQ(journal(), (std::vector<std::string>{"erreur : chargement paramètres utilisateurs",
                                                   "erreur : ChargeParametresUtilisateurs"}));
}
