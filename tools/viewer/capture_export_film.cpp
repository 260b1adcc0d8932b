/*
 * Pictures the film export dialog twice, on made-up cameras and marks, and succeeds only if both
 * pictures are saved. The preselected camera and the marks travel through the shared state behind
 * Film(), so they are written before each dialog is built, and that state is reset at the end.
 */
#include "tools/viewer/capture_export_film.h"

#include "viewer/export/d_creation_avi.h"
#include "tests/support/verif_ecran/verif_capture.h"

bool CaptureExportFilm(const std::filesystem::path& dossier)
{
    ServicesFilm services = ServicesFilm::Defaut();
    services.Cameras = [] {
        std::vector<CameraFilm> cameras(3);
        const char* noms[] = {"CAM1", "CAISSE-1", "PARKING-NORD"};
        for (std::size_t i = 0; i < cameras.size(); ++i)
            cameras[i].NomCamera = noms[i];
        cameras[1].CaisseLiee = 1;
        return cameras;
    };
    EtatFilm& etat = Film();
    etat.Debut = {"14-12-2026", 10, 5, 0};
    etat.Fin = {"14-12-2026", 10, 20, 0};
    etat.Demande.CameraExport = CameraPreselection{"CAISSE-1", ""};
    TDCreationAvi dialogue(nullptr, services);
    dialogue.FlaAudio->setChecked(true);
    const bool ok = zr8::test::SauveFenetreVerifiee(dialogue, dossier / "export-film.png");
    // The same dialog with "AVI" chosen: the MJPEG compression and the seconds shown.
    etat.Demande.CameraExport = CameraPreselection{"PARKING-NORD", ""};
    TDCreationAvi avi(nullptr, services);
    avi.FlagAVI->setChecked(true);
    // setChecked emits no clicked signal, so the click handler is called by hand.
    avi.FlagAVIClick();
    const bool okAvi = zr8::test::SauveFenetreVerifiee(avi, dossier / "export-avi.png");
    etat = EtatFilm{};
    return ok && okAvi;
}
