/*
 * Carries out numbered commands received as messages: mode, hour, minute, speed, camera and mosaic
 * changes. The message hook's timer leads to TimerZr8AxisTimer, which passes the two parameters of
 * the last recorded command to Execute. Execute drops what does not apply in the current mode and
 * dispatches the rest by number. Playback commands work on the shared playback position and the
 * form's controls, while camera commands fill pane 0, with IndexCameraAxe holding the place when
 * stepping through the table.
 */
#include "viewer/shell/commandes_axe.h"

#include <QSignalBlocker>
#include <QTimer>

#include "platform/clock.h"
#include "platform/qt/texte_qt.h"
#include "viewer/shell/arbre/affecte_camera.h"
#include "viewer/panes/panneau/bascule_directx.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/liens_arbre.h"
#include "viewer/panes/selection.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/shell/voies/vue_voies.h"
#include "viewer/recordings/arret_lecture.h"
#include "viewer/recordings/barre_heures.h"
#include "viewer/recordings/controle_magneto.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/shell/commandes_fenetre.h"
#include "viewer/shell/lecture/commandes_magneto.h"
#include "viewer/shell/alarmes/crochet_messages.h"
#include "viewer/shell/donnees/d_caisses_omc.h"
#include "viewer/base/droits_visu.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/shell/fenetres_donnees.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/shell/modes_lecteur.h"
#include "viewer/shell/regles_axe.h"
#include "viewer/shell/arbre/choix_mosaique.h"

namespace {

constexpr int PositionVitesseNormale = 5;

// The mosaic codes of commands 16 to 20.
constexpr int MosaiqueCommande(int commande)
{
    // Command 19 gives codes[3], which is 15; a number outside 16 to 20 would index outside the
    // table.
    constexpr int codes[] = {5, 2, 1, 15, 0};
    return codes[commande - 16];
}

void VoieZeroLibre()
{
    // Callers mark pane 0 inactive, sleep for AttenteVoieMs, and only then assign it the next
    // camera.
    SousVerrouVoie(0, [](FicheVoie& v) { v.VoieActive = 0; });
}

} // namespace

CommandesAxe::CommandesAxe(TLecteurPrincipale& form, OptionsClavier options)
    : QObject(&form), Options(std::move(options)), form_(form)
{
    // With `this` as context, Qt drops the connection when this object is destroyed, so the lambda
    // cannot run on a dead object.
    if (form_.ApplicationEvents1)
        connect(form_.ApplicationEvents1->TimerZr8Axis, &QTimer::timeout, this, [this] { TimerZr8AxisTimer(); });
}

void CommandesAxe::TimerZr8AxisTimer()
{
    CrochetMessages* crochet = form_.ApplicationEvents1;
    if (!crochet)
        return;
    // Stopped first, so that one timeout carries out the command once even if the timer is a
    // repeating one.
    crochet->TimerZr8Axis->stop();
    const CommandeAxe& c = crochet->Filtres.DerniereCommandeAxe;
    // Qt does not support exceptions leaving a slot, so a failed command ends here.
    try {
        Execute(static_cast<int32_t>(c.wParam), static_cast<int32_t>(c.lParam));
    } catch (...) {
        // What the command changed before the failure stays changed.
    }
}

void CommandesAxe::Execute(int32_t commande, int32_t argument)
{
    if (!CommandeApplicable(commande, Lecteur().ModeLive != 0))
        return;
    switch (commande) {
    case 0: BasculeMode(); return;
    case 1: ChangeHeure(false); return;
    case 2: PlayPause(); return;
    case 3: ChangeHeure(true); return;
    case 4: ChangeCamera(false); return;
    case 5: ChangeCamera(true); return;
    case 6: VitesseNormale(); return;
    case 7: VitesseRapide(argument); return;
    case 8: VitesseLente(argument); return;
    case 9: ChangeMinute(true); return;
    case 10: ChangeMinute(false); return;
    case 11:
        if (form_.Vue)
            form_.Vue->MenuPleinEcranClick();
        return;
    case 12:
        // The handlers in Options are optional; an unset one makes its command do nothing.
        if (Options.PhotoVoieClavier)
            Options.PhotoVoieClavier(0);
        return;
    case 13: BasculeBandeaux(); return;
    case 14:
        if (Options.AccesMagnetoVoie)
            Options.AccesMagnetoVoie();
        return;
    case 15:
        if (form_.CommandesPrincipales)
            form_.CommandesPrincipales->AideClick();
        return;
    case 21: EcranSuivantMonitoring(); return;
    case 22: CameraSeule(argument); return;
    // Every number without a case of its own lands here, so CommandeApplicable must let through
    // only 16 to 20 among them.
    default: Mosaique(MosaiqueCommande(commande)); return;
    }
}

void CommandesAxe::BasculeMode()
{
    if (Lecteur().ModeLive) {
        PasseEnMagneto(form_, true);
        // Each entry into playback restarts the stepping through cameras from the first table
        // entry.
        IndexCameraAxe = 0;
    } else {
        RetourLive(form_);
    }
}

// Across midnight the date picker and the date text move by one day first; selecting the hour
// then draws that day's hour bar and keeps the hour asked for (not the day's first recorded one).
void CommandesAxe::ChangeHeure(bool suivante)
{
    ArreteLecture();
    // Read after ArreteLecture, so the step counts from the hour where playback stopped.
    const int heure = PositionMagneto().Heure;
    if (!form_.Commandes)
        return;
    const auto date = form_.Commandes->DateMagneto();
    const HeureAxe h = suivante ? HeureSuivante(heure, date) : HeurePrecedente(heure, date);
    ModifiePositionMagneto([](PositionLecture& p) { p.Minute = 0; });
    if (h.JourChange) {
        form_.Commandes->FixeDateMagneto(h.Date);
        FixeDateMagneto(TexteDateAxe(h.Date));
        OublieJourneeChargee();
    }
    ChoisitHeure(h.Heure, false, true);
}

