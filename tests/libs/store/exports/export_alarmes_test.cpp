// The alarm list: its header, one line per rule in table order with the triggers and recipients
// that still exist, every line written whole however long, and the boxes.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/cp1252.h"
#include "tests/support/octets_enregistrement.h"
#include "tests/support/temp_folder.h"
#include "libs/store/exports/export_alarmes.h"
#include "libs/store/tables/tables_parametres.h"
#include "limite_ecriture.h"

using zr8::test::PoseEntier;
using zr8::test::PoseTexte;
using zr8::test::readFile;

namespace {

// Builds alarm rules, devices, recipients and cameras as raw records in the global tables, then
// compares the exported text byte for byte. The fixture's helpers each append one record and raise
// the matching count, and the export resolves the links between them by id, not by index. A rule
// therefore leads to its devices and recipients, and a recipient to its camera. The last test goes
// through the file and the message returned to the user.
const std::string Entete = "Action\tP\xE9riph\tNo entr\xE9" "e\tTexte entr\xE9" "e\tDestinataire\tCam\xE9ra\tCouleur\r\n\r\n";

// The size has to match before the copy, as memcpy would otherwise read or write past a record. A
// failed ASSERT only leaves this function, so the calling test still runs on.
template <class Enregistrement> void charge(Enregistrement& e, const std::string& octets)
{
    ASSERT_EQ(octets.size(), Enregistrement::Taille);
    std::memcpy(e.octets(), octets.data(), octets.size());
}

struct Declencheur {
    int32_t peripherique;
    int32_t entree;
};

class ExportAlarmes : public ::testing::Test {
protected:
    // These are the program's global tables, shared by all tests of the process, which is why they
    // are emptied both before and after each one.
    TablesParametres& t = Tables();

    void SetUp() override { VideTables(); }
    void TearDown() override { VideTables(); }

