// The calendar button of the main window: the chosen cameras into a mosaic and the chosen date.
#include <QCheckBox>
#include <cstring>

#include "controls/qjv_bouton.h"
#include "viewer/shell/arbre/affecte_camera.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/recordings/barre_heures.h"
#include "viewer/shell/lecture/calendrier_magneto.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/recordings/regles_outils_lecture.h"
#include "viewer/shell/lecture/commandes_magneto.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/shell/arbre/choix_mosaique.h"

namespace {

constexpr int PanesEcran = 16;

// Returns the first table entry with this name, so of two equal names the lower index wins; -1
// when none matches.
int CameraNommee(const std::string& nom)
{
    for (int i = 0; i < NombreCameras; ++i)
        if (nom == TableCameras[static_cast<std::size_t>(i)].NomCamera)
            return i;
    return -1;
}

// Works under the pane's lock. Strings are emptied through their first byte, camera numbers become
// -1 and the active flags 0.
void VideVoie(int voie)
{
    SousVerrouVoie(voie, [](FicheVoie& v) {
        v.AdresseEnregistreur[0] = '\0';
        v.NomCamera[0] = '\0';
        v.NomSite[0] = '\0';
        v.NumeroCamera = v.IndexCamera = v.CleCamera = -1;
        v.VoieActive = 0;
        v.LectureActive = 0;
    });
}

// Hands the date over twice: as a calendar value to the playback controls, if they exist, and as
// text, 5 March 2024 giving "05-03-2024".
void FixeDate(TLecteurPrincipale& f, const QDate& d)
{
    using namespace std::chrono;
    if (f.Commandes)
        f.Commandes->FixeDateMagneto(
            year_month_day{year{d.year()}, month{static_cast<unsigned>(d.month())}, day{static_cast<unsigned>(d.day())}});
    char texte[16];
    std::snprintf(texte, sizeof texte, "%02d-%02d-%04d", d.day(), d.month(), d.year());
    FixeDateMagneto(texte);
}

} // namespace

// The dialog leaves its result in the shared ChoixCalendrierLecteur, which is read once it is
// gone. A given montre replaces the modal exec and drives the dialog itself.
void BoutonCalendrierClick(TLecteurPrincipale& f, const std::function<void(TCalendrierMagneto&)>& montre)
{
    {
        TCalendrierMagneto dialogue(&f);
        if (montre)
            montre(dialogue);
        else
            dialogue.exec();
    }
    const ChoixCalendrier choix = ChoixCalendrierLecteur();
    const int n = choix.NbCamerasChoisies();
    if (n < 1 || !choix.DateChoisieCalendrier.isValid())
        return;
    // The mosaic is filled here, not from the camera table.
    const bool remplissage = f.FlagAutoRemplissage->isChecked();
    f.FlagAutoRemplissage->setChecked(false);
    ChoisitMosaique(MosaiqueCalendrier(n), 0, 0);
    f.FlagAutoRemplissage->setChecked(remplissage);
    OublieJourneeChargee();
    int voie = 0;
    for (const std::string& nom : choix.CamerasChoisies) {
        if (voie >= PanesEcran)
            break;
        // The pane number moves on only for a camera found in the table: with the second of three
        // names unknown, the first goes to pane 0 and the third to pane 1.
        const int camera = CameraNommee(nom);
        if (camera >= 0)
            AffecteCameraVoie(voie++, camera, false);
    }
    // Panes left over are cleared so that they don't keep a former camera: 3 cameras in a 4-pane
    // mosaic clear pane 3.
    for (; voie < std::min<int>(NombreVoiesMosaique.load(), PanesEcran); ++voie)
        VideVoie(voie);
    AfficheTitresVoies();
    EffaceAlarmesTitres();
    AfficheIconesTitres();
    FixeDate(f, choix.DateChoisieCalendrier);
    AfficheJourneeMagneto(true);
    ColoreMarqueursMinutes(PositionMagneto().Heure);
}
