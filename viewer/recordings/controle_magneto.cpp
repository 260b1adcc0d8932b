/*
 * Drives the playback screen: buttons, cursor moves and timer ticks become changes of the shared
 * reading position and request bytes in the pane records. The position is written first, then each
 * pane is told under its own lock, and Rafraichit follows once the screen state has changed. While
 * stopped, a cursor move arms the photo timer, which asks for one still picture; while playing, a
 * user's move stops the reading and a second timer starts it again. The ignore_ flag separates
 * cursor moves made by the program from the user's.
 */
#include "viewer/recordings/controle_magneto.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/clock.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/recordings/journee_magneto.h"
#include "viewer/recordings/position_magneto.h"

namespace {

constexpr int NombreVoiesLecture = 16;
// Upper limit of the step, and its value when no pane knows its picture interval.
constexpr int PasMaxMs = 1000;
constexpr int DecalageBulle = 62;

ControleMagneto* courant = nullptr;

// The links are optional, and calling an empty std::function would throw.
template <class F> void Appelle(const F& f)
{
    if (f)
        f();
}

// The count is clamped because it bounds the indexes of the pane records.
int VoiesMosaique()
{
    return std::clamp(NombreVoiesMosaique.load(), 0, NombreVoiesLecture);
}

// Visits the panes that show a known camera. The pairs are worked out before the first lock is
// taken here, so one pane is locked at a time and change must not call anything that locks a pane.
template <class Change> void PourChaqueCamera(Change change)
{
    for (const auto& [voie, camera] : ControleMagneto::VoiesCameras())
        SousVerrouVoie(voie, [&](FicheVoie& f) { change(f, TableCameras[static_cast<std::size_t>(camera)]); });
}

// Visits each pane of the mosaic, whether or not its camera is in the table.
template <class Change> void PourChaqueVoieMosaique(Change change)
{
    for (int voie = 0; voie < VoiesMosaique(); ++voie)
        SousVerrouVoie(voie, change);
}

} // namespace

// Positions 0 to 5 are slow speeds up to normal; from 6 on the factor is the position less 4, so 6
// gives x 2 and 20 gives x 16. Any other position returns a default VitesseJauge.
VitesseJauge VitesseDeJauge(int position)
{
    static const VitesseJauge lentes[] = {{0.1, "x 0.1"}, {0.3, "x 0.3"}, {0.5, "x 0.5"}, {0.7, "x 0.7"},
                                          {0.9, "x 0.9"}, {1.0, "x 1"}};
    if (position >= 0 && position <= 5)
        return lentes[position];
    if (position > 5 && position <= 20)
        return {static_cast<double>(position - 4), "x " + std::to_string(position - 4)};
    return {};
}

// Day first, with leading zeros: 5 March 2024 becomes 05-03-2024.
std::string TexteDateLecture(std::chrono::year_month_day d)
{
    char texte[32];
    std::snprintf(texte, sizeof texte, "%02u-%02u-%04d", static_cast<unsigned>(d.day()),
                  static_cast<unsigned>(d.month()), static_cast<int>(d.year()));
    return texte;
}

ControleMagneto* ControleMagnetoCourant()
{
    return courant;
}

ControleMagneto::ControleMagneto(VueMagneto& vue, FabriqueMinuteurs minuteurs, MinuteurMagneto& timerHorloge,
                                 zr8::Clock& horloge, LiensMagneto liens)
    : vue_(vue), timerHorloge_(timerHorloge), horloge_(horloge), liens_(std::move(liens))
{
    // The callbacks capture this, so the controller must stay at its address for as long as the
    // timers can fire.
    timerPhoto_ = minuteurs(250, true, [this] { TimerPhoto(); });
    timerFlagDebutPlay_ = minuteurs(500, true, [this] { debutLecture_ = true; });
    timerPlayAuto_ = minuteurs(250, true, [this] { TimerPlayAuto(); });
    timerBulle_ = minuteurs(5000, false, [this] { TimerBulle(); });
    courant = this;
}

ControleMagneto::~ControleMagneto()
{
    // A controller built later has already taken the place, and must not be unregistered by an
    // older one going away.
    if (courant == this)
        courant = nullptr;
}

