#pragma once
// The joystick PTZ control: a game controller polled every 50 ms drives the PTZ cameras of the
// mosaic. The stick makes continuous moves, the third axis zoom steps, the buttons presets (0..3),
// the current pane (4, 10 back; 5, 11 forward), the single-pane view (8) and recording on
// demand (9). Like the PTZ panel it only sets requests in the pane records; the transport
// thread sends the command words. Does nothing while GestionJoystick is clear.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/clock.h"
#include "platform/joystick.h"
#include "viewer/panes/thread_visu.h"

// What the thread asks of the main window. The first three run on the main thread through
// Synchronize; Zoom is called on the thread and hands its step to the main thread by a queued
// call. Empty: nothing.
struct ActionsJoystick {
    std::function<void(int voieMarquee)> MarqueLabels; // -1: no label marked
    std::function<void(int voie)> BasculeVueUnique;
    std::function<void(int voie, bool start)> CommandeEnregistrementVoie;
    // Selects the pane and asks one zoom step of it: sens 1 in, 0 out.
    std::function<void(int voie, uint8_t sens)> Zoom;
};

struct OptionsJoystick {
    zr8::Clock* Horloge = nullptr;  // the process clock when none
    std::filesystem::path Dossier; // the device folder; joystickFolder() when empty
    ActionsJoystick Actions;
};

class TH_Joystick : public ThreadVisu {
public:
    explicit TH_Joystick(bool createSuspended, OptionsJoystick options = {});
    ~TH_Joystick() override;

    int ChercheJoystick();
    void ListeVoiesPtz();
    void MarqueVoieJoystick();
    void PresetJoystick(int bouton);
    void VoiePtzPrecedente();
    void VoiePtzSuivante();
    // One cycle of the loop after its 50 ms wait.
    void Cycle();

    int32_t NumeroJoystick = 0;
    zr8::JoystickPosition InfoJoystick;
    zr8::JoystickCaps CapaciteJoystick;
    uint8_t JoystickPret = 0;
    int32_t IndiceVoieJoystick = 0;
    int32_t NombreVoiesPtz = 0;
    std::array<int32_t, 16> VoiesPtz{};
    std::array<uint8_t, 16> EnMouvement{};
    std::array<uint8_t, 16> MouvementRapide{};
    // The last failure code of the controller, traced when it changes.
    int DerniereErreur = 0;

protected:
    void Execute() override;

private:
    void Manche(int voie, int vX, int vY);
    void DemandeMouvement(int voie, int qX, int qY);
    bool ZoomManche(int voie, int vZ);
    void Boutons(int voie);
    void Bouton(int voie, int b);
    void Erreur(int code);
    bool GestionActive() const;
    void Attend(int64_t ms);

    OptionsJoystick options_;
    zr8::Clock& horloge_;
    zr8::Joysticks joysticks_;
    uint32_t derniersBoutons_ = 0;
    int64_t dernierManche_ = 0, dernierZoomPlus_ = 0, dernierZoomMoins_ = 0;
};

// The French text of a controller failure code.
const char* TexteErreurJoystick(int code, char* tampon, std::size_t taille);
