#pragma once
// Live pictures for the screenshots that show panes: the recorder stand-in serving the demo
// cameras (ffmpeg's media) and the panes' overlay threads, which turn the decoded pictures into
// the shown ones, as the viewer's start creates them.
#include <array>
#include <filesystem>
#include <functional>
#include <memory>

#include "viewer/live/decode/th_visu_aff.h"
#include "tests/support/recorder/enregistreur_demo.h"
#include "viewer/shell/controles_lecteur.h"

class TLecteurPrincipale;

class DirectDemo {
public:
    // Starts the stand-in, logging to `journal`, and the panes' overlay threads.
    explicit DirectDemo(const std::filesystem::path& journal);
    // Stops and joins the threads, then the stand-in.
    ~DirectDemo();

    // The demo configuration in the program folder, its camera tree on the window and its
    // cameras served by the stand-in, in open access and live; false without the stand-in.
    bool Cameras() const;
    // Cameras(), then the mosaic `code` (as ChoisitMosaique takes it) with CAM1... assigned to its
    // first `voies` panes. True once each one has decoded a few seconds of pictures.
    bool Voies(int code, int voies) const;
    // Runs the events until `condition` holds, at most 60 s; the condition's last value.
    static bool Attend(const std::function<bool()>& condition);

private:
    recorder_test::Enregistreur enregistreur_;
    std::array<std::unique_ptr<Th_VisuAff>, NombreVoiesEcran> affichages_;
};

// The run's live pictures (set by its owner for the shots), null when none.
extern DirectDemo* DirectDemoCourant;

// DirectDemoCourant->Voies(code, voies) and ->Cameras(), false without one.
bool VoiesEnDirect(int code, int voies);
bool CamerasEnDirect();
// Once the cameras are live: waits until every pane with a camera shows its pictures.
bool ImagesEnDirect();
