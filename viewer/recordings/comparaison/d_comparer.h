#pragma once
// The comparison of two recordings: a full-screen modal dialog that shows two recordings side
// by side (player 1 left, player 2 right), each an MJPEG camera from a date and time or a film
// file, and plays them with separate and common controls. The pictures come from the two
// players (Th_Comparer) on panes 0 and 1, lent while the dialog is open; the dialog only writes
// requests into those pane records and into the players' state, and follows their progress
// with a timer. Closing makes player 1's date and time the main playback position.
#include <QDateEdit>
#include <QDialog>
#include <QTimeEdit>
#include <QTimer>
#include <array>
#include <functional>

#include "viewer/recordings/comparaison/image_comparaison.h"
#include "viewer/recordings/comparaison/joueur_comparaison.h"

class QComboBox;
class QLabel;
class QSlider;
class TQJBouton;

// The controls of one player k (1 or 2); the form names end with k ("BoutonPlay1").
struct ControlesJoueur {
    QWidget *PanelImage = nullptr, *PanelZoom = nullptr, *BlocLecture = nullptr, *SousBloc = nullptr;
    ImageComparaison *Image = nullptr, *ImageZoom = nullptr;
    QLabel* NomDeLaSequence = nullptr;
    QSlider* CurseurMinutes = nullptr;
    TQJBouton *BoutonDebut = nullptr, *BoutonPrecedent = nullptr, *BoutonPlay = nullptr, *BoutonStop = nullptr,
              *BoutonSuivant = nullptr, *BoutonSuperposer = nullptr, *BoutonLoupe = nullptr, *Ralenti = nullptr,
              *BoutonSonOn = nullptr, *BoutonSonOff = nullptr;
    QComboBox* ComboChoix = nullptr;
    QDateEdit* Date = nullptr;
    QTimeEdit* Time = nullptr;
    QPoint PointZoom;
    bool ZoomGele = false;
};

class TDComparer : public QDialog {
public:
    static constexpr int DernierCurseurCamera = 3599; // one hour in seconds
    static constexpr int PeriodeAffichageMs = 200, PeriodeZoomMs = 50, AttenteArretFilmMs = 250;

    explicit TDComparer(QWidget* owner = nullptr);
    ~TDComparer() override;

    // The film picker ("MJPEG|*.mjp"); empty answer: cancelled. Replaced by tests.
    std::function<QString(QWidget*, const QString& filtre)> ChoixFichier;

    ControlesJoueur& J(int k) { return joueurs_[k == 2 ? 1 : 0]; }
    QWidget *Corps = nullptr, *Pied = nullptr, *BlocLectureC = nullptr;
    TQJBouton *BoutonDebutC = nullptr, *BoutonPrecedentC = nullptr, *BoutonPlayC = nullptr, *BoutonStopC = nullptr,
              *BoutonSuivantC = nullptr, *BoutonLoupeC = nullptr, *RalentiC = nullptr, *BoutonSynchro1 = nullptr,
              *BoutonSynchro2 = nullptr, *BoutonAccueil = nullptr;
    QTimer TimerAffichage, TimerAfficheZoom;
    int Vue() const { return vue_; }
    int Agrandi() const { return agrandi_; }

    // Handlers (k = 1 or 2).
    void ComboChoixChange(int k);
    void DateChange();
    void BoutonPlayClick(int k);
    void BoutonStopClick(int k);
    void BoutonPlayCClick();
    void BoutonStopCClick();
    void BoutonSuivantClick(int k) { DemandeImage(k, true); }
    void BoutonPrecedentClick(int k) { DemandeImage(k, false); }
    void BoutonSuivantCClick();
    void BoutonPrecedentCClick();
    void BoutonDebutClick(int k) { RetourDebut(k); }
    void BoutonDebutCClick();
    void CurseurMinutesMouseUp(int k);
    void RalentiClick(int k);
    void RalentiCClick();
    void BoutonSynchroClick(int depuis);
    void BoutonSuperposerClick(int k);
    void BoutonLoupeClick(int k);
    void BoutonLoupeCClick();
    void BoutonSonOnClick(int k);
    void BoutonSonOffClick(int k);
    void BasculeVue(int k);
    void TimerAffichageTimer();
    void TimerAfficheZoomTimer();

protected:
    void resizeEvent(QResizeEvent*) override;
    void done(int r) override;

private:
    void CreeControles();
    void CreeBlocJoueur(int k);
    void CreeBlocCommun();
    void Relie(int k);
    void RemplitListes();
    void ChoisitElement(int k);
    void LitPositionPrincipale();
    void PlaceImages();
    void PlaceBlocs();
    void ActualiseLecteurs(int mode);
    void PrepareCurseur(int k);
    void AdapteModeLecteurs();
    void DemarreLecteur(int k);
    void StoppeLecteur(int k);
    void BasculePauseLecteur(int k);
    void DemandeImage(int k, bool avant);
    void RetourDebut(int k);
    void MinuteSuivanteComparaison(int k);
    void SuitPositionFilm(int k);
    void SuitPositionCamera(int k);
    void AfficheLoupe(int k);
    void AspectBoutonsCommunsArret();
    void AppliqueRalenti(int k, bool ralenti);
    void DemandeImageFixe(int k);
    void SonFilm(int k, const std::string& chemin);
    void FormClose();

    std::array<ControlesJoueur, 2> joueurs_;
    int vue_ = 2, agrandi_ = 1;
    bool ralentiCommun_ = false, zoomCommun_ = false, ferme_ = false;
};

// Modes of ActualiseLecteurs besides a player number.
inline constexpr int ActualiseTous = 0, ActualiseTitres = 3;
