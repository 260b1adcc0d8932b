// A camera that does not answer, as the settings program's user meets it: the test, run as root,
// starts itself again in a private network namespace of its own (its own loopback and nothing
// else: every request the program makes stays there), where CAM1's page gets, typed with the
// mouse and keyboard and saved with "Ok":
// - 10.255.255.1, to which the namespace has no route: the echo request cannot leave;
// - 10.255.254.1, led to the loopback, where nothing answers it: the ping goes out unanswered;
// - back to the demo's 127.0.0.1, which answers the ping, with nothing listening on the camera's
//   port in the namespace.
// The preview then says "La caméra ne répond pas", "La caméra ne répond pas" and "Pas d'image",
// and the messages pane names the camera each time, and once that it answers again. Elsewhere the test says why it cannot run.
#include <sys/stat.h>
#include <unistd.h>

#include <QPlainTextEdit>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "parcours_reglages.h"
#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "reseau_prive.h"
#include "support/temp_folder.h"
#include "zozivezo/window/form_reglage.h"
#include "zozivezo/window/placeholders_apercu.h"

using parcours_reglages::Reglages;
namespace fs = std::filesystem;

namespace {

constexpr const char* VariableCameraMuette = "ZR8_PARCOURS_CAMERA_MUETTE";
constexpr const char* CasCameraMuette = "ParcoursReglages.ACameraThatDoesNotAnswerIsSaidSoOnThePreviewAndInTheMessages";
constexpr const char* AdresseSansRoute = "10.255.255.1";
constexpr const char* ReseauMuet = "10.255.254.0";
constexpr const char* AdresseSansReponse = "10.255.254.1";
constexpr int PlaceholderSansReponse = 35;
constexpr int PlaceholderSansImage = 66;

// Types the address on CAM1's page, saves it and waits for the preview's placeholder.
void essaieAdresse(Reglages& r, const QString& adresse, int message)
{
    zr8::test::Parcours& p = r.P();
    ASSERT_TRUE(p.Saisit("Adresse IP", adresse));
    ASSERT_TRUE(p.Clique("Ok"));
    ASSERT_TRUE(p.Attend([&] { return MessageApercuAffiche() == message; },
                         "message " + std::to_string(message) + " on the preview for " + adresse.toStdString(), 60000));
}

void journeeCameraMuette(const fs::path& issue)
{
    std::ofstream(issue) << "running";
    Reglages r;
    ASSERT_TRUE(r.Pret());
    zr8::test::Parcours& p = r.P();
    QStringList messages;
    r.Lance([&] {
        ASSERT_TRUE(p.Deplie("CAM1"));
        ASSERT_TRUE(p.CliqueElement(QString::fromUtf8("CAM1 > Réglages caméra")));
        ASSERT_TRUE(p.Attend([&] { return r.Champ("Adresse IP") == "127.0.0.1"; }, "CAM1's page", 20000));
        essaieAdresse(r, AdresseSansRoute, PlaceholderSansReponse);
        essaieAdresse(r, AdresseSansReponse, PlaceholderSansReponse);
        essaieAdresse(r, "127.0.0.1", PlaceholderSansImage);
        const auto lit = [&] { messages = Reglages::Fenetre()->MemoMessages->toPlainText().split('\n'); };
        EXPECT_TRUE(p.Attend([&] { return lit(), !messages.filter("Pas d'image").isEmpty(); },
                             "the silence said in the messages pane", 60000));
        p.SurProgramme(lit);
    });
    const QString tout = messages.join(" | ");
    for (const char* adresse : {AdresseSansRoute, AdresseSansReponse})
        EXPECT_EQ(messages.filter(QString::fromUtf8("La caméra ne répond pas : CAM1 (") + adresse + ")").size(), 1)
            << tout.toStdString();
    EXPECT_EQ(messages.filter("Pas d'image : CAM1").size(), 1) << tout.toStdString();
    EXPECT_EQ(messages.filter(QString::fromUtf8("La caméra répond de nouveau : CAM1 (127.0.0.1)")).size(), 1)
        << tout.toStdString();
    if (!::testing::Test::HasFailure())
        std::ofstream(issue) << "ok";
}

TEST(ParcoursReglages, ACameraThatDoesNotAnswerIsSaidSoOnThePreviewAndInTheMessages)
{
    if (const char* issue = std::getenv(VariableCameraMuette)) {
        journeeCameraMuette(issue);
        return;
    }
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a private network namespace needs root";
    zr8::test::TempFolder dossier;
    const fs::path issue = dossier / "issue";
    const std::string d = dossier.path().string();
    parcours_reglages::ReseauPrive reseau{CasCameraMuette, VariableCameraMuette, issue.string()};
    reseau.versBoucle = {{ReseauMuet, 24}};
    reseau.environnement = {"TMPDIR=" + d, "XDG_RUNTIME_DIR=" + d};
    parcours_reglages::ParcoursDansReseauPrive(reseau);
}

} // namespace
