// The settings program's main tasks done with the mouse and the keyboard on the real window
// (parcours_reglages.h): each journey finds its controls by what a user reads, clicks them with
// the X server's pointer, types with its keyboard and checks what the user then sees.
#include <QImage>
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "libs/store/tables/tables_parametres.h"
#include "parcours_reglages.h"
#include "support/attente.h"
#include "support/loopback_port.h"
#include "support/parcours/controles_lus.h"
#include "support/smtp/serveur_smtp.h"
#include "zozivezo/pages/backup/contenu_backup.h"

using parcours_reglages::Reglages;

namespace {

bool MaximiseeSurEcran()
{
    return Reglages::Fenetre() && zr8::test::MaximiseeSurEcran(*Reglages::Fenetre());
}

namespace fs = std::filesystem;

std::string contenu(const fs::path& fichier)
{
    std::ifstream f(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void renommeCam1(Reglages& r, const QString& nouveau) { parcours_reglages::RenommeCamera(r, "CAM1", nouveau); }

void envoie(Reglages& r) { parcours_reglages::Envoie(r); }

// A camera renamed on its page, kept through the storage question and the closing question, is
// there under its new name at the next start: in the tree and on its page.
TEST(ParcoursReglages, ACameraRenamedAndSavedKeepsItsNameAtTheNextStart)
{
    Reglages r;
    ASSERT_TRUE(r.Pret());
    zr8::test::Parcours& p = r.P();
    // The program keeps a label in capitals without spaces: the user types it so.
    const QString nouveau = QString::fromUtf8("ENTRÉE_NORD");
    // CAM1's thumbnail follows it at "Enregistrer et quitter" as at a send.
    const fs::path vignette = p.Racine() / "DONNEES" / "CAM1.bmp";
    QImage image(120, 90, QImage::Format_RGB888);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(QString::fromStdString(vignette.string()), "BMP"));
    const std::string octets = contenu(vignette);
    r.Lance([&] {
        EXPECT_TRUE(p.Attend(MaximiseeSurEcran, "the window maximised, its title bar on the screen", 5000));
        ASSERT_NO_FATAL_FAILURE(renommeCam1(r, nouveau));
        ASSERT_TRUE(p.FermeFenetre(r.Titre()));
        ASSERT_TRUE(r.Repond(QString::fromUtf8("Quitter le programme de réglage ?"), "Enregistrer et quitter"));
        EXPECT_TRUE(zr8::test::waitUntil([&] { return p.Fini(); }, 30000)) << "the button saves and ends the program";
    });
    ASSERT_FALSE(HasFailure());
    EXPECT_FALSE(fs::exists(vignette));
    EXPECT_EQ(contenu(p.Racine() / "DONNEES" / "ENTR\xC3\x89" "E_NORD.bmp"), octets) << "the thumbnail under the new label";
    // The next start reads what was saved, and the window opens as the user left it.
    r.Lance([&] {
        EXPECT_TRUE(p.Attend(MaximiseeSurEcran, "the window maximised again, its title bar on the screen", 5000));
        ASSERT_TRUE(p.Attend([&] { return Reglages::Arbre().contains(nouveau); }, "the new label in the tree", 10000));
        EXPECT_FALSE(Reglages::Arbre().contains("CAM1"));
        ASSERT_TRUE(p.Deplie(nouveau));
        ASSERT_TRUE(p.CliqueElement(nouveau + QString::fromUtf8(" > Réglages caméra")));
        EXPECT_TRUE(p.Attend([&] { return r.Champ(QString::fromUtf8("Libellé")) == nouveau; }, "the new label on the page", 20000));
    });
}

// A camera added from the tree's popup menu, given its address, model and compression on the page
// that opens, joins the tree; deleted from the same menu and confirmed, it leaves it.
TEST(ParcoursReglages, ACameraAddedFromTheTreesMenuJoinsTheTreeAndLeavesItWhenDeleted)
{
    Reglages r;
    ASSERT_TRUE(r.Pret());
    zr8::test::Parcours& p = r.P();
    r.Lance([&] {
        ASSERT_TRUE(p.CliqueElement(QString::fromUtf8("Caméras"), 3));
        ASSERT_TRUE(p.CliqueMenu("Ajouter"));
        ASSERT_TRUE(p.Attend([&] { return r.Champ(QString::fromUtf8("Libellé")) == "CAM10"; }, "the new camera's page", 20000));
        // The camera is this test's own: nothing listens on its ports.
        ASSERT_TRUE(p.Saisit("Adresse IP", "127.0.0.1"));
        ASSERT_TRUE(p.Saisit("Port HTTP", QString::number(zr8::test::freeLoopbackPort())));
        ASSERT_TRUE(p.Saisit("Port RTSP", QString::number(zr8::test::freeLoopbackPort())));
        ASSERT_TRUE(p.Choisit(QString::fromUtf8("Modèle"), QString::fromUtf8("H.264 RTSP (démo)")));
        ASSERT_TRUE(p.Choisit("Compression", "H264"));
        ASSERT_TRUE(p.Clique("Ok"));
        // A compression other than the stored one is asked about, as what it is.
        ASSERT_TRUE(r.Repond(
            QString::fromUtf8("La compression vidéo a été modifiée. Enregistrer la caméra avec cette compression ?"), "Oui"));
        ASSERT_TRUE(p.Attend([] { return !zr8::test::BoiteOuverte(); }, "the question gone", 10000));
        ASSERT_TRUE(p.Attend([] { return Reglages::Arbre().contains("CAM10"); }, "the camera in the tree", 10000));
        ASSERT_TRUE(p.CliqueElement("CAM10", 3));
        ASSERT_TRUE(p.CliqueMenu("Supprimer"));
        ASSERT_TRUE(r.Repond("Confirmer la suppression", "Oui"));
        // The second question confirms again: only two "Oui" delete the camera.
        ASSERT_TRUE(r.Repond(QString::fromUtf8("Supprimer la caméra ?"), "Oui"));
        EXPECT_TRUE(p.Attend([] { return !Reglages::Arbre().contains("CAM10") && Reglages::Arbre().contains("TOIT"); },
                             "the camera gone from the tree, the others kept", 10000));
    });
}

// A port typed out of range on the camera page stays as typed, and the page's Ok refuses it with a
// box naming the field and the range: nothing is saved and the page stays modified.
TEST(ParcoursReglages, APortOutOfRangeIsRefusedAtOkAndStaysAsTyped)
{
    Reglages r;
    ASSERT_TRUE(r.Pret());
    zr8::test::Parcours& p = r.P();
    r.Lance([&] {
        ASSERT_TRUE(p.Deplie("CAM1"));
        ASSERT_TRUE(p.CliqueElement(QString::fromUtf8("CAM1 > Réglages caméra")));
        ASSERT_TRUE(p.Attend([&] { return r.Champ(QString::fromUtf8("Libellé")) == "CAM1"; }, "CAM1's page", 20000));
        const QString avant = r.Champ("Port HTTP");
        ASSERT_TRUE(p.Saisit("Port HTTP", "99999"));
        ASSERT_TRUE(p.Clique("Ok"));
        ASSERT_TRUE(r.Repond(QString::fromUtf8("« Port HTTP » : le port doit être un nombre de 1 à 65535."), "OK"));
        ASSERT_TRUE(p.Attend([] { return !zr8::test::BoiteOuverte(); }, "the box gone", 10000));
        EXPECT_EQ(r.Champ("Port HTTP"), "99999");
        EXPECT_EQ(Tables().ConfigModifiee.load(), 0) << "nothing saved";
        ASSERT_TRUE(p.Saisit("Port HTTP", avant));
    });
}

// An edit dropped with "Quitter sans enregistrer", confirmed: the files on disk are as they were,
// and the next start shows the configuration of before.
TEST(ParcoursReglages, QuittingWithoutSavingLeavesTheFilesAsTheyWere)
{
    Reglages r;
    ASSERT_TRUE(r.Pret());
    zr8::test::Parcours& p = r.P();
    const fs::path cameras = p.Racine() / "DONNEES" / "cameras_v1.dat";
    const std::string avant = contenu(cameras);
    ASSERT_FALSE(avant.empty());
    const QString nouveau = "ENTREE_SUD";
    r.Lance([&] {
        ASSERT_NO_FATAL_FAILURE(renommeCam1(r, nouveau));
        ASSERT_NO_FATAL_FAILURE(parcours_reglages::QuitteSansEnregistrer(r));
    });
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(contenu(cameras), avant);
    r.Lance([&] {
        ASSERT_TRUE(p.Attend([] { return Reglages::Arbre().contains("CAM1"); }, "CAM1 in the tree", 10000));
        EXPECT_FALSE(Reglages::Arbre().contains(nouveau));
    });
}

// Once the configuration is sent, closing the window only asks whether to quit: no button offers
// to save or to drop changes.
TEST(ParcoursReglages, AQuitAfterSendingAsksOnlyWhetherToQuit)
{
    Reglages r;
    ASSERT_TRUE(r.Pret());
    zr8::test::Parcours& p = r.P();
    const fs::path cameras = p.Racine() / "DONNEES" / "cameras_v1.dat";
    const std::string avant = contenu(cameras);
    r.Lance([&] {
        ASSERT_NO_FATAL_FAILURE(renommeCam1(r, "ENTREE_EST"));
        ASSERT_NO_FATAL_FAILURE(envoie(r));
        ASSERT_TRUE(p.FermeFenetre(r.Titre()));
        ASSERT_TRUE(p.Attend([] {
            QWidget* boite = zr8::test::BoiteOuverte();
            return boite && zr8::test::BoiteLit(*boite, QString::fromUtf8("Quitter le programme de réglage ?"));
        }, "the quit question", 20000));
        bool autresBoutons = true;
        ASSERT_TRUE(p.SurProgramme([&] {
            autresBoutons = p.Trouve("Quitter sans enregistrer") || p.Trouve("Enregistrer et quitter");
        }));
        EXPECT_FALSE(autresBoutons);
        ASSERT_TRUE(r.CliqueReponse("Quitter"));
        EXPECT_TRUE(zr8::test::waitUntil([&] { return p.Fini(); }, 30000)) << "\"Quitter\" ends the program";
    });
    EXPECT_NE(contenu(cameras), avant) << "the send wrote the renamed camera";
}

// A demo camera deleted from the tree's menu: "Non" to the second question keeps it; two "Oui"
// delete it, and the send schedules the removal of its recordings folder.
TEST(ParcoursReglages, ACameraKeptByNoAndDeletedByYesHasItsFolderRemovedAtTheSend)
{
    Reglages r;
    ASSERT_TRUE(r.Pret());
    zr8::test::Parcours& p = r.P();
    std::string dossier;
    r.Lance([&] {
        ASSERT_TRUE(p.SurProgramme([&] {
            const TablesParametres& t = Tables();
            for (int32_t i = 0; i < t.NbCameras; ++i)
                if (t.ParametresCameras[std::size_t(i)].Libelle() == "TOIT")
                    dossier = t.ParametresCameras[std::size_t(i)].DossierStockage();
        }));
        ASSERT_FALSE(dossier.empty());
        for (const char* reponse : {"Non", "Oui"}) {
            ASSERT_TRUE(p.CliqueElement("TOIT", 3));
            ASSERT_TRUE(p.CliqueMenu("Supprimer"));
            ASSERT_TRUE(r.Repond("Confirmer la suppression", "Oui"));
            ASSERT_TRUE(r.Repond(QString::fromUtf8("Non : la caméra est gardée."), reponse));
            ASSERT_TRUE(p.Attend([] { return !zr8::test::BoiteOuverte(); }, "the question gone", 10000));
            // "Non" keeps the camera (still there a moment later); "Oui" removes it (awaited below).
            if (std::string(reponse) == "Non") {
                p.Patiente(500);
                EXPECT_TRUE(Reglages::Arbre().contains("TOIT")) << "\"Non\" keeps the camera";
            }
        }
        ASSERT_TRUE(p.Attend([] { return !Reglages::Arbre().contains("TOIT") && Reglages::Arbre().contains("RESERVE"); },
                             "the camera gone from the tree, the others kept", 10000));
        ASSERT_NO_FATAL_FAILURE(envoie(r));
    });
    const std::string actions = contenu(p.Racine() / "DONNEES" / "filemanager.txt");
    EXPECT_NE(actions.find("RemoveDir\t" + dossier + "\r\n"), std::string::npos) << actions;
}

// The configuration files of the root, for a journey that changes none.
std::map<std::string, std::string> configuration(const fs::path& racine)
{
    std::map<std::string, std::string> fichiers;
    for (const auto& e : fs::directory_iterator(racine / "DONNEES"))
        if (e.is_regular_file() && e.path().extension() != ".lock")
            fichiers[e.path().filename().string()] = contenu(e.path());
    fichiers["zozivezo.INI"] = contenu(racine / "zozivezo.INI");
    return fichiers;
}

// A backup taken from "Outils" whose camera file ends, by then, with a record cut short, restored
// from "Outils" with the mouse: the load's box names the camera file, and nothing is replaced:
// the files and the tree stay as they were.
TEST(ParcoursReglages, ARestoreOfABackupThatWouldNotLoadChangesNothing)
{
    Reglages r;
    ASSERT_TRUE(r.Pret());
    zr8::test::Parcours& p = r.P();
    const fs::path backup = p.Racine() / "Backups" / "backup_quelvo.xml";
    r.Lance([&] {
        ASSERT_TRUE(p.Deplie("Outils"));
        ASSERT_TRUE(p.CliqueElement("Outils > Sauvegarde de la configuration"));
        ASSERT_TRUE(p.Clique("Sauvegarder"));
        ASSERT_TRUE(r.Repond(QString::fromUtf8("Le dossier n'existe pas. Le créer ?"), "Oui"));
        ASSERT_TRUE(r.Repond(QString::fromUtf8("Opération terminée"), "OK"));
        LectureBackup lecture = LitBackup(contenu(backup));
        ASSERT_EQ(lecture.erreur, "");
        for (FichierBackup& f : lecture.fichiers)
            if (f.nom == "cameras_v1.dat")
                f.octets += "coupe";
        std::ofstream(backup, std::ios::binary | std::ios::trunc) << ComposeBackup(lecture.fichiers, "d");
        const auto avant = configuration(p.Racine());
        const QStringList arbre = Reglages::Arbre();

        ASSERT_TRUE(p.CliqueElement("Outils > Restauration de la configuration"));
        ASSERT_TRUE(p.Clique("Restaurer"));
        ASSERT_TRUE(r.Repond("Remplacer la configuration par celle du fichier ?", "Oui"));
        ASSERT_TRUE(r.Repond(QString::fromUtf8("Erreur lors du chargement des paramètres des Caméras"), "OK"));
        ASSERT_TRUE(r.Repond(QString::fromUtf8("Erreur pendant l'opération"), "OK"));
        ASSERT_TRUE(p.Attend([] { return !zr8::test::BoiteOuverte(); }, "the boxes gone", 10000));
        EXPECT_TRUE(configuration(p.Racine()) == avant) << "no file replaced";
        EXPECT_EQ(Reglages::Arbre(), arbre);
    });
}

// The mail settings of the alarm transmitter tried with "Test Mails": the mail reaches the SMTP
// server (on loopback, a login of its own).
TEST(ParcoursReglages, TheTestMailOfTheAlarmTransmitterReachesTheServer)
{
    zr8::test::ServeurSmtp serveur("alice", "s3cret");
    ASSERT_NE(serveur.port(), 0);
    Reglages r;
    ASSERT_TRUE(r.Pret());
    zr8::test::Parcours& p = r.P();
    r.Lance([&] {
        ASSERT_TRUE(p.Deplie("Alarmes"));
        ASSERT_TRUE(p.CliqueElement("Alarmes > Transmetteur d'alarmes"));
        ASSERT_TRUE(p.CliqueOnglet("Messagerie"));
        ASSERT_TRUE(p.Saisit("Serveur SMTP", "127.0.0.1:" + QString::number(serveur.port())));
        ASSERT_TRUE(p.Saisit("Identifiant", "alice"));
        ASSERT_TRUE(p.Saisit("Mot de passe", "s3cret"));
        ASSERT_TRUE(p.Saisit(QString::fromUtf8("Smtp expéditeur nom"), "zr8"));
        ASSERT_TRUE(p.Saisit(QString::fromUtf8("Smtp expéditeur email"), "zr8@example.com"));
        ASSERT_TRUE(p.Clique("Test Mails"));
        ASSERT_TRUE(p.Attend([] { return zr8::test::BoiteOuverte() != nullptr; }, "the test-mail dialog", 10000));
        ASSERT_TRUE(p.Saisit("Adresse destinataire", "bob@example.com"));
        // The dialog's button: the open dialog comes first.
        ASSERT_TRUE(p.Clique("Test Mails"));
        ASSERT_TRUE(p.Attend([&] { return p.Trouve(QString::fromUtf8("Mail envoyé")) != nullptr; }, "\"Mail envoyé\" in the dialog", 30000));
        const std::vector<std::string> recus = serveur.messages();
        ASSERT_EQ(recus.size(), 1u);
        EXPECT_EQ(recus[0].substr(0, recus[0].find("\n\n")), "MAIL FROM:<zr8@example.com>\nRCPT TO:<bob@example.com>");
        EXPECT_NE(recus[0].find("Essai quelvoZR8"), std::string::npos) << recus[0];
        ASSERT_TRUE(p.Clique("Fermer"));
        EXPECT_TRUE(p.Attend([] { return !zr8::test::BoiteOuverte(); }, "the dialog closed", 10000));
    });
}

} // namespace
