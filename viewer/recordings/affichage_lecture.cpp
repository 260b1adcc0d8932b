#include "viewer/recordings/affichage_lecture.h"

#include <algorithm>
#include <cmath>

#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/recordings/controle_magneto.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/base/etat_lecteur.h"

namespace {

int VoiesMosaiqueLecture()
{
    return std::clamp(NombreVoiesMosaique.load(), 0, 16);
}

// True when every pane that shows a camera and plays has finished its minute.
bool MinutesTerminees()
{
    bool toutes = true;
    for (int voie = 0; voie < VoiesMosaiqueLecture() && toutes; ++voie)
        SousVerrouVoie(voie, [&toutes](FicheVoie& f) {
            if (f.NomCamera[0] != 0 && f.LectureActive != 0 && f.MinuteTerminee == 0)
                toutes = false;
        });
    return toutes;
}

// True while the pane is one of the mosaic and plays a recording.
bool Joue(int voie)
{
    if (voie < 0 || voie >= VoiesMosaiqueLecture())
        return false;
    bool joue = false;
    SousVerrouVoie(voie, [&joue](FicheVoie& f) { joue = f.LectureActive != 0; });
    return joue;
}

// The second of the position from the pane's progress, at most 59. While playing never below the
// second already shown, so that a slower pane taking over does not run the time back; paused it
// follows the pictures stepped through, back steps too. The minute advance and every move of the
// position by the user set the second themselves.
void SecondeDeReference(int voie, bool enPause)
{
    double avancement = 0;
    SousVerrouVoie(voie, [&avancement](FicheVoie& f) { avancement = f.AvancementMinute; });
    const int seconde = SecondeAvancement(avancement);
    ModifiePositionMagneto([=](PositionLecture& p) { p.Seconde = enPause ? seconde : std::max(p.Seconde, seconde); });
}

// The pane whose progress gives the second at this tick: the forced one at a forced update (the
// kept reference is then chosen again), else the kept reference while it plays, else the first
// pane with a new picture, which is kept from then on.
int ReferenceDuTop(ControleMagneto& controle, const ImagesDuTop& images, bool force)
{
    if (force) {
        controle.VoieReference = -1;
        return images.Forcee;
    }
    if (!Joue(controle.VoieReference))
        controle.VoieReference = images.Premiere;
    return controle.VoieReference;
}

} // namespace

int SecondeAvancement(double avancement)
{
    // The progress is a quotient: a whole second may come back a hair below it.
    constexpr double Arrondi = 1e-6;
    return std::clamp(static_cast<int>(std::floor(avancement * 0.6 + Arrondi)), 0, 59);
}

ImagesDuTop PrendImagesAffichees()
{
    ImagesDuTop images;
    for (int voie = 0; voie < VoiesMosaiqueLecture(); ++voie)
        SousVerrouVoie(voie, [&](FicheVoie& f) {
            const bool nouvelle = f.ImageAffichee != 0;
            f.ImageAffichee = 0;
            const bool active = f.VoieActive != 0 || f.LectureActive != 0;
            const bool joue = f.LectureActive != 0;
            if (images.Premiere < 0 && nouvelle && active && joue)
                images.Premiere = voie;
            if (joue && (!nouvelle || !active))
                images.Forcee = voie;
        });
    return images;
}

void EtapesLectureAffichage(ControleMagneto& controle, bool modeMagneto)
{
    const bool force = controle.PrendDebutLecture();
    const ImagesDuTop images = PrendImagesAffichees();
    if (!modeMagneto || !controle.EnLecture())
        return;
    const int reference = ReferenceDuTop(controle, images, force);
    if (reference >= 0) {
        controle.AttenteFinMinute = false;
        if (MinutesTerminees()) {
            controle.AvanceMinuteLecture();
            return;
        }
        controle.AttenteFinMinute = true;
        SecondeDeReference(reference, controle.EnPause());
    } else if (controle.AttenteFinMinute && MinutesTerminees()) {
        controle.AvanceMinuteLecture();
    }
}

void EtapesLectureAffichage()
{
    if (ControleMagneto* controle = ControleMagnetoCourant())
        EtapesLectureAffichage(*controle, Lecteur().ModeLive.load() == 0);
    else
        PrendImagesAffichees();
}
