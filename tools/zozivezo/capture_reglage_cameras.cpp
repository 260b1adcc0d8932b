/*
 * Stages a bulk configuration run in the discovery dialog, with scripted HTTP cameras on loopback
 * and no real search. The dialog's list is filled by hand, the run is started with its questions
 * answered yes, and its timer handler is called directly. Shared acquisition state is borrowed for
 * the run and restored before the dialog is returned, shown, to the caller.
 */
#include "tools/zozivezo/capture_reglage_cameras.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QTimer>
#include <memory>

#include "tests/support/scripted_messages.h"
#include "zozivezo/acquisition/moteur_acquisition.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "tests/support/http/camera_factice.h"
#include "tests/support/http/horloge_figee.h"
#include "libs/store/etat_programme.h"
#include "zozivezo/window/d_recherche_cameras.h"
#include "zozivezo/window/decouverte/ligne_camera.h"
#include "zozivezo/window/form_reglage.h"

namespace {

// A camera that answers the reading request, then takes its two setting requests.
std::unique_ptr<zr8::test::CameraFactice> cameraEnregistreuse(const char* adresse)
{
    using zr8::test::ConnexionFactice;
    // Reports a video size and a maximum frame rate, one `<br>` after each value, then waits for
    // the client to close.
    auto lit = [](ConnexionFactice& c) {
        c.LitRequete();
        c.Envoie("HTTP/1.0 200 OK\r\n\r\nVideo_Input_Size=1920x1080<br>FpsMax=25<br>");
        c.AttendFermeture();
    };
    auto prend = [](ConnexionFactice& c) { c.AttendFermeture(); };
    // Scenarios are listed in the order of the connections: one read, then two settings. A change
    // in the number of requests the run sends needs a change here.
    return std::make_unique<zr8::test::CameraFactice>(
        std::vector<zr8::test::CameraFactice::Scenario>{lit, prend, prend}, adresse);
}

} // namespace

QWidget* VueReglageCameras(TFormReglage& fenetre)
{
    ParametresDecouverte& p = TDRechercheCameras::Parametres();
    p.broadcast = "127.255.255.255";
    p.interfaceMulticast = "127.0.0.1";
    TDRechercheCameras::RechercheComplete = 1;
    std::vector<std::unique_ptr<zr8::test::CameraFactice>> cameras;
    for (const char* adresse : {"127.0.0.2", "127.0.0.3", "127.0.0.4"})
        cameras.push_back(cameraEnregistreuse(adresse));
    // The run sends nothing without the preview's acquisition object: a resting one stands in
    // during the run, and the preview's own slots come back afterwards for the next shots.
    ParametresAcquisition parametres{};
    // Declared after `parametres`, whose address it receives, so it is destroyed first.
    TH_RecupVideo apercu(true, &parametres, 0);
    TH_RecupVideo* const ancien = Moteur().ThreadsRecupVideo[0];
    const int32_t ancienNombre = Moteur().NombreThreadsRecupVideo;
    const int32_t ancienneVoie = Etat().IndexVoieApercu;
    Moteur().ThreadsRecupVideo[0] = &apercu;
    // An empty engine goes from 0 to 1 so that slot 0 counts; with 4 threads the number stays 4.
    Moteur().NombreThreadsRecupVideo = std::max(ancienNombre, 1);
    Etat().IndexVoieApercu = 0;
    auto* dialogue = new TDRechercheCameras(&fenetre);
    // Stops this timer and empties the list, so that the lines shown are those added below.
    dialogue->TimerHuatu->stop();
    dialogue->Liste->clear();
    const char* macs[] = {"00-1C-27-04-11-A2", "00-1C-27-04-11-B7", "00-1C-27-04-12-03"};
    // Each line carries the port its scripted camera really listens on, so the requests of the run
    // reach it.
    for (std::size_t i = 0; i < cameras.size(); ++i)
        dialogue->AjouteLigne(LigneCameraTrouvee({"Kelvaro", "ZEL-K62IR", macs[i],
                                                  i == 0 ? "127.0.0.2" : i == 1 ? "127.0.0.3" : "127.0.0.4",
                                                  cameras[i]->Port()}));
    // A fourth line with no scripted camera behind it.
    dialogue->AjouteLigne(LigneCameraTrouvee({"Sony", "SNC-CH110", "08-00-46-A1-22-10", "127.0.0.9", 81}));
    {
        // Two yes answers are queued for the questions of the run; the block limits the scripted
        // messages to this call.
        zr8::test::ScriptedMessages oui;
        oui.answers = {zr8::ReponseOui, zr8::ReponseOui};
        dialogue->RegleCameras();
    }
    // From here the run advances by the two direct calls below, not by elapsed time, so the
    // picture shows the same stage each time.
    dialogue->TimerParametrage->stop();
    {
        zr8::test::HorlogeFigee horloge; // the pauses between requests pass at once
        dialogue->TimerParametrageTimer();
        dialogue->TimerParametrageTimer();
    }
    // The slot must stop pointing at `apercu` before that local object is destroyed at the return.
    Moteur().ThreadsRecupVideo[0] = ancien;
    Moteur().NombreThreadsRecupVideo = ancienNombre;
    Etat().IndexVoieApercu = ancienneVoie;
    dialogue->show();
    QCoreApplication::processEvents();
    return dialogue;
}