void CommandesAxe::PlayPause()
{
    ControleMagneto* c = ControleMagnetoCourant();
    if (!c)
        return;
    // When paused, or with StopVisible set, the command toggles the pause; otherwise it acts as a
    // click on Play with the password now in the form's field.
    if (c->EnPause() || c->Etat().StopVisible)
        c->BasculePause();
    else
        c->BoutonPlayClick(zr8::depuisQString(form_.MotDePasse->text()));
}

void CommandesAxe::ChangeCamera(bool suivante)
{
    const auto index = suivante ? CameraSuivante(IndexCameraAxe, NombreCameras) : CameraPrecedente(IndexCameraAxe, NombreCameras);
    // Without a next or previous camera nothing changes, and playback goes on because this test
    // comes before ArreteLecture.
    if (!index)
        return;
    ArreteLecture();
    VoieZeroLibre();
    zr8::clock().sleepMs(Options.AttenteVoieMs);
    IndexCameraAxe = *index;
    AffecteCameraVoie(0, IndexCameraAxe);
}

namespace {

// The gauge moved by the program; the speed is applied only when asked.
void PoseJauge(TLecteurPrincipale& form, int position, bool appliquer)
{
    if (!form.Commandes)
        return;
    {
        // Blocked signals keep a slot connected to the gauge from applying the speed itself, which
        // would be a second time, or against the caller's wish when `appliquer` is false.
        const QSignalBlocker bloque(form.Commandes->JaugeVitesse);
        form.Commandes->JaugeVitesse->setValue(position);
    }
    if (appliquer)
        form.Commandes->Controle().AppliqueVitesse(position);
}

void Reprend(ControleMagneto& c)
{
    // BasculePause is a toggle: called without this test it would pause a running playback.
    if (c.EnPause())
        c.BasculePause();
}

} // namespace

void CommandesAxe::VitesseNormale()
{
    PoseJauge(form_, PositionVitesseNormale, true);
    if (ControleMagneto* c = ControleMagnetoCourant())
        Reprend(*c);
}

void CommandesAxe::VitesseRapide(int32_t argument)
{
    PoseJauge(form_, PositionJaugeRapide(argument), true);
}

void CommandesAxe::VitesseLente(int32_t argument)
{
    ControleMagneto* c = ControleMagnetoCourant();
    if (!c)
        return;
    const PasLent pas = PositionJaugeLente(argument);
    // For a pause step the gauge only shows the position and no speed is applied. The pause is
    // toggled only if playback is running, since toggling again would resume it.
    if (pas.Pause) {
        PoseJauge(form_, pas.Position, false);
        if (!c->EnPause())
            c->BasculePause();
        return;
    }
    Reprend(*c);
    PoseJauge(form_, pas.Position, true);
}

// Playback stops before the cursor moves, so the move shows the picture of the new minute
// instead of being taken for a seek that starts playback again.
void CommandesAxe::ChangeMinute(bool suivante)
{
    const FenetresDonnees* donnees = form_.Formes.Donnees;
    if (donnees && donnees->Familles.CaissesOMCPresentes)
        for (const auto& omc : donnees->FenetresCaissesOMC)
            omc->EffaceTicketOMC();
    ArreteLecture();
    const int depart = form_.CurseurMagneto->value();
    const int curseur = suivante ? CurseurMinuteSuivante(depart) : CurseurMinutePrecedente(depart);
    form_.CurseurMagneto->setValue(curseur);
    // The minute is derived from the value given to the cursor rather than counted apart, so the
    // two agree.
    ModifiePositionMagneto([curseur](PositionLecture& p) { p.Minute = MinuteDuCurseur(curseur); });
}

void CommandesAxe::BasculeBandeaux()
{
    // Going through the check box keeps its mark in step with the banners and lets its connected
    // slots do the work.
    form_.FlagMasquerBandeaux->setChecked(!form_.FlagMasquerBandeaux->isChecked());
}

void CommandesAxe::Mosaique(int code)
{
    // The rights are tested before anything changes, so a refusal leaves the mosaic as it was.
    if (!AutoriseAction())
        return;
    ChoisitMosaique(code, 0, 0);
    Live().VueAgrandie = 0;
}

void CommandesAxe::EcranSuivantMonitoring()
{
    EcranMonitoringSuivant(Options.AttenteEcranMs);
}

// The argument comes from a message any local program may post: a position outside the camera
// table is ignored rather than read past the table's count.
void CommandesAxe::CameraSeule(int32_t argument)
{
    // The argument counts from 1: with 9 cameras, 9 is accepted and gives index 8, while 0 and 10
    // are ignored. The rights test comes last, so a bad number never reaches it.
    if (argument < 1 || argument > NombreCameras || !AutoriseAction())
        return;
    const int camera = argument - 1;
    form_.DebutAutoRemplissage->setText(QString::number(argument));
    BasculeAffichageDirectX(0, false, 0);
    SousVerrouVoie(0, [](FicheVoie& v) { v.EmplacementAffichage = 0; });
    AfficheLogoVoie(0);
    // The link is optional and is tested before the call.
    if (Liens().LibereBoutonsPlan)
        Liens().LibereBoutonsPlan(0);
    VoieZeroLibre();
    zr8::clock().sleepMs(Options.AttenteVoieMs);
    AffecteCameraVoie(0, camera);
    // The camera did not come from the tree, so both tree selections are dropped;
    // CameraExportDefaut then falls back to entry 0 outside the one-pane mosaic.
    CameraSelectionnee = PlanSelectionne = -1;
    RetourTailleVoies(form_);
}
