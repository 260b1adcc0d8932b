#pragma once
// The keypad and jog-dial commands: the message hook remembers an accepted command and enables
// TimerZr8Axis; its tick carries the command out here, on the main thread, like a button click.
// Every wait goes through the process clock's sleeper.
#include <QObject>
#include <cstdint>
#include <functional>

class TLecteurPrincipale;

struct OptionsClavier {
    int64_t AttenteVoieMs = 500;  // pane 0 let go before another camera is put in it
    int64_t AttenteEcranMs = 250; // the panes let go before the next monitoring screen
    // Photo of a pane with the keypad flag set for the call; none: nothing.
    std::function<void(int voie)> PhotoVoieClavier;
    // The selected live pane's camera in playback one minute back; none: nothing.
    std::function<void()> AccesMagnetoVoie;
};

// The next monitoring screen not marked out of the cycle, after the 17 panes were let go and a
// wait of `attenteMs`; nothing while a live photo is taken or when no screen is to be loaded.
void EcranMonitoringSuivant(int64_t attenteMs);

class CommandesAxe : public QObject {
public:
    // Carries out on each tick of the hook's TimerZr8Axis the command the hook remembered.
    CommandesAxe(TLecteurPrincipale& form, OptionsClavier options);

    void TimerZr8AxisTimer();
    // Command `commande` with its argument, under the mode rules; others do nothing.
    void Execute(int32_t commande, int32_t argument);

    OptionsClavier Options;
    int32_t IndexCameraAxe = 0; // the camera of pane 0 for the camera commands in playback

private:
    void BasculeMode();
    void ChangeHeure(bool suivante);
    void PlayPause();
    void ChangeCamera(bool suivante);
    void VitesseNormale();
    void VitesseRapide(int32_t argument);
    void VitesseLente(int32_t argument);
    void ChangeMinute(bool suivante);
    void BasculeBandeaux();
    void Mosaique(int code);
    void EcranSuivantMonitoring();
    void CameraSeule(int32_t argument);

    TLecteurPrincipale& form_;
};
