// What a save carries, seen through the real window (parcours_reglages.h): a device's labels file
// follows the device at the send and not before, so that "Quitter sans enregistrer" leaves it as
// it was; a restore after two cameras swapped labels has the recorder swap their folders back
// through a temporary name, and says so before anything changes.
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "libs/store/tables/tables_parametres.h"
#include "platform/casefold.h"
#include "parcours_reglages.h"
#include "support/parcours/controles_lus.h"
#include "support/temp_folder.h"
#include "zozivezo/pages/sons/d_libelles_es.h"

using parcours_reglages::Reglages;

namespace {

namespace fs = std::filesystem;

TD_LibellesES* DialogueLibelles() { return parcours_reglages::DialogueLibellesES(); }

// The device's page from the tree.
void OuvrePeripherique(Reglages& r, const QString& libelle)
{
    zr8::test::Parcours& p = r.P();
    ASSERT_TRUE(p.Deplie(QString::fromUtf8("Périphériques")));
    ASSERT_TRUE(p.CliqueElement(QString::fromUtf8("Périphériques > ") + libelle));
    ASSERT_TRUE(p.Attend([&] { return r.Champ(QString::fromUtf8("Libellé")) == libelle; }, "the device's page", 20000));
}

// The labels dialog of the open device page shows `entree` as input 1's name; closed by "Annuler".
void VerifieLibelles(Reglages& r, const QString& entree)
{
    zr8::test::Parcours& p = r.P();
    ASSERT_TRUE(p.Clique(QString::fromUtf8("Libellés des entrées / sorties")));
    ASSERT_TRUE(p.Attend([] { return DialogueLibelles() != nullptr; }, "the labels dialog", 20000));
    QString lu;
    EXPECT_TRUE(p.Attend([&] { return p.SurProgramme([&] { lu = DialogueLibelles()->Cellule(1, 1); }) && lu == entree; },
                         "input 1's name in the grid", 10000))
        << lu.toStdString();
    ASSERT_TRUE(p.Clique("Annuler"));
    ASSERT_TRUE(p.Attend([] { return !DialogueLibelles(); }, "the dialog closed", 10000));
}

// The device renamed on its page and saved there.
void RenommePeripherique(Reglages& r, const QString& ancien, const QString& nouveau)
{
    zr8::test::Parcours& p = r.P();
    ASSERT_NO_FATAL_FAILURE(OuvrePeripherique(r, ancien));
    ASSERT_TRUE(p.Saisit(QString::fromUtf8("Libellé"), nouveau));
    ASSERT_TRUE(p.Clique("Ok"));
    ASSERT_TRUE(p.Attend([&] { return Reglages::Arbre().contains(nouveau); }, "the new label in the tree", 10000));
}

// The storage folders of cameras 1 and 2 (program's thread).
struct Dossiers {
    std::string cam1, cam2;
};
Dossiers dossiers()
{
    Dossiers d;
    const TablesParametres& t = Tables();
    for (int32_t i = 0; i < t.NbCameras; ++i) {
        const ParametresCamera& c = t.ParametresCameras[std::size_t(i)];
        if (c.Id() == 1)
            d.cam1 = c.DossierStockage();
        if (c.Id() == 2)
            d.cam2 = c.DossierStockage();
    }
    return d;
}

std::vector<std::string> fichiersCsv(const fs::path& donnees)
{
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(donnees))
        if (e.path().extension() == ".csv")
            noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
}

} // namespace

