#pragma once
// The main window's sound controls: the real-time box "CaseSonTempsReel" (its caption set by the
// window's texts), the all-sound toggle "BoutonToutSon" in the audio panel, and TimerSon, which a
// second after the single-pane switch gives the sound to the pane enlarged (or takes it back).
#include <QObject>

class QAbstractButton;
class QCheckBox;
class QTimer;
class QWidget;

class SonLecteur : public QObject {
public:
    static constexpr int IntervalleTimerSon = 1000;

    // Puts the all-sound button in panneau and connects both controls.
    SonLecteur(QCheckBox* caseTempsReel, QWidget* panneau, QObject* parent);

    // The single-pane switch's call after it enlarged a pane or gave it back: starts TimerSon
    // when the recorder settings give the sound to the enlarged pane.
    void DemarreTimerSon();

    void CaseSonTempsReelClick();
    void BoutonToutSonClick();
    void TimerSonTimer();

    QAbstractButton* BoutonToutSon = nullptr;
    QTimer* TimerSon = nullptr;

private:
    QCheckBox* caseTempsReel_;
};
