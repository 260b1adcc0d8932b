// The plates editor's main task done with the mouse and the keyboard on the real windows, as a
// user does it (support/parcours/parcours.h): the editor's entry run on a fresh copy of the demo
// data, on a virtual display, each control found by what the user reads.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <cstring>
#include <memory>

#include "controls/shell/langue_qt.h"
#include "controls/shell/service_messages_qt.h"
#include "plates/entree_plaques.h"
#include "plates/rp_detail.h"
#include "plates/rp_principale.h"
#include "support/attente.h"
#include "support/parcours/controles_lus.h"
#include "support/parcours/parcours.h"
#include "support/ports_de_test.h"
#include "support/racine_demo.h"
#include "support/temp_folder.h"
#include "libs/store/enregistrements/parametres_camera.h"
#include "platform/udp_socket.h"

namespace {

using zr8::test::Parcours;

int argc = 1;
char nom[] = "ZR8_ReglagePlaques";
char* argv[] = {nom, nullptr};

// The editor on the demo root, on the virtual display, with its own boxes on screen.
class Plaques {
public:
    Plaques()
    {
        if (!p_.Pret())
            return;
        zr8::test::CopieRacineDemo(p_.Racine());
        application_ = std::make_unique<QApplication>(argc, argv);
        zr8::AppliqueLangueQt(QLocale(QLocale::French, QLocale::France));
        pret_ = zr8::test::EcritDemoDeTest(p_.Racine());
    }
    bool Pret() const { return pret_; }
    Parcours& P() { return p_; }

    // Starts the editor; `journee` gets it once its main window shows. At the journey's end the
    // window closes, unless the journey closed it.
    int Lance(const std::function<void()>& journee)
    {
        ServiceMessagesQt boites;
        zr8::setMessageService(&boites);
        const int code = p_.Lance([] { return WinMain(); },
                                  [&] {
                                      if (p_.Attend([] { return Principale() != nullptr; }, "the editor's window", 60000))
                                          journee();
                                  },
                                  [] {
                                      if (TRP_Principale* f = Principale())
                                          f->close();
                                  });
        zr8::setMessageService(nullptr);
        return code;
    }

    static TRP_Principale* Principale()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<TRP_Principale*>(w); f && f->isVisible())
                return f;
        return nullptr;
    }
    static TRP_Detail* Detail() { return dynamic_cast<TRP_Detail*>(QApplication::activeModalWidget()); }
    // The texts a user reads in the list of the window `f`.
    static QStringList Lignes(QWidget* f)
    {
        QStringList lignes;
        if (auto* liste = f ? f->findChild<QListWidget*>() : nullptr)
            for (int i = 0; i < liste->count(); ++i)
                lignes << zr8::test::TexteVu(liste->item(i)->text());
        return lignes;
    }
    // A box other than the plate's dialog that reads `texte`.
    static bool Boite(const QString& texte)
    {
        QWidget* boite = zr8::test::BoiteOuverte();
        return boite && boite != Detail() && zr8::test::BoiteLit(*boite, texte);
    }

private:
    Parcours p_;
    std::unique_ptr<QApplication> application_;
    bool pret_ = false;
};

