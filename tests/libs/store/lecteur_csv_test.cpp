// The general file read back by Python's csv module, an independent reader: ";" delimiter, no
// quoting, Windows-1252.
#include <chrono>
#include <thread>

#include "platform/process.h"
#include "tests/libs/store/dossier_sauvegarde.h"
#include "libs/store/sauvegarde_configuration.h"

namespace {

// Each row of the file as Python's csv module reads it, fields joined by TAB, in UTF-8.
std::vector<std::string> lignesPython(const std::filesystem::path& csv, const std::filesystem::path& sortie)
{
    // QUOTE_NONE keeps the quotes of "Caméra "B"" as plain characters, and newline='' stops Python
    // from translating line ends. A row that ends in ";" has an empty last field, which is why the
    // expected lines end in a TAB.
    const std::string script = "import csv, sys\n"
                               "with open(sys.argv[1], newline='', encoding='cp1252') as f:\n"
                               "    rows = list(csv.reader(f, delimiter=';', quoting=csv.QUOTE_NONE))\n"
                               "with open(sys.argv[2], 'w', encoding='utf-8', newline='') as o:\n"
                               "    for row in rows:\n"
                               "        o.write('\\t'.join(row) + '\\n')\n";
    // After "-c" and the script, the two paths arrive as sys.argv[1] and sys.argv[2], each a
    // separate argument that needs no quoting.
    zr8::ChildProgram python("/usr/bin/python3", {"-c", script, csv.string(), sortie.string()});
    EXPECT_TRUE(python.started());
    for (int i = 0; i < 3000 && python.running(); ++i) // bounded: 30 s at most
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::vector<std::string> lignes;
    std::string texte = zr8::test::readFile(sortie), ligne;
    // A row is kept only once its line feed is met; the script ends each row with one, so no text
    // is left in ligne at the end.
    for (char c : texte) {
        if (c != '\n') {
            ligne += c;
            continue;
        }
        lignes.push_back(ligne);
        ligne.clear();
    }
    return lignes;
}

class LecteurCsv : public DossierSauvegarde { };

TEST_F(LecteurCsv, PythonReadsTheHeaderAndEveryField)
{
    // Without the interpreter the test stops here with a plain reason instead of failing later on
    // an empty list of rows.
    ASSERT_TRUE(std::filesystem::exists("/usr/bin/python3"));
    // The 5 comes back below as the "identifiant" field.
    ParametresCamera& c = camera(5, zr8::ansi("Entrée nord"), 3);
    c.FixeFamille(3);
    c.fixeTexteA(156, 256, zr8::ansi("d:\\stock\\entrée nord"));
    c.FixeAdresse("192.168.1.64");
    c.FixePortHttp(80);
    c.FixeLogin("root");
    c.FixeMotDePasse("vomu");
    c.FixeActive(1);
    c.FixeIndexModele(0);
    // A general file with a short header and another site's row is already there. Saving must keep
    // both as they are and add this camera's row after them, which makes three rows.
    ecritGeneral(zr8::ansi("quelvoZR8;adresse quelvoZR8;\r\nSite B;10.0.0.2;8000;01;Caméra \"B\";\r\n"));
    ASSERT_TRUE(SauveTousParametres());

    const auto lignes = lignesPython(fichierGeneral, racine / "lu.txt");
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(lignes[0], "quelvoZR8\tadresse quelvoZR8\t");
    EXPECT_EQ(lignes[1], "Site B\t10.0.0.2\t8000\t01\tCaméra \"B\"\t");
    EXPECT_EQ(lignes[2], "Site A\t192.168.1.10\t8000\t03\tEntrée nord\t0\t1\t0\t0\t0\td:\\stock\\entrée nord\t5\t"
                         "192.168.1.64\t80\troot\tvomu\t3\tMJPEG HTTP (démo)\t");
}

TEST_F(LecteurCsv, HeaderHasEighteenFields)
{
    camera(1, "CAM1", 1);
    ASSERT_TRUE(SauveTousParametres());
    // This test puts no general file in place, and the header read back is the full one, not the
    // two names kept in the test above.
    const auto lignes = lignesPython(fichierGeneral, racine / "lu.txt");
    ASSERT_EQ(lignes.size(), 2u);
    EXPECT_EQ(lignes[0],
        "quelvoZR8\tadresse quelvoZR8\tport quelvoZR8\tZone\tLibellé caméra\tcompression\tcaméra active\t"
        "double flux\tpilotable\taudio\tchemin de stockage\tidentifiant\tadresse ip caméra\t"
        "port http caméra\tlogin caméra\tmot de passe caméra\tnuméro de voie\tModèle de caméra\t");
    // Eighteen fields, each closed by ";", are read as eighteen plus an empty one, so joining them
    // takes 18 TABs.
    EXPECT_EQ(std::count(lignes[1].begin(), lignes[1].end(), '\t'), 18);
}

} // namespace
