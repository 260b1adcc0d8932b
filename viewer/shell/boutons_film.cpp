/*
 * Marks the start and end of a film from the playback position and opens the export dialog on a
 * preselected camera. Each mark is a copy kept in Film(), so it holds while playback moves on. The
 * export button stops playback before it works out the camera.
 */
#include "viewer/shell/boutons_film.h"

#include <cstring>

#include "viewer/export/d_creation_avi.h"
#include "viewer/export/valeurs_film.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/selection.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_voies.h"
#include "viewer/recordings/arret_lecture.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/shell/controles_lecteur.h"
#include "viewer/base/etat_visualisateur.h"

namespace {

constexpr int32_t MosaiqueUneVoie = 5;

MarqueFilm Marque()
{
    // One copy of the position serves the whole mark, so its date and time come from the same
    // reading.
    const PositionLecture p = PositionMagneto();
    return {p.DateMagneto.substr(0, 20), p.Heure, p.Minute, p.Seconde};
}

} // namespace

int32_t CameraExportDefaut()
{
    const bool multiSite = Visu().Mots.ModeMultiSites != 0;
    if (Live().MosaiqueCourante.load() == MosaiqueUneVoie) {
        const FicheVoie& voie = TableVoies[0];
        for (int32_t i = 0; i < NombreCameras; ++i) {
            const FicheCamera& c = TableCameras[static_cast<std::size_t>(i)];
            // Two sites may use the same camera name, hence the site test in multi-site mode; the
            // first match wins.
            if (std::strcmp(c.NomCamera, voie.NomCamera) == 0 && (!multiSite || std::strcmp(c.NomSite, voie.NomSite) == 0))
                return i;
        }
        return 0;
    }
    return CameraSelectionnee >= 0 && CameraSelectionnee < NombreCameras ? CameraSelectionnee : 0;
}

void BoutonDebAviClick()
{
    Film().Debut = Marque();
}

void BoutonFinAviClick()
{
    Film().Fin = Marque();
}

void BoutonAviClick(QWidget* fenetre)
{
    ArreteLecture();
    const int32_t index = CameraExportDefaut();
    auto& preselection = Film().Demande.CameraExport;
    preselection.reset();
    // With an empty table the default is still 0, which fails this test, and the preselection
    // stays reset.
    if (index < NombreCameras) {
        const FicheCamera& c = TableCameras[static_cast<std::size_t>(index)];
        preselection = CameraPreselection{c.NomCamera, Visu().Mots.ModeMultiSites ? c.NomSite : ""};
    }
    TDCreationAvi dialogue(fenetre);
    dialogue.exec();
}

void RelieBoutonsFilm(ControlesLecteur& c, QWidget* fenetre)
{
    c.BoutonDebAvi->OnClick = [](QObject*) { BoutonDebAviClick(); };
    c.BoutonFinAvi->OnClick = [](QObject*) { BoutonFinAviClick(); };
    c.BoutonAvi->OnClick = [fenetre](QObject*) { BoutonAviClick(fenetre); };
}
