#include "viewer/recordings/affichage_lecture.h"

#include <algorithm>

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

// The second of the position from the reference pane's progress, at most 59.
void SecondeDeReference(int voie)
{
    double avancement = 0;
    SousVerrouVoie(voie, [&avancement](FicheVoie& f) { avancement = f.AvancementMinute; });
    const int seconde = std::clamp(static_cast<int>(avancement * 60 * 0.01), 0, 59);
    ModifiePositionMagneto([seconde](PositionLecture& p) { p.Seconde = seconde; });
}

} // namespace

int VoieReferenceLecture(bool force)
{
    int reference = -1;
    for (int voie = 0; voie < VoiesMosaiqueLecture(); ++voie)
        SousVerrouVoie(voie, [&](FicheVoie& f) {
            const bool nouvelle = f.ImageAffichee != 0;
            f.ImageAffichee = 0;
            const bool active = f.VoieActive != 0 || f.LectureActive != 0;
            const bool joue = f.LectureActive != 0;
            if (!force && reference < 0 && nouvelle && active && joue)
                reference = voie;
            if (force && joue && (!nouvelle || !active))
                reference = voie;
        });
    return reference;
}

void EtapesLectureAffichage(ControleMagneto& controle, bool modeMagneto)
{
    const int reference = VoieReferenceLecture(controle.PrendDebutLecture());
    if (!modeMagneto || !controle.EnLecture())
        return;
    if (reference >= 0) {
        controle.AttenteFinMinute = false;
        if (MinutesTerminees()) {
            controle.AvanceMinuteLecture();
            return;
        }
        controle.AttenteFinMinute = true;
        SecondeDeReference(reference);
    } else if (controle.AttenteFinMinute && MinutesTerminees()) {
        controle.AvanceMinuteLecture();
    }
}

void EtapesLectureAffichage()
{
    if (ControleMagneto* controle = ControleMagnetoCourant())
        EtapesLectureAffichage(*controle, Lecteur().ModeLive.load() == 0);
    else
        VoieReferenceLecture(false);
}