    void alarme(const std::string& libelle, const std::vector<Declencheur>& declencheurs,
                const std::vector<int32_t>& destinataires)
    {
        // Triggers are pairs of 4-byte integers from offset 1120, device id then input number,
        // with their count at 2015. Recipient ids start at 1931 with their count at 2019. Pass at
        // most 21 recipients: a 22nd would land at 1931 + 4 * 21 = 2015, on the trigger count.
        std::string r = zr8::test::RecordVide(ParametresAlarme::Taille);
        PoseEntier(r, 4, t.NbAlarmes + 1);
        PoseTexte(r, 8, libelle);
        for (std::size_t j = 0; j < declencheurs.size(); ++j) {
            PoseEntier(r, 1120 + 8 * j, declencheurs[j].peripherique);
            PoseEntier(r, 1124 + 8 * j, declencheurs[j].entree);
        }
        PoseEntier(r, 2015, int32_t(declencheurs.size()));
        for (std::size_t j = 0; j < destinataires.size(); ++j)
            PoseEntier(r, 1931 + 4 * j, destinataires[j]);
        PoseEntier(r, 2019, int32_t(destinataires.size()));
        charge(t.ParametresAlarmes[size_t(t.NbAlarmes++)], r);
    }
    // Input n's label at 7482 + 81 n.
    void peripherique(int32_t id, const std::string& libelle, const std::string& ip, int32_t nbEntrees,
                      const std::vector<std::pair<int32_t, std::string>>& libellesEntrees)
    {
        std::string r = zr8::test::RecordVide(ParametresPeripherique::Taille);
        PoseEntier(r, 4, id);
        PoseTexte(r, 8, libelle);
        PoseTexte(r, 43, ip);
        for (const auto& [n, texte] : libellesEntrees)
            PoseTexte(r, 7482 + 81 * size_t(n), texte);
        // The number of inputs is independent of the labels given, so a test can declare 200
        // inputs and label only one.
        PoseEntier(r, 22795, nbEntrees);
        charge(t.ParametresPeripheriques[size_t(t.NbPeripheriques++)], r);
    }
    void destinataire(int32_t id, const std::string& libelle, int32_t camera, int32_t couleur)
    {
        std::string r = zr8::test::RecordVide(ParametresDestinataire::Taille);
        PoseEntier(r, 4, id);
        PoseTexte(r, 8, libelle);
        // This is the id of a camera record, which need not exist; a recipient whose camera is
        // missing is left out of the export.
        PoseEntier(r, 356, camera);
        PoseEntier(r, 373, couleur);
        charge(t.ParametresDestinataires[size_t(t.NbDestinataires++)], r);
    }
    void camera(int32_t id, const std::string& libelle, const std::string& adresse)
    {
        std::string r = zr8::test::RecordVide(ParametresCamera::Taille);
        PoseEntier(r, 4, id);
        PoseTexte(r, 8, libelle);
        PoseTexte(r, 52, adresse);
        charge(t.ParametresCameras[size_t(t.NbCameras++)], r);
    }
};

TEST_F(ExportAlarmes, OnlyTriggersAndRecipientsThatStillExistAreListed)
{
    // Device 7 bounds its inputs by its own count of 4. Device 8 declares 200, yet input 137 is
    // still refused, so the limit of 136 holds whatever the record says.
    peripherique(7, "Boitier E/S", "10.0.0.5", 4, {{2, "Porte"}, {4, std::string(30, 'f')}});
    peripherique(8, "Grand boitier", "10.0.0.6", 200, {{136, "Derniere"}});
    camera(3, zr8::ansi("Caméra 3"), "192.168.1.3");
    destinataire(11, "Gardien", 3, 0x123);
    destinataire(12, "Sans camera", 99, 0xff);
    destinataire(14, "Rouge", 3, -1);
    alarme("Intrusion",
           {{7, 2}, {7, 5}, {9, 1}, {7, 0}, {8, 137}, {8, 136}, {7, 4}}, // 5 > 4 inputs, no device 9, 137 > 136
           {11, 12, 13, 14});                                            // 12's camera and 13 are gone
    alarme("Vide", {}, {});

    // Triggers keep the order of the rule, not that of the devices, and the 30-character label
    // comes out as 20. Colours are hexadecimal padded to at least six digits, so 0x123 gives
    // 000123 while -1 gives all eight digits. A rule with nothing attached still gets its line.
    EXPECT_EQ(ContenuExportAlarmes(),
              Entete +
                  "Intrusion\tBoitier E/S(10.0.0.5)\t2\tPorte\tGrand boitier(10.0.0.6)\t136\tDerniere\t"
                  "Boitier E/S(10.0.0.5)\t4\t" + std::string(20, 'f') + "\t"
                  "Gardien\tCam\xE9ra 3(192.168.1.3)\t000123\tRouge\tCam\xE9ra 3(192.168.1.3)\tffffffff\t\r\n"
                  "Vide\t\r\n");
}

TEST_F(ExportAlarmes, LongLinesAreWrittenWholeAndTheFollowingRulesToo)
{
    std::vector<int32_t> vingt;
    for (int32_t i = 1; i <= 20; ++i) {
        // Camera ids 1 to 20 pair with recipient ids 101 to 120, and the fixed-width names make
        // each recipient add 62 bytes to the line.
        camera(i, "Camera " + std::string(13, char('a' + i)), "192.168.100." + std::to_string(100 + i));
        destinataire(100 + i, "Destinataire " + std::to_string(100 + i), i, i);
        vingt.push_back(100 + i);
    }
    alarme("Toutes", {}, vingt);
    alarme("Suivante", {}, {101});

    const std::string contenu = ContenuExportAlarmes();

    std::string toutes = "Toutes\t";
    for (int32_t i = 1; i <= 20; ++i) {
        char couleur[8];
        std::snprintf(couleur, sizeof couleur, "%06x", i);
        toutes += "Destinataire " + std::to_string(100 + i) + "\tCamera " + std::string(13, char('a' + i)) +
                  "(192.168.100." + std::to_string(100 + i) + ")\t" + couleur + "\t";
    }
    // Guards the test itself: the line has 7 + 20 * 62 = 1247 bytes, and shorter names could make
    // it too short to prove anything.
    ASSERT_GT(toutes.size(), 750u);
    // The second rule shows that the long line neither swallows nor damages the one after it.
    EXPECT_EQ(contenu, Entete + toutes + "\r\n" +
                           "Suivante\tDestinataire 101\tCamera " + std::string(13, 'b') + "(192.168.100.101)\t000001\t\r\n");
}

TEST_F(ExportAlarmes, TheFileAndItsBoxes)
{
    zr8::test::TempFolder donnees;
    alarme("Vide", {}, {});
    const ResultatExport r = ExporteAlarmes(donnees.path());
    EXPECT_TRUE(r.reussi);
    EXPECT_EQ(readFile(donnees / "export_alarmes.txt"), Entete + "Vide\t\r\n");
    EXPECT_EQ(r.texte, "Le fichier " + zr8::ansi(donnees.path().string()) + "/export_alarmes.txt a \xE9t\xE9 g\xE9n\xE9r\xE9");
    EXPECT_EQ(r.titre, "Export des alarmes");

    const std::string ancien = readFile(donnees / "export_alarmes.txt");
    // The extra rule makes the new content differ from the old, so a replaced file could not pass
    // for the kept one.
    alarme("Autre", {}, {});
    ResultatExport echec;
    {
        // The inner block ends the life of limite before the checks below. The export must fail
        // within it and leave the earlier file whole.
        LimiteEcriture limite(4);
        echec = ExporteAlarmes(donnees.path());
    }
    EXPECT_FALSE(echec.reussi);
    // The literal is split because a hex escape takes in every hex digit that follows, and the "a"
    // would become part of it.
    EXPECT_EQ(echec.texte, "Erreur de cr\xE9" "ation de fichier");
    EXPECT_EQ(echec.titre, "Erreur");
    EXPECT_EQ(readFile(donnees / "export_alarmes.txt"), ancien);
}

} // namespace
