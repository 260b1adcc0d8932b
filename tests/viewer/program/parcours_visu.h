#pragma once
// The viewer's journeys: the viewer's entry (DIRECT) run by the journey driver on a fresh copy of
// the demo data, beside the recorder stand-in serving the demo cameras and four cameras'
// recordings of today from 10:04 to 10:06.
#include <QSize>
#include <QString>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "support/parcours/parcours.h"

class TQJPanel;

namespace parcours_visu {

// The recorded hour and its first recorded minute.
inline constexpr int HeureEnregistree = 10;
inline constexpr int PremiereMinute = 4;
inline constexpr int MinutesEnregistrees = 3;
// The recordings' pictures a second, and one picture's share of a minute's progress (percent).
inline constexpr int ImagesSeconde = 5;
inline constexpr double UneImage = 100.0 / (60 * ImagesSeconde);
// The pane of the MJPEG camera (CAM2).
inline constexpr size_t VoieMjpeg = 1;

class Visu {
public:
    Visu();
    // The live cameras' media at that size (the recorder's test size otherwise).
    explicit Visu(QSize cameras);
    // The root, the recordings and the stand-in are ready.
    bool Pret() const { return pret_; }
    zr8::test::Parcours& P() { return p_; }

    // The film of CAM1's recordings, made of pictures that all differ.
    std::filesystem::path FluxEnregistreCam1() const;

    // The viewer finds the dispatcher beside it and starts it, as when installed.
    void AvecDispatcheur();
    // The viewer's DirectX option on, as the demo's ZR8_DEMO_DIRECTX=1 sets it.
    void AvecDirectX();
    // Runs the viewer; `journee` gets it once its main window shows and its start has ended. At the
    // journey's end the window closes without a question, unless the journey ended the viewer.
    int Lance(const std::function<void()>& journee);

    // --- What the user sees (asked on the viewer's thread) ---
    // The first `nombre` panes of the mosaic each show new pictures within the wait.
    bool VoiesAnimees(int nombre, const std::string& quoi);
    // The main window in live mode (true) or playback.
    static bool ModeLive();
    static int VoiesMosaique();
    // The minute's progress (percent) of the first `nombre` panes: asked from the journey, and on
    // the viewer's thread.
    std::vector<double> Avancements(int nombre);
    static std::vector<double> AvancementsSurPlace(int nombre);

    // --- Steps ---
    // "Magnéto", the recorded hour, the 4-pane mosaic filled from the first camera, "Lecture":
    // the recordings play in 4 panes.
    bool LectureQuatreVoies();

private:
    bool Prepare();

    zr8::test::Parcours p_;
    QSize cameras_;
    bool pret_ = false;
};

// What pane 1's video panel paints (the DirectX option), collected on the viewer's thread while
// this lives.
class PeinturesPanneau {
public:
    explicit PeinturesPanneau(zr8::test::Parcours& p);
    ~PeinturesPanneau();
    // Within the wait, the panel shown over the pane and `nombre` different pictures painted on
    // it since the call (from the journey).
    bool Montre(int nombre, const std::string& quoi);

private:
    zr8::test::Parcours& p_;
    std::set<QString> empreintes_; // the viewer's thread
};

// --- What the user sees of the controls (asked on the viewer's thread unless told) ---
TQJPanel* Panneau(zr8::test::Parcours& p, const char* legende);
// A roll-up panel is open: unrolled (its animation over), taller than its caption band, its
// content shown.
bool Ouvert(TQJPanel* panneau);
// The same asked from the journey.
bool PanneauOuvert(zr8::test::Parcours& p, const char* legende);
// Opens the roll-up panel by a click on its caption, unless it is open (from the journey).
bool OuvrePanneau(zr8::test::Parcours& p, const char* legende);
// The text of the visible label named `objet` (from the journey).
QString Texte(zr8::test::Parcours& p, const char* objet);
// The main window's check box named `objet` is checked.
bool Coche(const char* objet);
// The camera name of pane record `voie`, read under its lock.
std::string CameraVoie(int voie);

// Today's date as the recordings' day folders name it ("dd-mm-yyyy").
std::string Aujourdhui();

} // namespace parcours_visu
