// A renamed camera's recordings follow it, through the real programs: the recorder stand-in
// records the demo root's CAM4; the settings program's store renames CAM4 to ENTREE4 (its
// storage root with it) and commits the folder rename; the viewer's push sends the files and its
// end; then the viewer's playback queries and a file request find CAM4's minutes, the recorded
// one included, under ENTREE4 only, and the old folder is not made again.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

#include "libs/recordings/fichier_minute.h"
#include "libs/store/actions_differees.h"
#include "libs/store/tables/chargeurs.h"
#include "libs/store/tables/sauveurs.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/tables/tris.h"
#include "platform/fichier_octets.h"
#include "services/recorder/configuration_demo.h"
#include "services/recorder/fixtures_minutes.h"
#include "support/attente.h"
#include "support/temp_folder.h"
#include "tests/support/process/child_process.h"
#include "tests/support/recorder/media_test.h"
#include "viewer/base/enregistreur/requetes_magneto.h"
#include "viewer/shell/etats/poussee_configuration.h"

namespace fs = std::filesystem;
using namespace recorder_test;

namespace {

const std::string Ancienne = "c:\\zr8\\enregistrements\\CAM4";
const std::string Nouvelle = "c:\\zr8\\enregistrements\\ENTREE4";
const std::string Jour = "14-12-2026";

bool Contient(const fs::path& dossier, const std::string& fin)
{
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dossier, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().string().ends_with(fin))
            return true;
    return false;
}

// The camera page's save of a new label and storage root, then the send's commit of the
// deferred actions, as the settings program does them.
bool RenommeCommeLeReglage(const fs::path& donnees)
{
    VideTables();
    if (!ChargeParametresCameras(donnees))
        return false;
    TablesParametres& t = Tables();
    std::vector<std::string> dossiers;
    for (int i = 0; i < t.NbCameras; ++i) {
        ParametresCamera& c = t.ParametresCameras[std::size_t(i)];
        if (c.Libelle() == "CAM4") {
            c.FixeLibelle("ENTREE4");
            c.FixeDossierStockage(Nouvelle);
        }
        dossiers.push_back(c.DossierStockage());
    }
    TrieCameras();
    return SauveParametresCameras(donnees) &&
           actions_differees::Ajoute(donnees, LigneRenommageDossier(Ancienne, Nouvelle)) &&
           actions_differees::Sauve(donnees, dossiers);
}

} // namespace

TEST(ProgrammeEnregistreurActions, ARenamedCamerasRecordingsAreFoundUnderItsNewName)
{
    zr8::test::TempFolder racine;
    zr8::test::ScopedEnv execution{"ZR8_RUNTIME_DIR", (racine / "run").string()};
    ASSERT_TRUE(EcritConfigurationDemo(racine.path(), {}));
    ASSERT_TRUE(FaitMedia(racine / "media", "CAM4", ".264"));
    const fs::path disques = racine / "drives";
    DescriptionFixture jour;
    jour.racine = Ancienne;
    jour.flux = racine / "media" / "CAM4.264";
    jour.date = Jour;
    jour.heure = 10;
    jour.premiereMinute = 5;
    jour.minutes = *LitMinutesFixture("F,F");
    std::string erreur;
    ASSERT_TRUE(EcritFixture(jour, disques, erreur)) << erreur;
    const fs::path ancienne = disques / "c/zr8/enregistrements/CAM4", nouvelle = disques / "c/zr8/enregistrements/ENTREE4";

    zr8::test::ChildProcess enregistreur(std::string(ZR8_TEST_BIN_DIR) + "/zr8_recorder",
                                         {"--port=0", "--record", "--drives=" + disques.string(), racine.path().string()});
    ASSERT_TRUE(enregistreur.started());
    const std::string annonce = "zr8_recorder listening on 127.0.0.1:";
    const std::string ligne = enregistreur.readLine(10000).value_or("");
    ASSERT_TRUE(ligne.starts_with(annonce)) << ligne;
    const auto port = int32_t(std::stoi(ligne.substr(annonce.size())));
    ASSERT_TRUE(zr8::test::waitUntil([&] { return Contient(ancienne, ".part"); })) << "CAM4 records";

    const fs::path donnees = racine / "DONNEES";
    ASSERT_TRUE(RenommeCommeLeReglage(donnees));
    PousseeConfiguration p;
    p.DossierDonnees = donnees;
    p.AdresseServeur = "127.0.0.1";
    p.PortServeur = port;
    for (const char* nom : FichiersPousses)
        ASSERT_EQ(EnvoieFichierConfiguration(nom, p), 0) << nom;
    ASSERT_EQ(EnvoieFinTransfert(p), 0);
    const fs::path journal = racine / "zr8_recorder.log";
    ASSERT_TRUE(zr8::test::waitUntil(
        [&] { return zr8::readFileBytes(journal).value_or("").find("configuration reloaded") != std::string::npos; }));
    EXPECT_NE(zr8::readFileBytes(journal).value_or("").find("folder action 1 done: RenameDir " + Ancienne + " " + Nouvelle),
              std::string::npos);
    EXPECT_FALSE(fs::exists(racine / "RECEPTION" / "filemanager.txt")) << "carried out once";

    // The viewer's hour bar, calendar and search ask by the camera's storage root.
    // A loaded machine's late reply is still taken: the longest wait the viewer gives one.
    ReglagesControle reglages;
    reglages.attenteReponseMs = DelaiMaxReponseMs;
    ConnexionControle controle(reglages);
    ASSERT_EQ(controle.Ouvre("127.0.0.1", port), 0);
    const Drapeaux24 heures = Alarmes24Heures(controle, {Nouvelle, Jour}, CodecH264);
    EXPECT_TRUE(heures.enregistrement[10]);
    const Drapeaux60 minutes = AlarmesMinutes(controle, {Nouvelle, Jour}, 10, CodecH264, false);
    EXPECT_TRUE(minutes.enregistrement[5] && minutes.enregistrement[6]);
    EXPECT_FALSE(Alarmes24Heures(controle, {Ancienne, Jour}, CodecH264).enregistrement[10]);
    // Playback fetches the minute's file by its recorder path.
    const std::string minute = NomMinuteLecture(Nouvelle, Jour, 10, 5, ".264");
    Client fichier;
    ASSERT_TRUE(fichier.Connecte(uint16_t(port), "MAGNETO;FICHIER;" + minute + ";"));
    fichier.Recoit(10000);
    EXPECT_EQ(fichier.recu, zr8::readFileBytes(nouvelle / Jour / "10" / (Jour + "-10-05.264")).value_or("?"));

    // The open minute went on in the renamed folder; the old one is not made again.
    ASSERT_TRUE(enregistreur.signal(SIGTERM));
    EXPECT_EQ(enregistreur.waitExit(10000), 0);
    EXPECT_FALSE(fs::exists(ancienne));
    EXPECT_FALSE(Contient(nouvelle, ".part"));
    EXPECT_EQ(zr8::readFileBytes(journal).value_or("").find("could not be written"), std::string::npos);
    EXPECT_EQ(zr8::readFileBytes(journal).value_or("").find("cannot rename"), std::string::npos);
    std::size_t enregistrees = 0;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(nouvelle, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".264" && it->path().string().find("/" + Jour + "/") == std::string::npos)
            ++enregistrees;
    EXPECT_GE(enregistrees, 1u) << "the minute recorded across the rename was closed under the new name";
}
