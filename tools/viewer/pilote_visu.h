#pragma once
// What the viewer's driven runs (screenshots, trials, the live benchmark) find and save on the
// viewer running in their process.
#include <QString>
#include <filesystem>
#include <functional>

class QPixmap;
class QTimer;
class QWidget;

// The visible top-level window of that object name (the main window by default), or null.
QWidget* FenetreVisible(const char* nom = "LecteurPrincipale");

// Picks child `enfant` of the camera tree's top node `branche` (0 the screens, 1 the cameras, 2 the
// plans) as a click does: the mouse over it first, then the selection.
void ChoisitDansArbre(QWidget& fenetre, int branche, int enfant);

// Closes the viewer's window as the end of the session does, without the quit question (which
// the console message service answers "Non").
void FermeVisu(QWidget* fenetre);

// Saves the picture to `sortie`; says so on the error stream when it cannot.
void SauveCapture(const QPixmap& image, const QString& sortie);
// Saves the window's picture with the other windows that show over it (a menu, the tree's
// thumbnail, a window an alarm brings up) where they stand, without the window manager's frame; says "wrote <name>" on
// the standard output. False when it could not be written.
bool SauveAvecSurcouches(QWidget& fenetre, const std::filesystem::path& fichier);
// The whole primary screen, frames included (the trials' record of what they did).
void SauveEcran(const QString& sortie);

// Says on the standard output which program folder (ZR8_ROOT) the run works on, "root: <folder>",
// so that a screenshot run's log shows the data its pictures were taken on.
void AnnonceRacine();
// Says on the standard error, once, the recorder and reload ports the viewer read from the
// recorder record ("port recorder: 6000"), so that a screenshot run's log shows the ports its
// pictures may show (scripts/check-captures holds them to the demo's).
void AnnoncePorts();

// Starts `minuterie` every `intervalleMs`: once the viewer's main window shows and its rights are
// loaded (its ports said, AnnoncePorts), each tick runs `pas` on the window (the step may change the interval or stop the timer).
void SurFenetrePrete(QTimer& minuterie, int intervalleMs, std::function<void(QWidget* fenetre)> pas);

// Runs the viewer in this process with the program's parameters and returns its exit code:
// AnnonceRacine() first, then SurFenetrePrete(pilote, 500 ms, pas), whose steps set the pilot's
// interval, stop it, close the window.
int PiloteVisu(QTimer& pilote, const std::function<void(QWidget* fenetre)>& pas);

// The trials' run, one step every 1.5 s once the main window shows: the window over the whole
// screen, then steps 1 to `derniere` by `pas(etape, fenetre)` (a step returning false runs again at
// the next tick), then the screen saved to `sortie`, then the window closed. Returns as PiloteVisu.
int EssaiVisu(int derniere, const QString& sortie, const std::function<bool(int etape, QWidget* fenetre)>& pas);
