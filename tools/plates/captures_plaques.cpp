// Writes screenshots (PNG) of the plates editor into the folder given: its main window (at the
// size it opens at, maximised on a 1280 x 800 screen), the plate window that "Modifier" opens on
// the demo's plate and the camera picker that its "Aj. Cam" opens, on the demo root named by
// ZR8_ROOT (its INI names the data folder, as for the editor itself), on Qt's offscreen
// platform; each dialog is cancelled once pictured. scripts/capture-settings runs it:
//   scripts/capture-settings ROOT zr8_captures_plaques docs/plates
#include <QApplication>
#include <QListWidget>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "controls/polices.h"
#include "plates/ini_reglage_plaques.h"
#include "plates/rp_detail.h"
#include "plates/rp_lst_cameras.h"
#include "plates/rp_principale.h"
#include "libs/store/fichier_plaques.h"
#include "tests/support/verif_ecran/verif_capture.h"

namespace fs = std::filesystem;

namespace {

// Runs `action` on the dialog of class D once it runs its own loop (the next modal dialog); any
// other dialog is closed, so that no shot waits on it.
template <class D> void DansDialogue(std::function<void(D&)> action)
{
    QTimer::singleShot(0, [action = std::move(action)] {
        QWidget* modale = QApplication::activeModalWidget();
        if (auto* dialogue = dynamic_cast<D*>(modale))
            return action(*dialogue);
        std::fprintf(stderr, "the expected dialog did not open\n");
        if (modale)
            modale->close();
    });
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER (with ZR8_ROOT naming the demo root)\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    zr8::UnifiePolices();
    const fs::path sortie = argv[1];
    SessionPlaques session;
    session.RepProgramme = qEnvironmentVariable("ZR8_ROOT").toStdString();
    const IniReglagePlaques ini = LitIniReglagePlaques(session.RepProgramme);
    if (session.RepProgramme.empty() || ini.etat != IniReglagePlaques::Etat::Ok) {
        std::fprintf(stderr, "ZR8_ROOT names no demo root with its %s\n", NomIniReglagePlaques);
        return 1;
    }
    session.TexteDonnees = ini.texte;
    session.RepDonnees = ini.dossier;
    if (LitFichierPlaques(session.RepDonnees).value_or(std::vector<ParametresPlaque>{}).empty()) {
        std::fprintf(stderr, "the demo root holds no plate\n");
        return 1;
    }

    bool ok = true;
    TRP_Principale principale(session);
    principale.resize(1280, 800);
    principale.Liste->setCurrentRow(0);
    ok &= zr8::test::SauveFenetreVerifiee(principale, sortie / "principale.png");

    bool detailVu = false;
    bool camerasVues = false;
    DansDialogue<TRP_Detail>([&](TRP_Detail& detail) {
        detailVu = true;
        detail.ListeCam->setCurrentRow(0);
        ok &= zr8::test::SauveFenetreVerifiee(detail, sortie / "detail.png");
        DansDialogue<TRP_LstCameras>([&](TRP_LstCameras& cameras) {
            camerasVues = true;
            cameras.Liste->setCurrentRow(2);
            ok &= zr8::test::SauveFenetreVerifiee(cameras, sortie / "cameras.png");
            cameras.BoutonAnnulerClick();
        });
        detail.BoutonAjoutClick();
        detail.BoutonAnnulerClick();
    });
    principale.ModifiePlaqueSelectionnee();
    return ok && detailVu && camerasVues ? 0 : 1;
}