// PERIPH 1 renamed CAFÉ 1 and its page's Ok: the labels dialog still shows its labels; after
// "Quitter sans enregistrer" its labels file is there as it was, and the next start shows them.
// Renamed again and sent, the file follows it, named as typed.
TEST(ParcoursReglages, ADevicesLabelsFileFollowsItAtTheSendAndNotBefore)
{
    Reglages r;
    ASSERT_TRUE(r.Pret());
    zr8::test::Parcours& p = r.P();
    const fs::path donnees = p.Racine() / "DONNEES";
    const std::string libelles = "Porte nord\tSir\xE8ne\t\r\n";
    zr8::test::writeFile(donnees / "PERIPH 1.csv", libelles);
    const std::vector<std::string> avant = fichiersCsv(donnees);
    const QString cafe = QString::fromUtf8("CAFÉ 1");
    r.Lance([&] {
        ASSERT_NO_FATAL_FAILURE(RenommePeripherique(r, "PERIPH 1", cafe));
        EXPECT_EQ(fichiersCsv(donnees), avant) << "nothing renamed before the save";
        ASSERT_NO_FATAL_FAILURE(OuvrePeripherique(r, cafe));
        ASSERT_NO_FATAL_FAILURE(VerifieLibelles(r, "Porte nord"));
        ASSERT_NO_FATAL_FAILURE(parcours_reglages::QuitteSansEnregistrer(r));
    });
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(fichiersCsv(donnees), avant);
    EXPECT_EQ(zr8::test::readFile(donnees / "PERIPH 1.csv"), libelles);
    r.Lance([&] {
        ASSERT_NO_FATAL_FAILURE(OuvrePeripherique(r, "PERIPH 1"));
        ASSERT_NO_FATAL_FAILURE(VerifieLibelles(r, "Porte nord"));
        ASSERT_NO_FATAL_FAILURE(RenommePeripherique(r, "PERIPH 1", cafe));
        ASSERT_NO_FATAL_FAILURE(parcours_reglages::Envoie(r));
    });
    ASSERT_FALSE(HasFailure());
    EXPECT_FALSE(fs::exists(donnees / "PERIPH 1.csv"));
    EXPECT_EQ(zr8::test::readFile(donnees / "CAF\xC3\x89 1.csv"), libelles) << "named in UTF-8, as typed";
}

// A backup, then CAM1 and CAM2 swap labels (through TMP) and the swap is sent: the recorder has
// moved their folders. The backup restored: the question names the folder changes, and the
// committed actions swap the folders back through a temporary name, one line at a time.
TEST(ParcoursReglages, ARestoreAfterALabelSwapSwapsTheFoldersBackThroughATemporaryName)
{
    Reglages r;
    ASSERT_TRUE(r.Pret());
    zr8::test::Parcours& p = r.P();
    Dossiers sauves, envoyes; // camera 1's and camera 2's folders in the backup, then after the swap
    r.Lance([&] {
        ASSERT_TRUE(p.SurProgramme([&] { sauves = dossiers(); }));
        ASSERT_FALSE(sauves.cam1.empty());
        ASSERT_FALSE(sauves.cam2.empty());
        ASSERT_TRUE(p.Deplie("Outils"));
        ASSERT_TRUE(p.CliqueElement("Outils > Sauvegarde de la configuration"));
        ASSERT_TRUE(p.Clique("Sauvegarder"));
        ASSERT_TRUE(r.Repond(QString::fromUtf8("Le dossier n'existe pas. Le créer ?"), "Oui"));
        ASSERT_TRUE(r.Repond(QString::fromUtf8("Opération terminée"), "OK"));
        ASSERT_NO_FATAL_FAILURE(parcours_reglages::RenommeCamera(r, "CAM1", "TMP"));
        ASSERT_NO_FATAL_FAILURE(parcours_reglages::RenommeCamera(r, "CAM2", "CAM1"));
        ASSERT_NO_FATAL_FAILURE(parcours_reglages::RenommeCamera(r, "TMP", "CAM2"));
        ASSERT_NO_FATAL_FAILURE(parcours_reglages::Envoie(r));
        ASSERT_TRUE(p.SurProgramme([&] { envoyes = dossiers(); }));

        ASSERT_TRUE(p.Deplie("Outils"));
        ASSERT_TRUE(p.CliqueElement("Outils > Restauration de la configuration"));
        ASSERT_TRUE(p.Clique("Restaurer"));
        ASSERT_TRUE(r.Repond("Remplacer la configuration par celle du fichier ?", "Oui"));
        ASSERT_TRUE(r.Repond(QString::fromUtf8("L'enregistreur renommera ces dossiers d'enregistrement :"), "Oui"));
        ASSERT_TRUE(r.Repond(QString::fromUtf8("Opération terminée"), "OK"));
        ASSERT_TRUE(p.Attend([] { return !zr8::test::BoiteOuverte(); }, "the boxes gone", 10000));
    });
    ASSERT_FALSE(HasFailure());
    const std::string actions = zr8::test::readFile(p.Racine() / "DONNEES" / "filemanager.txt");
    // The swap sent, camera 1 holds camera 2's former folder (the label's, in small letters).
    ASSERT_TRUE(zr8::equalsNoCase(envoyes.cam1, sauves.cam2)) << envoyes.cam1;
    const std::string temporaire = envoyes.cam1 + ".tmp";
    EXPECT_EQ(actions, "RenameDir\t" + envoyes.cam1 + "\t" + temporaire + "\r\nRenameDir\t" + envoyes.cam2 + "\t" +
                           sauves.cam2 + "\r\nRenameDir\t" + temporaire + "\t" + sauves.cam1 + "\r\n");
}