// A plate added with its Wiegand number and a camera is there at the next start; an empty plate
// and a Wiegand number that is no number are refused with a box, and the dialog stays open.
TEST(ParcoursPlaques, APlateAddedWithItsWiegandNumberAndACameraIsThereAtTheNextStart)
{
    Plaques e;
    ASSERT_TRUE(e.Pret());
    Parcours& p = e.P();
    const QString plaque = "AB-123-CD", camera = "CAM2";
    e.Lance([&] {
        ASSERT_TRUE(p.Clique("Ajouter"));
        ASSERT_TRUE(p.Attend([] { return Plaques::Detail() != nullptr; }, "the plate's dialog", 10000));
        ASSERT_TRUE(p.Saisit("Plaque d'immatriculation", "   "));
        ASSERT_TRUE(p.Clique("OK"));
        ASSERT_TRUE(p.Attend([] { return Plaques::Boite("Veuillez saisir la plaque d'immatriculation"); }, "the box refusing an empty plate", 10000));
        ASSERT_TRUE(p.Clique("OK"));
        ASSERT_TRUE(p.Attend([] { return Plaques::Detail() != nullptr; }, "the plate's dialog still open", 10000));
        ASSERT_TRUE(p.Saisit("Plaque d'immatriculation", plaque));
        ASSERT_TRUE(p.Saisit(QString::fromUtf8("Numéro Wiegand"), "abc"));
        ASSERT_TRUE(p.Clique("OK"));
        ASSERT_TRUE(p.Attend([] { return Plaques::Boite(QString::fromUtf8("Numéro Wiegand invalide")); }, "the box refusing \"abc\"", 10000));
        ASSERT_TRUE(p.Clique("OK"));
        ASSERT_TRUE(p.Attend([] { return Plaques::Detail() != nullptr; }, "the plate's dialog still open", 10000));
        ASSERT_TRUE(p.Saisit(QString::fromUtf8("Numéro Wiegand"), "4242"));
        ASSERT_TRUE(p.Clique("Aj. Cam"));
        ASSERT_TRUE(p.Attend([] { return !Plaques::Detail() && QApplication::activeModalWidget(); }, "the camera list", 10000));
        ASSERT_TRUE(p.CliqueElement(camera));
        ASSERT_TRUE(p.Clique("OK"));
        ASSERT_TRUE(p.Attend([&] { return Plaques::Detail() && Plaques::Lignes(Plaques::Detail()) == QStringList{camera}; },
                             "the camera in the plate's list", 10000));
        ASSERT_TRUE(p.Clique("OK"));
        ASSERT_TRUE(p.Attend([&] { return !Plaques::Detail() && Plaques::Lignes(Plaques::Principale()).contains(plaque); },
                             "the plate in the editor's list", 10000));
        ASSERT_TRUE(p.Clique("Fermer"));
        EXPECT_TRUE(zr8::test::waitUntil([&] { return p.Fini(); }, 30000)) << "\"Fermer\" ends the editor";
    });
    ASSERT_FALSE(HasFailure());
    // The next start reads the plate back: in the list, then in its dialog.
    e.Lance([&] {
        ASSERT_TRUE(p.Attend([&] { return Plaques::Lignes(Plaques::Principale()).contains(plaque); }, "the plate listed", 10000));
        ASSERT_TRUE(p.CliqueElement(plaque));
        ASSERT_TRUE(p.Clique("Modifier"));
        ASSERT_TRUE(p.Attend([] { return Plaques::Detail() != nullptr; }, "the plate's dialog", 10000));
        QString numero, lue;
        QStringList cameras;
        p.SurProgramme([&] {
            numero = zr8::test::TexteChamp(*p.TrouveChamp(QString::fromUtf8("Numéro Wiegand")));
            lue = zr8::test::TexteChamp(*p.TrouveChamp("Plaque d'immatriculation"));
            cameras = Plaques::Lignes(Plaques::Detail());
        });
        EXPECT_EQ(lue, plaque);
        EXPECT_EQ(numero, "4242");
        EXPECT_EQ(cameras, QStringList{camera});
        ASSERT_TRUE(p.Clique("Annuler"));
    });
}

// The demo's plate sent with "Emettre" to CAM1's Wiegand target, moved to a port of the test's
// own: the frame arrives, and a box says what was sent and where, and that CAM1's "Wiegand" box
// is unticked.
TEST(ParcoursPlaques, EmettreSaysWhatItSentAndWhere)
{
    Plaques e;
    ASSERT_TRUE(e.Pret());
    Parcours& p = e.P();
    zr8::UdpSocket cible;
    ASSERT_TRUE(cible.open());
    ASSERT_TRUE(cible.bind("127.0.0.1", 0));
    const std::filesystem::path fichier = p.Racine() / "DONNEES" / "cameras_v1.dat";
    std::string cameras = zr8::test::readFile(fichier);
    ASSERT_GE(cameras.size(), ParametresCamera::Taille);
    const int32_t port = cible.localPort(); // CAM1, the demo's first camera record
    std::memcpy(&cameras[ParametresCamera::Taille * 0 + 11679], &port, sizeof port);
    ASSERT_EQ(cameras.substr(8, 5), std::string("CAM1\0", 5));
    zr8::test::writeFile(fichier, cameras);
    const QString dit = QString::fromUtf8("CAM1: émis, numéro 1000 vers 127.0.0.1:%1 (UDP) ; case « Wiegand » décochée")
                            .arg(port);
    e.Lance([&] {
        ASSERT_TRUE(p.CliqueElement("BDD_PLAQUE 1"));
        ASSERT_TRUE(p.Clique("Modifier"));
        ASSERT_TRUE(p.Attend([] { return Plaques::Detail() != nullptr; }, "the plate's dialog", 10000));
        ASSERT_TRUE(p.Saisit(QString::fromUtf8("Numéro Wiegand"), "1000"));
        ASSERT_TRUE(p.Clique("Emettre"));
        ASSERT_TRUE(p.Attend([&] { return Plaques::Boite(dit); }, "the box saying what was sent", 10000));
        ASSERT_TRUE(p.Clique("OK"));
        ASSERT_TRUE(p.Attend([] { return Plaques::Detail() != nullptr && !Plaques::Boite(""); }, "the plate's dialog again", 10000));
        ASSERT_TRUE(p.Clique("Annuler"));
    });
    uint8_t trame[16] = {};
    ASSERT_EQ(cible.receive(trame, sizeof trame, 5000), 5);
    EXPECT_EQ(std::vector<uint8_t>(trame, trame + 5), (std::vector<uint8_t>{0x23, 0x08, 0x03, 0xE8, 0x24}));
}

} // namespace
