// The points-of-sale and access-control searches over a small site: registers of both kinds,
// access controls with and without a usable camera, side files read in place, the same tree
// answered by the recorder stand-in on loopback, and a register chosen in a multi-site list.
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/recherche/parametres_fixture.h"
#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/folders.h"
#include "platform/texte_formate.h"
#include "services/recorder/journal_enregistreur.h"
#include "services/recorder/serveur_enregistreur.h"
#include "support/temp_folder.h"
#include "viewer/search/controles_acces.h"
#include "viewer/search/recherche_caisses.h"

namespace fs = std::filesystem;
using namespace std::chrono;
using namespace recherche_test;

namespace {

constexpr sys_days Jour1CaissesAcces = sys_days{2026y / December / 14};
constexpr sys_days Jour2CaissesAcces = Jour1CaissesAcces + days{1};

// Milliseconds within the minute, then the text's length in bytes, six digits each, then the text:
// Record(1000, "AB") is "001000000002AB". Both numbers must stay below 1,000,000 or the columns
// shift.
std::string Record(int ms, const std::string& texte)
{
    return zr8::formatText("%06d%06d", ms, static_cast<int>(texte.size())) + texte;
}

// The register number opens the line and decides whose ticket it is; 0001 is the code that the
// operation filter compares.
std::string Leo(int caisse, const std::string& ligne)
{
    return zr8::formatText("%06d         0001 ", caisse) + ligne;
}

// A register record: label, code, model and its camera ids.
std::string RecordCaisse(const std::string& libelle, int32_t code, int32_t modele, std::vector<int32_t> cameras)
{
    using namespace zr8::test;
    std::string r = RecordVide(5116);
    PoseEntier(r, 4, code);
    PoseTexte(r, 8, libelle);
    PoseEntier(r, 29, code);
    // The camera count comes first, then 4-byte ids from offset 77.
    PoseEntier(r, 73, static_cast<int32_t>(cameras.size()));
    for (std::size_t i = 0; i < cameras.size(); ++i)
        PoseEntier(r, 77 + 4 * i, cameras[i]);
    // The ids have room for ten, as 77 + 4 * 10 = 117. An eleventh would land here and be
    // overwritten by the model.
    PoseEntier(r, 117, modele);
    return r;
}

// Shorter layout than a register: the camera count is at 29 and the ids start at 33. Every control
// gets the same 1 at offset 4, so only the label tells them apart.
std::string RecordAcces(const std::string& libelle, std::vector<int32_t> cameras)
{
    using namespace zr8::test;
    std::string r = RecordVide(5072);
    PoseEntier(r, 4, 1);
    PoseTexte(r, 8, libelle);
    PoseEntier(r, 29, static_cast<int32_t>(cameras.size()));
    for (std::size_t i = 0; i < cameras.size(); ++i)
        PoseEntier(r, 33 + 4 * i, cameras[i]);
    return r;
}

class CaissesAcces : public ::testing::Test {
protected:
    CaissesAcces()
    {
        // ZR8_RUNTIME_DIR already points here, because the members are set up before this body
        // runs; the folder itself has to be made now.
        zr8::ensurePrivateFolder(dossier / "run");
        // All three cameras have a channel, but CAM3 is marked inactive, so whatever hangs on it
        // must give no line.
        Site(donnees, {{1, "CAM1"}, {2, "CAM2"}, {3, "CAM3", false}}, RecordEnregistreur({1, 2, 3}, 3, 6000));
        // One register of model 0, one of model 2, one without a camera and one whose only camera
        // is inactive.
        zr8::test::writeFile(donnees / "caisses_v1.dat",
                             RecordCaisse("CAISSE1", 1, 0, {1}) + RecordCaisse("STRAT", 2, 2, {2}) +
                                 RecordCaisse("SANSCAM", 3, 0, {}) + RecordCaisse("INACTIVE", 4, 0, {3}));
        zr8::test::writeFile(donnees / "acces_v1.dat", RecordAcces("PORTE A", {1}) + RecordAcces("PORTE B", {2}) +
                                                           RecordAcces("PORTE C", {1}) + RecordAcces("SANS", {}) +
                                                           RecordAcces("INACTIF", {3}));
        // Register 1 (LEO) and register 2's stray record in CAM1's ".cai"; a Strator ticket at CAM2.
        Minute("CAM1", "14-12-2026", 10, 5, ".cai",
               Record(59999, Leo(1, "PAIN 1.20")) + Record(1000, Leo(2, "AUTRE CAISSE")));
        // The extension is in capitals on purpose of the lookup: this ticket is expected among the
        // results, so case must not matter.
        Minute("CAM1", "15-12-2026", 8, 0, ".CAI", Record(2000, Leo(1, "LAIT 0.90")));
        Minute("CAM2", "14-12-2026", 11, 30, ".str", Record(3000, "CAISSE 2;VENTE;REMISE;PAIN\r\n"));
        // A ".cai" file beside the camera of a model 2 register, whose tickets come from ".str"
        // files; it must add nothing.
        Minute("CAM2", "14-12-2026", 11, 31, ".cai", Record(3000, Leo(9, "PAS LU")));
        // A well-formed ticket of register 4: only the inactive camera keeps it out of the
        // results.
        Minute("CAM3", "14-12-2026", 9, 0, ".cai", Record(3000, Leo(4, "CAMERA INACTIVE")));
        // Access events: PORTE A and C at CAM1 over two days, PORTE B at CAM2.
        Minute("CAM1", "14-12-2026", 10, 6, ".axc",
               "007000 PORTE A;DUPONT;** OK **;\r\n008000 PORTE C;MARTIN;inactif;\r\n");
        Minute("CAM1", "14-12-2026", 9, 59, ".axc", "059999 PORTE C;DURAND;** OK **;\r\n");
        // 999 ms is still second 0, as the milliseconds are cut and not rounded.
        Minute("CAM1", "15-12-2026", 0, 1, ".axc", "000999 PORTE A;DUPONT;badge inconnu;\r\n");
        Minute("CAM2", "14-12-2026", 12, 0, ".axc", "001000 PORTE B;LEROY;** OK **;\r\n");
        Minute("CAM3", "14-12-2026", 12, 0, ".axc", "001000 INACTIF;X;** OK **;\r\n");
        // Local searches need the root that stands for the drives; the distant settings get no
        // such root and find the files through the recorder.
        local.modeLocal = true;
        local.disques = disques();
        distant.silenceCaisseMs = 300;
        distant.silenceAccesMs = 300;
    }
    // The server exists only in tests that started it. It is stopped here, before the journal and
    // the folder it uses are destroyed.
    ~CaissesAcces() override
    {
        if (serveur)
            serveur->Arrete();
    }
    // Builds the recorder's layout of camera, day, hour and stamped name: CAM1, 14-12-2026, 10, 5
    // and ".cai" give c/rec/CAM1/14-12-2026/10/14-12-2026-10-05.cai under the drives.
    void Minute(const std::string& camera, const std::string& date, int h, int m, const std::string& extension,
                const std::string& octets)
    {
        const fs::path f = disques() / "c/rec" / camera / date /
                           zr8::formatText("%02d/%s-%02d-%02d%s", h, date.c_str(), h, m, extension.c_str());
        fs::create_directories(f.parent_path());
        zr8::test::writeFile(f, octets);
    }
    fs::path disques() const { return dossier / "drives"; }
    uint16_t DemarreServeur()
    {
        ParametresServeur p;
        p.disques = disques();
        // The labels and storage paths must match those of the site's cameras, since a remote
        // search names them to the recorder.
        std::vector<CameraServie> servies(3);
        for (int i = 0; i < 3; ++i) {
            servies[static_cast<std::size_t>(i)].libelle = "CAM" + std::to_string(i + 1);
            servies[static_cast<std::size_t>(i)].stockage = "c:\\rec\\CAM" + std::to_string(i + 1);
        }
        serveur = std::make_unique<ServeurEnregistreur>(p, servies, journal, zr8::clock());
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile
        // in a function that returns a port.
        EXPECT_TRUE(serveur->Demarre());
        return serveur->Port();
    }
    // A single unnamed site, searched from the first day to the second, both included. The port
    // matters only with the distant settings, so local callers leave it at 0.
    DemandeCaisses Caisses(std::vector<std::string> choix, const ReglagesControle& r, int32_t port = 0) const
    {
        DemandeCaisses d;
        d.Sites = {{donnees, {}, "127.0.0.1"}};
        d.Caisses = std::move(choix);
        d.Debut = Jour1CaissesAcces;
        d.Fin = Jour2CaissesAcces;
        d.Reglages = r;
        d.PortGlobal = port;
        return d;
    }
    DemandeAcces Acces(std::vector<std::string> choix, const ReglagesControle& r, int32_t port = 0) const
    {
        DemandeAcces d;
        d.Sites = {{donnees, {}, "127.0.0.1"}};
        d.Acces = std::move(choix);
        d.Debut = Jour1CaissesAcces;
        d.Fin = Jour2CaissesAcces;
        d.Reglages = r;
        d.PortGlobal = port;
        return d;
    }
    // Each line with its date column (up to the first blank after "Le ") removed.
    static std::vector<std::string> SansDate(const std::vector<std::string>& lignes)
    {
        std::vector<std::string> r;
        // The search starts at index 3, just after "Le ", so "Le 14/12/2026 x" and "Le
        // 14-12-2026-10-05 x" both leave " x". A line with no further blank would make substr
        // throw.
        for (const std::string& l : lignes)
            r.push_back(l.substr(l.find(' ', 3)));
        return r;
    }