// Pairs each camera with the first pane bearing its name, so a camera in panes 2 and 5 gives only
// pane 2, and one shown nowhere gives no pair. The names are copied under the locks first, and the
// comparison then needs none.
std::vector<std::pair<int, int>> ControleMagneto::VoiesCameras()
{
    char noms[NombreVoiesLecture][sizeof FicheVoie::NomCamera] = {};
    for (int voie = 0; voie < NombreVoiesLecture; ++voie)
        SousVerrouVoie(voie, [&](FicheVoie& f) { std::memcpy(noms[voie], f.NomCamera, sizeof f.NomCamera); });
    std::vector<std::pair<int, int>> voies;
    for (int camera = 0; camera < std::clamp(NombreCameras, 0, MaxCameras); ++camera) {
        const char* nom = TableCameras[static_cast<std::size_t>(camera)].NomCamera;
        for (int voie = 0; voie < NombreVoiesLecture; ++voie)
            if (std::strncmp(noms[voie], nom, sizeof FicheVoie::NomCamera) == 0) {
                voies.emplace_back(voie, camera);
                break;
            }
    }
    return voies;
}

// Stricter than VoiesCameras: the recorder address must match as well as the name, so cameras of
// the same name on two recorders are told apart.
bool CameraAffichee(const char* nom, int camera)
{
    if (camera < 0 || camera >= std::clamp(NombreCameras, 0, MaxCameras))
        return false;
    const FicheCamera& fiche = TableCameras[static_cast<std::size_t>(camera)];
    bool trouvee = false;
    for (int voie = 0; voie < NombreVoiesLecture && !trouvee; ++voie)
        SousVerrouVoie(voie, [&](FicheVoie& f) {
            trouvee = std::strncmp(f.NomCamera, nom, sizeof f.NomCamera) == 0
                && std::strncmp(f.AdresseEnregistreur, fiche.AdresseEnregistreur, sizeof f.AdresseEnregistreur) == 0;
        });
    return trouvee;
}

// Takes the smallest known interval, so that the fastest camera sets the step: 40, 200 and 0 give
// 40, the 0 being unknown. It locks the panes itself and must be called with no pane lock held.
int ControleMagneto::PasImages()
{
    int pas = PasMaxMs;
    for (const auto& [voie, camera] : VoiesCameras())
        SousVerrouVoie(voie, [&pas](FicheVoie& f) {
            if (f.IntervalleImages > 0 && f.IntervalleImages < pas)
                pas = f.IntervalleImages;
        });
    return pas;
}

// A move made by the program: its change handler must not take it for a seek. The flag is
// dropped afterwards even when the cursor was already there and sent no change.
void ControleMagneto::PlaceCurseur(CurseurLecture c, int position)
{
    ignore_ = true;
    vue_.FixeCurseur(c, position);
    ignore_ = false;
}

// Moves the reading to an hour of the day and ignores one outside 0 to 23. With arret the reading
// stops and a still picture is asked through the photo timer; without it, playing goes on. With
// raz the minute and second return to 0.
void ControleMagneto::ChoisitHeure(int heure, bool arret, bool raz)
{
    if (heure < 0 || heure > 23)
        return;
    if (arret)
        ArreteLecture();
    Appelle(liens_.ColoreBarreHeures);
    etat_.HeureChoisie = heure;
    ModifiePositionMagneto([heure](PositionLecture& p) { p.Heure = heure; });
    if (liens_.ColoreMarqueursMinutes)
        liens_.ColoreMarqueursMinutes(heure);
    else
        ::ColoreMarqueursMinutes(heure);
    if (raz) {
        // The cursors go to 0 before AfficheHeureCurseur, which reads the minute cursor and would
        // otherwise write the old minute back into the position.
        PlaceCurseur(CurseurLecture::Minute, 0);
        PlaceCurseur(CurseurLecture::Seconde, 0);
        ModifiePositionMagneto([](PositionLecture& p) { p.Minute = p.Seconde = 0; });
        AfficheHeureCurseur(false);
    }
    Appelle(liens_.VideTicketsOMC);
    if (arret)
        timerPhoto_->Demarre();
    Rafraichit();
}

