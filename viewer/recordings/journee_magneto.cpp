#include "viewer/recordings/journee_magneto.h"

#include "viewer/live/table_cameras.h"
#include "viewer/recordings/controle_magneto.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/recordings/requetes_magneto.h"
#include "viewer/shell/etat_lecteur.h"
#include "viewer/shell/etat_visualisateur.h"

namespace {

// The first hour of the position's date that a shown camera has recorded, -1 when none.
int PremiereHeure()
{
    const std::string date = PositionMagneto().DateMagneto;
    ReglagesControle reglages;
    reglages.modeLocal = Visu().Mots.EnregistreurLocal != 0;
    reglages.liaisonLente = Lecteur().LiaisonLente.load() != 0;
    int premiere = 24;
    for (int camera = 0; camera < NombreCameras && camera < MaxCameras; ++camera) {
        const FicheCamera& fiche = TableCameras[static_cast<std::size_t>(camera)];
        if (!CameraAffichee(fiche.NomCamera, camera))
            continue;
        ConnexionControle connexion(reglages);
        if (connexion.Ouvre(fiche.AdresseEnregistreur, fiche.PortEnregistreur) != 0)
            continue;
        const Drapeaux24 d = Alarmes24Heures(connexion, {fiche.RacineEnregistrement, date}, fiche.CodecEnregistre);
        connexion.Ferme();
        for (int h = 0; h < premiere; ++h)
            if (d.enregistrement[static_cast<std::size_t>(h)] || d.evenement[static_cast<std::size_t>(h)])
                premiere = h;
    }
    return premiere < 24 ? premiere : -1;
}

} // namespace

int AfficheJourneeMagneto(bool premiere)
{
    if (Lecteur().ModeLive)
        return 0;
    if (!premiere) {
        ChoisitHeure(PositionMagneto().Heure, true, false);
        return 0;
    }
    const int heure = PremiereHeure();
    ChoisitHeure(heure >= 0 ? heure : 0, true, true);
    return heure >= 0 ? heure : 0;
}

void ColoreMarqueursMinutes(int) {}