    // Declared first, so it is destroyed last: the paths, the environment value, the journal and
    // the server below all depend on this folder.
    zr8::test::TempFolder dossier;
    fs::path donnees = dossier / "DONNEES";
    zr8::test::ScopedEnv execution{"ZR8_RUNTIME_DIR", (dossier / "run").string()};
    JournalEnregistreur journal{dossier / "journal.log"};
    std::unique_ptr<ServeurEnregistreur> serveur;
    ReglagesControle local, distant;
};

TEST_F(CaissesAcces, EachRegisterFromItsOwnSideFiles)
{
    const auto lignes = RechercheCaisses(Caisses({"CAISSE1", "STRAT", "SANSCAM", "INACTIVE", "INCONNUE"}, local));
    // Three lines for five choices: no camera, an inactive camera and an unknown label each give
    // nothing. Register 2's record in CAM1's file is dropped too, and 59999 ms shows as second 59.
    EXPECT_EQ(lignes, (std::vector<std::string>{
                          LigneCaisse("14/12/2026", "10", "05", 59, "CAISSE1", "CAM1", "PAIN 1.20"),
                          LigneCaisse("15/12/2026", "08", "00", 2, "CAISSE1", "CAM1", "LAIT 0.90"),
                          LigneCaisse("14/12/2026", "11", "30", 3, "STRAT", "CAM2", "REMISE"),
                      }));
    EXPECT_EQ(CodeCaisseParLibelle({{donnees, {}, ""}}, "STRAT"), 2);
    // The label must match exactly; one trailing blank is enough to get -1.
    EXPECT_EQ(CodeCaisseParLibelle({{donnees, {}, ""}}, "STRAT "), -1);
}

TEST_F(CaissesAcces, TheOperationFilterUsesEachKindsKey)
{
    // Code 0001 for the LEO register, the label for the Strator one.
    DemandeCaisses d = Caisses({"CAISSE1", "STRAT"}, local);
    // The pair holds a code for one kind of register and a label for the other, so a single filter
    // serves both.
    d.Operation = OperationCaisse{"0001", "REMISE"};
    // Two tickets with code 0001 and the one whose operation is REMISE.
    EXPECT_EQ(RechercheCaisses(d).size(), 3u);
    // VENTE does occur in the ticket, but in the field before the operation, so it must not match.
    d.Operation = OperationCaisse{"0009", "VENTE"};
    EXPECT_TRUE(RechercheCaisses(d).empty());
}

TEST_F(CaissesAcces, AccessLinesGroupedByControlDayHourAndFile)
{
    const auto lignes = RechercheAcces(Acces({"PORTE C", "PORTE A", "PORTE B", "SANS", "INACTIF"}, local));
    // The order of choice wins over time: in the 10:06 file, PORTE C's event at second 8 comes out
    // before PORTE A's at second 7.
    EXPECT_EQ(lignes, (std::vector<std::string>{
                          LigneResultatAcces("14/12/2026", "09", "59", {59, "PORTE C", "DURAND", "** OK **"}, "CAM1"),
                          LigneResultatAcces("14/12/2026", "10", "06", {8, "PORTE C", "MARTIN", "inactif"}, "CAM1"),
                          LigneResultatAcces("14/12/2026", "10", "06", {7, "PORTE A", "DUPONT", "** OK **"}, "CAM1"),
                          LigneResultatAcces("15/12/2026", "00", "01", {0, "PORTE A", "DUPONT", "badge inconnu"}, "CAM1"),
                          LigneResultatAcces("14/12/2026", "12", "00", {1, "PORTE B", "LEROY", "** OK **"}, "CAM2"),
                      }));
    DemandeAcces filtre = Acces({"PORTE A", "PORTE C"}, local);
    // Both filters match part of a field: "DU" keeps DURAND and DUPONT, and "OK" is found inside
    // "** OK **", which drops DUPONT's "badge inconnu".
    filtre.Personne = "DU";
    filtre.Status = "OK";
    EXPECT_EQ(RechercheAcces(filtre).size(), 2u); // DURAND and DUPONT's first event
    filtre.Status = "ok";                         // case-sensitive
    EXPECT_TRUE(RechercheAcces(filtre).empty());
}

TEST_F(CaissesAcces, SideFilesWithoutAMinuteStampArePassedOver)
{
    // Taken before the odd files are written, to serve as the reference for the second run.
    const auto caisses = RechercheCaisses(Caisses({"CAISSE1", "STRAT"}, local));
    const std::vector<std::string> choix{"PORTE C", "PORTE A", "PORTE B"};
    const auto acces = RechercheAcces(Acces(choix, local));
    // Names of 10 to 15 characters, and longer ones without the stamp's digits and dashes, in
    // the hour folders of both cameras; they sort before and after the good files.
    for (const char* nom : {"1234567890", "14-12-2026", "14-12-2026-1", "14-12-2026-10-", "14-12-2026-10-5",
                            "14-12-2026-xx-05", "14_12_2026_10_05", "zz-12-2026-10-05-copie"})
        for (const std::string camera : {"CAM1", "CAM2"})
            for (const char* extension : {".cai", ".str", ".axc"}) {
                // These hour folders exist already, made by the constructor's minutes, so nothing
                // is created here.
                const fs::path f = disques() / "c/rec" / camera / "14-12-2026" / (camera == "CAM1" ? "10" : "11") /
                                   (std::string(nom) + extension);
                // The content is valid for its kind, so a wrongly accepted ".cai" or ".axc" file
                // at CAM1 would add a line.
                zr8::test::writeFile(f, extension == std::string(".axc") ? "001000 PORTE A;X;Y;\r\n"
                                                                         : Record(1000, Leo(1, "FAUX")));
            }
    EXPECT_EQ(RechercheCaisses(Caisses({"CAISSE1", "STRAT"}, local)), caisses);
    EXPECT_EQ(RechercheAcces(Acces(choix, local)), acces);
    // Without the counts, two empty results would also compare equal.
    EXPECT_EQ(caisses.size(), 3u);
    EXPECT_EQ(acces.size(), 5u);
}

TEST_F(CaissesAcces, TheStandInAnswersTheLocalLinesWithMinuteStamps)
{
    const uint16_t port = DemarreServeur();
    const auto caisses = RechercheCaisses(Caisses({"CAISSE1", "STRAT"}, distant, port));
    EXPECT_EQ(SansDate(caisses), SansDate(RechercheCaisses(Caisses({"CAISSE1", "STRAT"}, local))));
    ASSERT_FALSE(caisses.empty());
    // The recorder's lines carry the minute's stamp where local ones have the date with slashes.
    EXPECT_TRUE(caisses[0].starts_with("Le 14-12-2026-10-05 ")) << caisses[0];
    const auto lue = AnalyseLigneCaisse(caisses[0]);
    ASSERT_TRUE(lue);
    // The parser has to cope with that stamp: the folder date drops "-10-05", while the time still
    // reads 10, 5 and 59.
    EXPECT_EQ(DateDossier(lue->Ligne), "14-12-2026");
    EXPECT_EQ(NombreA(lue->Ligne.Heure, 0, 2), 10);
    EXPECT_EQ(NombreA(lue->Ligne.Heure, 3, 2), 5);
    EXPECT_EQ(NombreA(lue->Ligne.Heure, 6, 2), 59);

    const std::vector<std::string> choix{"PORTE C", "PORTE A", "PORTE B"};
    const auto acces = RechercheAcces(Acces(choix, distant, port));
    EXPECT_EQ(SansDate(acces), SansDate(RechercheAcces(Acces(choix, local))));
    ASSERT_FALSE(acces.empty());
    // PORTE C is chosen first and its earliest event is at 09:59, so that stamp leads.
    EXPECT_TRUE(acces[0].starts_with("Le 14-12-2026-09-59 ")) << acces[0];
    // No recorder on that port: no lines, no failure.
    EXPECT_TRUE(RechercheAcces(Acces(choix, distant, 1)).empty());
}

TEST_F(CaissesAcces, AMultiSiteRegisterIsSearchedInItsSiteAtItsRecorder)
{
    const uint16_t port = DemarreServeur();
    // Nord's recorder is the stand-in; Sud has a register of the same label, a recorder nobody
    // answers at and a camera whose tickets would show.
    const fs::path nord = dossier / "DONNEES" / "Nord", sud = dossier / "DONNEES" / "Sud";
    // The port is written in Nord's own recorder record. The request's global port is 1, so lines
    // can only come back if the site's port is used.
    Site(nord, {{1, "CAM1"}}, RecordEnregistreur({1}, 1, port));
    zr8::test::writeFile(nord / "caisses_v1.dat", RecordCaisse("CAISSE1", 1, 0, {1}));
    Site(sud, {{2, "CAM3"}}, RecordEnregistreur({2}, 1, 1));
    // Register 4 on CAM3 does have a ticket in the tree, which would appear in the local run below
    // if Sud were searched by mistake.
    zr8::test::writeFile(sud / "caisses_v1.dat", RecordCaisse("CAISSE1", 4, 0, {2}));
    DemandeCaisses d = Caisses({"Nord:CAISSE1"}, distant, 1);
    d.MultiSites = true;
    // Sud comes first, so picking the first site or matching the bare label would choose the wrong
    // register.
    d.Sites = {{sud, "Sud", "127.0.0.2"}, {nord, "Nord", "127.0.0.1"}};
    const auto lignes = RechercheCaisses(d);
    ASSERT_EQ(lignes.size(), 2u);
    // The line shows the label without its "Nord:" prefix.
    EXPECT_NE(lignes[0].find("CAISSE1              CAM1"), std::string::npos) << lignes[0];

    d.Reglages = local;
    EXPECT_EQ(SansDate(RechercheCaisses(d)), SansDate(lignes));
    // Every site's registers are listed, prefixed and in the order of the sites, even when labels
    // repeat.
    EXPECT_EQ(ChargeListeCaisses(d.Sites, true), (std::vector<std::string>{"Sud:CAISSE1", "Nord:CAISSE1"}));
}

} // namespace