// Turns the cursors into the position's minute and second, then shows the time in the label and
// the bubble. After a move by the program the position is already right: the flag is used up and
// only the display follows.
void ControleMagneto::AfficheHeureCurseur(bool depuisSecondes)
{
    if (ignore_) {
        ignore_ = false;
    } else {
        // The minute cursor counts seconds of the hour: 1,825 is minute 30, second 25. The limits
        // of 59 keep a cursor at 3,600 from giving minute 60.
        const int minute = vue_.Curseur(CurseurLecture::Minute);
        const int seconde = depuisSecondes ? vue_.Curseur(CurseurLecture::Seconde) : minute % 60;
        ModifiePositionMagneto([&](PositionLecture& p) {
            p.Minute = std::min(minute / 60, 59);
            p.Seconde = std::min(seconde, 59);
        });
    }
    const PositionLecture p = PositionMagneto();
    char texte[40];
    std::snprintf(texte, sizeof texte, "%02d:%02d:%02d", p.Heure, p.Minute, p.Seconde);
    etat_.LabelHeure = etat_.Bulle = texte;
    const int position = vue_.Curseur(CurseurLecture::Minute);
    // The bubble follows the cursor in proportion: halfway along a width of 600 is 300, plus the
    // cursor's left edge, less the offset.
    etat_.BulleGauche = vue_.LargeurCurseur(CurseurLecture::Minute) * position / MaxCurseurMinute
        + vue_.GaucheCurseurMinute() - DecalageBulle;
    etat_.BulleVisible = true;
    timerBulle_->Demarre();
    Rafraichit();
}

void ControleMagneto::AppliqueVitesse(int positionJauge)
{
    const VitesseJauge v = VitesseDeJauge(positionJauge);
    ModifiePositionMagneto([&v](PositionLecture& p) { p.VitesseLecture = v.facteur; });
    etat_.LabelVitesse = v.libelle;
    Rafraichit();
}

// Puts the screen in its playing state, then starts the panes. What an earlier run left in their
// records is cleared before LectureActive is raised, so no old end of minute or still request goes
// into the new reading.
void ControleMagneto::DemarreLecture()
{
    etat_.LabelEtatPlay = "PLAY";
    etat_.PlayVisible = false;
    etat_.StopVisible = true;
    enLecture_ = true;
    etat_.PauseActif = true;
    etat_.SuivantActif = etat_.PrecedentActif = false;
    PourChaqueVoieMosaique([](FicheVoie& f) {
        f.MinuteTerminee = 0;
        f.DemandeImagePosition = 0;
    });
    AttenteFinMinute = false;
    VoieReference = -1;
    etat_.CalendrierActif = false;
    Appelle(liens_.VideFenetresCaisses);
    CompteDepartLecture();
    LanceLectureVoies();
    Rafraichit();
}

void ControleMagneto::ActiveLectureVoies(bool on)
{
    // Progress is a percentage of the minute, so second 30 starts the panes at 50.
    const double avancement = PositionMagneto().Seconde * 100.0 / 60.0;
    // The root and the progress go under the pane lock too: the channel reads them under it.
    PourChaqueCamera([on, avancement](FicheVoie& f, const FicheCamera& camera) {
        if (on) {
            std::memcpy(f.RacineEnregistrement, camera.RacineEnregistrement, sizeof f.RacineEnregistrement);
            f.AvancementMinute = avancement;
        }
        f.LectureActive = on ? 1 : 0;
        f.Attente = 0;
    });
}

void ControleMagneto::LanceLectureVoies()
{
    ActiveLectureVoies(true);
    timerFlagDebutPlay_->Demarre();
}

// Brings screen and panes back to the stopped state from any other, paused or not; it may be
// called when nothing plays.
void ControleMagneto::ArreteLecture()
{
    enLecture_ = false;
    etat_.PlayVisible = true;
    etat_.StopVisible = false;
    // Set to true so that the toggle in BasculePause always ends with the pause off. That call
    // also writes PLAY and enables the step buttons, which is why the lines setting them for a
    // stop come after it.
    enPause_ = true;
    BasculePause();
    etat_.PauseActif = etat_.SuivantActif = etat_.PrecedentActif = false;
    etat_.LabelEtatPlay = "STOP";
    PourChaqueVoieMosaique([](FicheVoie& f) { f.MinuteTerminee = 0; });
    AttenteFinMinute = false;
    VoieReference = -1;
    PourChaqueCamera([](FicheVoie& f, const FicheCamera&) {
        f.LecturePause = 0;
        f.ArretLecture = 1;
    });
    ArreteLectureVoies();
    etat_.CalendrierActif = etat_.CurseursActifs = true;
    Rafraichit();
}

