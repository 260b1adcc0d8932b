#pragma once
// The main window's side of the dispatcher's notifications: each DISPATCH_AL is decoded and
// filtered, then handed to its handler; the alarm reactions (beeps, the camera on screen, the plan,
// the sound message, the instruction), the banner colours of the title bars and the alarm list.
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/son/lecteur_wav.h"
#include "viewer/shell/alarmes/alarmes_ecran.h"
#include "viewer/shell/alarmes/couleurs_bandeau.h"
#include "viewer/shell/alarmes/notifications_alarmes.h"
#include "viewer/shell/alarmes/reactions_alarme.h"
#include "viewer/shell/timer_affichage.h"

class TLecteurPrincipale;
class TDConsigne;

struct OptionsAlarmes {
    std::function<int64_t()> Secondes;  // wall time in seconds; time() unless set
    // A steady clock in milliseconds, the process clock unless set; the marks' clock
    // (horloge_marques.h) of the panes and plan icons, and the filters' intervals.
    std::function<int64_t()> HorlogeMs;
    std::function<void()> Bip;          // the standard beep; QApplication::beep unless set
    std::string PeripheriqueSon;        // ALSA device of the sound messages; alarmSoundDevice() unless set
    int IntervalleBipMs = 1000;
    int IntervalleAffichageMs = 200;
    int IntervallePlanMs = 500;
    int IntervalleAlarmeEcranMs = 200; // the look for a waiting screen alarm's turn
};

class ReactionsAlarmes : public QObject {
public:
    ReactionsAlarmes(TLecteurPrincipale& fenetre, OptionsAlarmes options);

    // A DISPATCH_AL notification; true when the peripheral alarm list changed.
    bool TraiteNotification(uint32_t wParam, uint32_t lParam);
    void ReactToAlarm(int genre, uint32_t lParam, const std::string& site);
    void RafraichitListeAlarmes();
    void MajCouleursBandeaux();
    // The title bar "Titre<voie + 1>" and the icon "Alarme<voie + 1>" of the pane for its state.
    void ColoreTitreVoie(int voie, int etat);

    void TimerBipSonoreTimer();
    void BoutonAcquitterClick();
    void TimerAffichageTimer();
    void TimerPCPlanTimer();
    // The waiting screen alarm shown when its turn has come on the steady clock.
    void TimerAlarmeEcranTimer();

    int64_t Secondes() const { return options_.Secondes(); }
    // Now on the marks' clock (SecondesMarques of HorlogeMs).
    int32_t HeureMarques() const;
    TDConsigne* Consigne = nullptr; // the instruction window
    QTimer* TimerBipSonore;
    QTimer* TimerAffichage;
    QTimer* TimerPCPlan;
    QTimer* TimerAlarmeEcran; // runs while a screen alarm waits
    TimerAffichageVisu* Affichage; // the display timer's tick
    BipsAlarme Bips;
    std::string PlanAAfficher; // 20 characters
    // Shows the plan named by an alarm (the plans of the panes set it); empty: nothing.
    std::function<void(const std::string& nom)> AffichePlanAlarme;
    zr8::WavPlayer Son;

private:
    void Aiguille(const NotificationAlarme& n, uint32_t lParam);
    void ArriveeAlarmeEcran(uint32_t lParam, const std::string& site);
    void MontreCamera(uint32_t lParam, const std::string& site);
    void AttenteSansImage(int voie);
    void MontrePlan(uint32_t lParam);
    void AfficheConsigne();
    TitresBandeau Titres();
    OptionsAffichage OptionsTimerAffichage();

    TLecteurPrincipale& fenetre_;
    OptionsAlarmes options_;
    FiltresNotifications filtres_;
    TourAlarmesEcran tourEcran_;
};
