// The settings program's preview for an ordinary account on a system that refuses it ICMP, as
// the kernel's default ping_group_range "1 0" does: the test, run as root, starts itself again in
// a private network namespace of its own (its own loopback; the range set there only) as the
// unprivileged account "nobody", which then opens CAM1's page with the mouse and sees the demo
// camera's moving picture, and the messages pane saying once why CAM1 was not pinged; CAM1 given
// an address the namespace has no route to then shows "Pas d'image", and the pane says so. No
// account is made; the namespace ends with the run. Elsewhere the test says why it cannot run.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "parcours_reglages.h"
#include "reseau_prive.h"
#include "platform/ping.h"
#include "services/recorder/configuration_demo.h"
#include "support/temp_folder.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "zozivezo/window/camera/form_camera.h"
#include "zozivezo/window/form_reglage.h"
#include "zozivezo/window/placeholders_apercu.h"

using parcours_reglages::Reglages;
namespace fs = std::filesystem;

namespace {

// Set in the run inside the namespace: the file where that run writes how it ended.
constexpr const char* VariableDedans = "ZR8_PARCOURS_PING_REFUSE";
constexpr const char* Cas = "ParcoursReglages.AnOrdinaryAccountThatMayNotPingSeesCam1";

// --- The run inside, as "nobody" ---

// The camera's picture on CAM1's page; null while the page shows none or a grey placeholder.
QImage imageCam1()
{
    const FicheOuverte& fiche = FicheDeClasse(ClasseFiche::TFormCamera);
    auto* page = fiche.Ouverte ? dynamic_cast<TFormCamera*>(fiche.Page) : nullptr;
    const QImage image = page ? page->Image->pixmap().toImage() : QImage();
    return image.isNull() || image.pixelColor(2, 2) == QColor(128, 128, 128) ? QImage() : image;
}

void journeeSansPing(const fs::path& issue)
{
    std::ofstream(issue) << "running";
    ASSERT_NE(::geteuid(), 0u);
    const zr8::ResultatPing essai = zr8::PingeurIcmp().Ping("127.0.0.1", 1000);
    ASSERT_FALSE(essai.Erreur.empty()) << "the system must refuse ICMP to this account here";
    Reglages r;
    ASSERT_TRUE(r.Pret());
    zr8::test::Parcours& p = r.P();
    for (const std::string& place : PlacesCamerasDemo(p.Racine())) {
        const std::string adresse = place.substr(0, place.find(' '));
        ASSERT_NE(p.LanceAnnexe("zr8_camera_mjpeg", {adresse, place.substr(place.find(' ') + 1)}, "listening on "), 0)
            << "the demo camera at " << place;
    }
    QStringList messages;
    r.Lance([&] {
        ASSERT_TRUE(p.Deplie("CAM1"));
        ASSERT_TRUE(p.CliqueElement(QString::fromUtf8("CAM1 > Réglages caméra")));
        QImage premiere;
        ASSERT_TRUE(p.Attend([&] { return !(premiere = imageCam1()).isNull(); }, "a picture on CAM1's page", 30000));
        EXPECT_TRUE(p.Attend([&] { const QImage i = imageCam1(); return !i.isNull() && i != premiere; },
                             "CAM1's picture moving", 30000));
        // An address this namespace has no route to: connected without a ping, it sends nothing.
        ASSERT_TRUE(p.Saisit("Adresse IP", "10.255.255.1"));
        ASSERT_TRUE(p.Clique("Ok"));
        const auto lit = [&] { messages = Reglages::Fenetre()->MemoMessages->toPlainText().split('\n'); };
        EXPECT_TRUE(p.Attend([&] { return MessageApercuAffiche() == 66; }, "\"Pas d'image\" on the preview", 60000));
        EXPECT_TRUE(p.Attend([&] { return lit(), !messages.filter("Pas d'image : CAM1").isEmpty(); },
                             "the silence said in the messages pane", 60000));
        p.SurProgramme(lit);
    });
    EXPECT_TRUE(messages.filter(QString::fromUtf8("La caméra ne répond pas")).isEmpty()) << messages.join(" | ").toStdString();
    const QStringList ping = messages.filter("Ping impossible");
    ASSERT_EQ(ping.size(), 1) << messages.join(" | ").toStdString();
    EXPECT_TRUE(ping[0].contains("CAM1 (127.0.0.1)")) << ping[0].toStdString();
    EXPECT_TRUE(ping[0].contains(QString::fromStdString(essai.Erreur))) << ping[0].toStdString();
    if (!::testing::Test::HasFailure())
        std::ofstream(issue) << "ok";
}

TEST(ParcoursReglages, AnOrdinaryAccountThatMayNotPingSeesCam1)
{
    if (const char* issue = std::getenv(VariableDedans)) {
        journeeSansPing(issue);
        return;
    }
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a private network namespace and running as another account needs root";
    const passwd* compte = ::getpwnam("nobody");
    if (!compte || compte->pw_uid == 0)
        GTEST_SKIP() << "this system has no ordinary account \"nobody\"";
    zr8::test::TempFolder dossier;
    ASSERT_EQ(::chown(dossier.path().c_str(), compte->pw_uid, compte->pw_gid), 0);
    ::chmod(dossier.path().c_str(), 0700);
    const fs::path issue = dossier / "issue";
    // The account's home, runtime and temporary folders in `dossier`.
    const std::string d = dossier.path().string();
    parcours_reglages::ReseauPrive reseau{Cas, VariableDedans, issue.string()};
    reseau.pingFerme = true;
    reseau.uid = compte->pw_uid;
    reseau.gid = compte->pw_gid;
    reseau.environnement = {"HOME=" + d, "TMPDIR=" + d, "XDG_RUNTIME_DIR=" + d};
    parcours_reglages::ParcoursDansReseauPrive(reseau);
}

} // namespace