void ControleMagneto::BasculePause()
{
    enPause_ = !enPause_;
    etat_.LabelEtatPlay = enPause_ ? "PAUSE" : "PLAY";
    const uint8_t pause = enPause_ ? 1 : 0;
    PourChaqueCamera([pause](FicheVoie& f, const FicheCamera&) { f.LecturePause = pause; });
    // Stepping is offered while paused or stopped, not while pictures run.
    etat_.SuivantActif = etat_.PrecedentActif = !enLecture_ || enPause_;
    Rafraichit();
}

void ControleMagneto::BoutonPlayClick(const std::string& motDePasse)
{
    // Stored before DemarreLecture, so that the password is in place when the panes are told to
    // play.
    FixeMotDePasseLecture(motDePasse);
    DemarreLecture();
}

// With tickets on show, the button asks for the next ticket instead of the next picture.
void ControleMagneto::BoutonSuivantClick()
{
    if (liens_.TicketsVisibles && liens_.TicketsVisibles()) {
        PourChaqueCamera([](FicheVoie& f, const FicheCamera&) {
            f.LecturePause = 0;
            f.DemandeTicketSuivant = 1;
        });
        return;
    }
    // One step is worked out for all cameras, so that they advance by the same time, and before
    // the loop because PasImages takes the pane locks too.
    const int pas = PasImages();
    PourChaqueCamera([pas](FicheVoie& f, const FicheCamera&) {
        f.DemandePas = 1;
        f.PasLecture = pas;
    });
}

void ControleMagneto::BoutonPrecedentClick()
{
    const int pas = PasImages();
    PourChaqueCamera([pas](FicheVoie& f, const FicheCamera&) {
        f.DemandeImagePrecedente = 1;
        f.PasLecture = pas;
    });
}

void ControleMagneto::DateVersPosition()
{
    const std::string date = TexteDateLecture(vue_.DateMagneto());
    ModifiePositionMagneto([&date](PositionLecture& p) { p.DateMagneto = date; });
}

// The date is written before the day is looked at: the hour bar reads the position's date.
void ControleMagneto::AllerALaPremiereHeure()
{
    Appelle(liens_.RazJournee);
    DateVersPosition();
    if (liens_.AfficheJournee)
        liens_.AfficheJournee(true);
    else
        AfficheJourneeMagneto(true);
}

void ControleMagneto::FixeJour(std::chrono::year_month_day jour)
{
    // The view comes first, since DateVersPosition reads the date back from it.
    vue_.FixeDateMagneto(jour);
    DateVersPosition();
}

void ControleMagneto::DateMagnetoChange()
{
    ArreteLecture();
    AllerALaPremiereHeure();
    Appelle(liens_.VideTicketsOMC);
    Rafraichit();
}

// Moves all the panes on by one minute: 14:58 becomes 14:59, 14:59 becomes 15:00, and 23:59
// becomes 00:00 of the next day.
void ControleMagneto::AvanceMinuteLecture()
{
    const PositionLecture p = PositionMagneto();
    const bool heureSuivante = p.Minute >= 59;
    const bool jourSuivant = heureSuivante && p.Heure >= 23;
    // The next moment is written whole before the panes are let go: each reads the position as
    // soon as its flag is cleared, while the hour's repaint below still waits for the recorders.
    if (jourSuivant)
        FixeJour(std::chrono::sys_days(vue_.DateMagneto()) + std::chrono::days(1));
    // Computed from the copy p taken at the start, so the tests for the next hour and day and the
    // written values come from the same moment.
    ModifiePositionMagneto([&p, heureSuivante, jourSuivant](PositionLecture& q) {
        q.Seconde = 0;
        q.Minute = heureSuivante ? 0 : p.Minute + 1;
        q.Heure = jourSuivant ? 0 : p.Heure + (heureSuivante ? 1 : 0);
    });
    PourChaqueVoieMosaique([](FicheVoie& f) {
        f.MinuteTerminee = 0;
        f.AvancementMinute = 1.0;
    });
    // A new day needs its own hours loaded, so the reading is stopped, the day shown and the
    // reading started again. A new hour only moves the bar and the cursors, without a stop.
    if (jourSuivant) {
        ArreteLecture();
        AllerALaPremiereHeure();
        DemarreLecture();
    } else {
        if (heureSuivante)
            ChoisitHeure(p.Heure + 1, false, true);
        timerFlagDebutPlay_->Demarre();
    }
    Rafraichit();
}

