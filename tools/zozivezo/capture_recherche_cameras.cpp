#include "tools/zozivezo/capture_recherche_cameras.h"

#include <QCoreApplication>
#include <QListWidget>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "platform/process.h"
#include "tests/support/verif_ecran/verif_capture.h"
#include "zozivezo/window/d_recherche_cameras.h"
#include "zozivezo/window/form_reglage.h"

bool PrendRechercheCameras(TFormReglage& fenetre, const std::filesystem::path& dossier)
{
    const auto programme = zr8::findProgram("zr8_repondeurs_cameras");
    if (!programme) {
        std::fprintf(stderr, "recherche_cameras.png needs zr8_repondeurs_cameras beside the program\n");
        return false;
    }
    zr8::ChildProgram repondeurs(*programme, {});
    // Gives the helper time to start listening before the search is sent.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ParametresDecouverte& p = TDRechercheCameras::Parametres();
    // No call below starts the search, so its settings are in place before the dialog is built.
    p.broadcast = "127.255.255.255";
    p.interfaceMulticast = "127.0.0.1";
    TDRechercheCameras::RechercheComplete = 1;
    const auto dialogue = std::make_unique<TDRechercheCameras>(&fenetre);
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Eight lines end the wait early. After ten seconds, between one and seven are still pictured;
    // an empty list fails below.
    while (dialogue->Liste->count() < 8 && std::chrono::steady_clock::now() < fin)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    repondeurs.terminate();
    if (dialogue->Liste->count() == 0) {
        std::fprintf(stderr, "recherche_cameras.png: no stand-in camera answered\n");
        return false;
    }
    dialogue->Liste->item(0)->setCheckState(Qt::Checked);
    dialogue->Liste->setCurrentRow(0);
    dialogue->show();
    QCoreApplication::processEvents();
    return zr8::test::SauveFenetreVerifiee(*dialogue, dossier / "recherche_cameras.png");
}
