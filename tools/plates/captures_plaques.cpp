// Writes screenshots (PNG) of the plates editor into the folder given: its main window, the plate
// editor and the camera picker, on the demo configuration with a few more plates, on Qt's
// offscreen platform.
//   zr8_captures_plaques docs/plates
#include <QApplication>
#include <QListWidget>
#include <cstdio>
#include <unistd.h>
#include <filesystem>

#include "controls/polices.h"
#include "plates/edition_plaque.h"
#include "plates/rp_detail.h"
#include "plates/rp_lst_cameras.h"
#include "plates/rp_principale.h"
#include "services/recorder/configuration_demo.h"
#include "libs/store/fichier_plaques.h"
#include "tests/support/verif_ecran/verif_capture.h"

namespace fs = std::filesystem;

namespace {

void ajoute(const fs::path& donnees, const char* texte, uint32_t numero, std::initializer_list<int32_t> cameras)
{
    ParametresPlaque p;
    p.FixePlaque(texte);
    p.FixeNumeroWiegand(numero);
    auto liste = p.ListeCameras();
    std::size_t i = 0;
    for (int32_t id : cameras)
        liste.fixeEntier(i++, 0, id);
    liste.fixeCompte(int32_t(i));
    EnregistrePlaque(donnees, p, std::nullopt);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    zr8::UnifiePolices();
    const fs::path sortie = argv[1];
    const fs::path racine = fs::temp_directory_path() / ("zr8-captures-plaques-" + std::to_string(::getpid()));
    fs::create_directories(sortie);
    if (!EcritConfigurationDemo(racine, OptionsDemo{}))
        return 1;
    SessionPlaques session;
    session.RepProgramme = racine;
    session.TexteDonnees = "DONNEES";
    session.RepDonnees = racine / "DONNEES";
    ajoute(session.RepDonnees, "AB-123-CD", 1001, {2, 3});
    ajoute(session.RepDonnees, "gh-789-ij", 1002, {});
    ajoute(session.RepDonnees, "EF-456-GH", 1003, {1, 4, 5});

    bool ok = true;
    TRP_Principale principale(session);
    principale.resize(760, 420);
    principale.Liste->setCurrentRow(1);
    ok &= zr8::test::SauveFenetreVerifiee(principale, sortie / "principale.png");

    const auto plaques = LitFichierPlaques(session.RepDonnees).value_or(std::vector<ParametresPlaque>{});
    session.PlaqueCourante = plaques.back();
    session.ModeModification = true;
    session.Origine = LignePlaque{plaques.back().Plaque(), plaques.back().Id()};
    TRP_Detail detail(nullptr, session);
    detail.ListeCam->setCurrentRow(0);
    ok &= zr8::test::SauveFenetreVerifiee(detail, sortie / "detail.png");

    TRP_LstCameras cameras(nullptr, session.RepDonnees);
    cameras.Liste->setCurrentRow(2);
    ok &= zr8::test::SauveFenetreVerifiee(cameras, sortie / "cameras.png");

    fs::remove_all(racine);
    return ok ? 0 : 1;
}