// Decides what a cursor move means. Stopped, with no restart pending, it arms the photo timer; a
// user's move otherwise stops the reading and arms the restart; a program's move during playing
// changes only the display.
void ControleMagneto::ChangementCurseur(CurseurLecture c)
{
    // Read before ArreteLecture, which always clears the pause. A reading that was paused stays
    // stopped after the seek.
    const bool pause = enPause_;
    if (c == CurseurLecture::Seconde) {
        secondesRecentes_ = !ignore_; // the user's changes only
        // A minute change just after the user moved the seconds is dropped once, because it would
        // replace the chosen second with the minute cursor's remainder by 60.
        tempsSecondes_ = horloge_.nowMs();
    } else if (std::exchange(secondesRecentes_, false) && horloge_.nowMs() - tempsSecondes_ < FenetreSecondesMs) {
        ignore_ = false;
        return;
    }
    if (liens_.ModeLocal && liens_.ModeLocal())
        timerPhoto_->Arrete();
    if (!enLecture_ && !timerPlayAuto_->Actif()) {
        timerPhoto_->Demarre();
    } else if (!ignore_) {
        ArreteLecture();
        if (!pause)
            timerPlayAuto_->Demarre();
    }
    // Comes after the choice above because it clears ignore_, which that choice still tests.
    AfficheHeureCurseur(c == CurseurLecture::Seconde);
    timerHorloge_.Demarre();
}

void ControleMagneto::SourisBas(CurseurLecture c)
{
    Appelle(liens_.VideTicketsOMC);
    deplace_[static_cast<int>(c)] = false;
}

void ControleMagneto::SourisDeplace(CurseurLecture c)
{
    deplace_[static_cast<int>(c)] = true;
}

// Handles a plain click on the bar; after a drag the cursor has already moved, and the release of
// a double click is skipped once.
void ControleMagneto::SourisHaut(CurseurLecture c, int x)
{
    if (std::exchange(doubleClic_, false) || deplace_[static_cast<int>(c)])
        return;
    timerHorloge_.Arrete();
    // Cleared so that the cursor change made here counts as the user's seek.
    ignore_ = false;
    // The usable width is 6 pixels less than the control, and at least 1 so that the division
    // holds.
    const int largeur = std::max(vue_.LargeurCurseur(c) - 6, 1);
    if (c == CurseurLecture::Seconde) {
        vue_.FixeCurseur(c, x * MaxCurseurSeconde / largeur);
        return;
    }
    const int position = x * MaxCurseurMinute / largeur;
    vue_.FixeCurseur(c, x > vue_.LargeurCurseur(c) / 3 ? position + 2 : position - 2);
}

void ControleMagneto::DoubleClic(CurseurLecture c)
{
    if (c == CurseurLecture::Minute)
        doubleClic_ = true;
}

// Brings both cursors to the reading position: minute 12, second 34 puts the minute cursor at 754.
// PlaceCurseur keeps this from being taken for a seek; a value outside a cursor's range leaves
// that cursor alone.
void ControleMagneto::SuitPosition()
{
    const PositionLecture p = PositionMagneto();
    const int position = p.Minute * 60 + p.Seconde;
    if (position >= 0 && position <= MaxCurseurMinute)
        PlaceCurseur(CurseurLecture::Minute, position);
    if (p.Seconde >= 0 && p.Seconde <= MaxCurseurSeconde)
        PlaceCurseur(CurseurLecture::Seconde, p.Seconde);
}

void ControleMagneto::TimerPhoto()
{
    // Stopped first, so that one arming gives one request. Playing may have begun since, and then
    // no still picture is asked.
    timerPhoto_->Arrete();
    if (enLecture_)
        return;
    // The root and the request go in under one lock, so a pane reading them under it never sees
    // the request with the previous root.
    PourChaqueCamera([](FicheVoie& f, const FicheCamera& camera) {
        std::memcpy(f.RacineEnregistrement, camera.RacineEnregistrement, sizeof f.RacineEnregistrement);
        f.DemandeImagePosition = 1;
        f.DemandeRafraichissement = 1;
    });
}

void ControleMagneto::TimerPlayAuto()
{
    // Stopped before the start, or the next tick would start the reading over again.
    timerPlayAuto_->Arrete();
    DemarreLecture();
}

void ControleMagneto::TimerBulle()
{
    timerBulle_->Arrete();
    etat_.BulleVisible = false;
    Rafraichit();
}
