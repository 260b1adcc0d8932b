// The settings program's main tasks done with the mouse and the keyboard on the real window
// (parcours_reglages.h): each journey finds its controls by what a user reads, clicks them with
// the X server's pointer, types with its keyboard and checks what the user then sees.
#include <gtest/gtest.h>

#include "parcours_reglages.h"
#include "support/attente.h"
#include "support/loopback_port.h"
#include "support/parcours/controles_lus.h"
#include "support/smtp/serveur_smtp.h"

using parcours_reglages::Reglages;

namespace {

bool MaximiseeSurEcran()
{
    return Reglages::Fenetre() && zr8::test::MaximiseeSurEcran(*Reglages::Fenetre());
}

// A camera renamed on its page, kept through the storage question and the closing question, is
// there under its new name at the next start: in the tree and on its page.
TEST(ParcoursReglages, ACameraRenamedAndSavedKeepsItsNameAtTheNextStart)
{
    Reglages r;
    ASSERT_TRUE(r.Pret());
    zr8::test::Parcours& p = r.P();
    // The program keeps a label in capitals without spaces: the user types it so.
    const QString nouveau = QString::fromUtf8("ENTRÉE_NORD");
    r.Lance([&] {
        EXPECT_TRUE(p.Attend(MaximiseeSurEcran, "the window maximised, its title bar on the screen", 5000));
        ASSERT_TRUE(p.Deplie("CAM1"));
        ASSERT_TRUE(p.CliqueElement(QString::fromUtf8("CAM1 > Réglages caméra")));
        ASSERT_TRUE(p.Attend([&] { return r.Champ(QString::fromUtf8("Libellé")) == "CAM1"; }, "CAM1's page", 20000));
        ASSERT_TRUE(p.Saisit(QString::fromUtf8("Libellé"), nouveau));
        ASSERT_TRUE(p.Clique("Ok"));
        ASSERT_TRUE(r.Repond("Changer le dossier de stockage ?", "Oui"));
        ASSERT_TRUE(p.Attend([] { return !zr8::test::BoiteOuverte(); }, "the question gone", 10000));
        ASSERT_TRUE(p.Attend([&] { return Reglages::Arbre().contains(nouveau); }, "the new label in the tree", 10000));
        ASSERT_TRUE(p.FermeFenetre(r.Titre()));
        ASSERT_TRUE(r.Repond(QString::fromUtf8("Enregistrer les modifications ?"), "Oui"));
        EXPECT_TRUE(zr8::test::waitUntil([&] { return p.Fini(); }, 30000)) << "\"Oui\" saves and ends the program";
    });
    ASSERT_FALSE(HasFailure());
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
        ASSERT_TRUE(p.Attend([&] { return r.Champ(QString::fromUtf8("Libellé")) == "CAM17"; }, "the new camera's page", 20000));
        // The camera is this test's own: nothing listens on its ports.
        ASSERT_TRUE(p.Saisit("Adresse IP", "127.0.0.1"));
        ASSERT_TRUE(p.Saisit("Port HTTP", QString::number(zr8::test::freeLoopbackPort())));
        ASSERT_TRUE(p.Saisit("Port RTSP", QString::number(zr8::test::freeLoopbackPort())));
        ASSERT_TRUE(p.Choisit(QString::fromUtf8("Modèle"), QString::fromUtf8("H.264 RTSP (démo)")));
        ASSERT_TRUE(p.Choisit("Compression", "H264"));
        ASSERT_TRUE(p.Clique("Ok"));
        // A compression other than the stored one is asked about, as what it is.
        ASSERT_TRUE(r.Repond(QString::fromUtf8("La compression vidéo a été modifiée. Continuer ?"), "Oui"));
        ASSERT_TRUE(p.Attend([] { return !zr8::test::BoiteOuverte(); }, "the question gone", 10000));
        ASSERT_TRUE(p.Attend([] { return Reglages::Arbre().contains("CAM17"); }, "the camera in the tree", 10000));
        ASSERT_TRUE(p.CliqueElement("CAM17", 3));
        ASSERT_TRUE(p.CliqueMenu("Supprimer"));
        ASSERT_TRUE(r.Repond("Confirmer la suppression", "Oui"));
        // The second question confirms again: only two "Oui" delete the camera.
        ASSERT_TRUE(r.Repond("Supprimer aussi les enregistrements", "Oui"));
        EXPECT_TRUE(p.Attend([] { return !Reglages::Arbre().contains("CAM17") && Reglages::Arbre().contains("CAM16"); },
                             "the camera gone from the tree, the others kept", 10000));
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
