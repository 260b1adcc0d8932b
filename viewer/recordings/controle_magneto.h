#pragma once
// The playback controls without their widgets: Play, Stop, Pause, the picture steps, the hour,
// the date, the speed, the two position cursors and the minute advance. The controller moves the
// shared playback position and sets the playback requests of the panes that show a camera of the
// camera table; the widgets (VueMagneto) show its state and hand it the user's actions. Main
// thread only; timers and clock are injected.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zr8 {
class Clock;
}

// A timer of the controls; the widgets give QTimers, tests timers fired by hand.
class MinuteurMagneto {
public:
    virtual ~MinuteurMagneto() = default;
    virtual void Demarre() = 0; // (re)starts with its interval
    virtual void Arrete() = 0;
    virtual bool Actif() const = 0;
};
using FabriqueMinuteurs = std::function<std::unique_ptr<MinuteurMagneto>(int ms, bool unCoup, std::function<void()>)>;

// The speed gauge's position 0..20 as a factor and its caption; any other position is "x 1".
struct VitesseJauge {
    double facteur = 1.0;
    std::string libelle = "x 1";
};
VitesseJauge VitesseDeJauge(int position);

enum class CurseurLecture { Minute, Seconde };

inline constexpr int MaxCurseurMinute = 3599; // the seconds of the hour
inline constexpr int MaxCurseurSeconde = 59;

// What the widgets show besides the cursors and the date.
struct EtatCommandesMagneto {
    std::string LabelEtatPlay = "STOP";
    std::string LabelVitesse = "x 1";
    std::string LabelHeure;
    bool PlayVisible = true, StopVisible = false;
    bool PauseActif = false, SuivantActif = false, PrecedentActif = false;
    bool CalendrierActif = true, CurseursActifs = true;
    int HeureChoisie = 0; // the hour button in the hover colours
    std::string Bulle;    // "hh:mm:ss" over the minute cursor
    int BulleGauche = 0;
    bool BulleVisible = false;
};

class VueMagneto {
public:
    virtual ~VueMagneto() = default;
    virtual void Montre(const EtatCommandesMagneto& etat) = 0;
    virtual int Curseur(CurseurLecture c) const = 0;
    // Moves a cursor; a cursor whose position changes calls back ChangementCurseur at once.
    virtual void FixeCurseur(CurseurLecture c, int position) = 0;
    virtual int LargeurCurseur(CurseurLecture c) const = 0;
    virtual int GaucheCurseurMinute() const = 0;
    virtual std::chrono::year_month_day DateMagneto() const = 0;
    virtual void FixeDateMagneto(std::chrono::year_month_day date) = 0; // no change call back
};

// What the controls call in other parts of the viewer; each may be left empty.
struct LiensMagneto {
    std::function<void()> ColoreBarreHeures;
    std::function<void(int heure)> ColoreMarqueursMinutes; // ColoreMarqueursMinutes when empty
    std::function<void()> RazJournee; // the hour-bar and marker caches, at a date change
    // Colours the hour bar of the position's date; with premiere selects its first hour that
    // has recordings. AfficheJourneeMagneto when empty.
    std::function<int(bool premiere)> AfficheJournee;
    std::function<void()> VideTicketsOMC;
    std::function<void()> VideFenetresCaisses; // the till and keypad windows at Play
    std::function<bool()> TicketsVisibles;    // a till ticket window is shown: Next asks for tickets
    std::function<bool()> ModeLocal;
};

class ControleMagneto {
public:
    // Minute-cursor changes that come this soon after a seconds-cursor change are ignored.
    static constexpr int64_t FenetreSecondesMs = 100;

    ControleMagneto(VueMagneto& vue, FabriqueMinuteurs minuteurs, MinuteurMagneto& timerHorloge, zr8::Clock& horloge,
                    LiensMagneto liens = {});
    ~ControleMagneto();
    ControleMagneto(const ControleMagneto&) = delete;
    ControleMagneto& operator=(const ControleMagneto&) = delete;

    void ChoisitHeure(int heure, bool arret, bool raz);
    void AfficheHeureCurseur(bool depuisSecondes);
    void AppliqueVitesse(int positionJauge);
    void DemarreLecture();
    void ArreteLecture();
    void BasculePause();
    void ActiveLectureVoies(bool on);
    void LanceLectureVoies();
    void ArreteLectureVoies() { ActiveLectureVoies(false); }
    void AvanceMinuteLecture();

    void BoutonPlayClick(const std::string& motDePasse);
    void BoutonSuivantClick();
    void BoutonPrecedentClick();
    void DateMagnetoChange();
    // The played day on the date picker and in the position's date, without the picker's change
    // handler: the 23:59 roll-over and the keypad's day steps go on from the picker's day.
    void FixeJour(std::chrono::year_month_day jour);
    void ChangementCurseur(CurseurLecture c);
    void SourisBas(CurseurLecture c);
    void SourisDeplace(CurseurLecture c);
    void SourisHaut(CurseurLecture c, int x);
    void DoubleClic(CurseurLecture c);
    // The clock timer's playback duty: the cursors follow the position.
    void SuitPosition();

    // The step of Next and Previous: the smallest positive picture interval of the panes that
    // show a camera, at most 1000 ms.
    static int PasImages();
    // (pane, camera table index) of each camera shown, in camera table order: its first pane.
    static std::vector<std::pair<int, int>> VoiesCameras();

    bool EnLecture() const { return enLecture_; }
    bool EnPause() const { return enPause_; }
    bool IgnoreChangementCurseur() const { return ignore_; }
    // Set 500 ms after a start or a minute change; the display timer takes it.
    bool PrendDebutLecture() { return std::exchange(debutLecture_, false); }
    // The display timer's minute-in-progress flag, and the pane whose progress it shows (-1
    // none yet); both cleared at every start and stop.
    bool AttenteFinMinute = false;
    int VoieReference = -1;
    const EtatCommandesMagneto& Etat() const { return etat_; }

private:
    void Rafraichit() { vue_.Montre(etat_); }
    void PlaceCurseur(CurseurLecture c, int position);
    void DateVersPosition();
    void AllerALaPremiereHeure();
    void TimerPhoto();
    void TimerBulle();
    void TimerPlayAuto();

    VueMagneto& vue_;
    MinuteurMagneto& timerHorloge_;
    zr8::Clock& horloge_;
    LiensMagneto liens_;
    EtatCommandesMagneto etat_;
    std::unique_ptr<MinuteurMagneto> timerPhoto_, timerFlagDebutPlay_, timerPlayAuto_, timerBulle_;
    bool enLecture_ = false, enPause_ = false, ignore_ = false, debutLecture_ = false;
    bool doubleClic_ = false;
    bool deplace_[2] = {false, false};
    bool secondesRecentes_ = false;
    int64_t tempsSecondes_ = 0;
};

// A day as the position's date text, "dd-mm-yyyy".
std::string TexteDateLecture(std::chrono::year_month_day jour);

// True when a pane 0..15 shows the camera `nom` of the camera table entry `camera` with that
// entry's recorder address.
bool CameraAffichee(const char* nom, int camera);

// The controller of the main window while one exists (main thread), else null.
ControleMagneto* ControleMagnetoCourant();
