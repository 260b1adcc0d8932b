#pragma once
// A tour of the viewer's windows for the guide's screenshots, on the viewer running in this process
// on the demo: each step does what a user does (a click, a menu item) and, once its window shows,
// saves its picture.
#include <filesystem>
#include <functional>
#include <vector>

class QWidget;
class TLecteurPrincipale;

struct PriseFenetre {
    // The picture's name in the folder; null for a step that only drives the window.
    const char* fichier = nullptr;
    // What the user does; run from the event loop, so that a modal dialog's own loop does not
    // hold the tour.
    std::function<void(TLecteurPrincipale&)> ouvre;
    // The wait between the action and the picture.
    int attenteMs = 1000;
    // Saves the picture to the path and closes what the action opened; false: no picture.
    std::function<bool(TLecteurPrincipale&, const std::filesystem::path&)> prend;
};

// Runs the viewer's entry in this process with the program's parameters; once its window shows
// and every pane with a camera shows pictures (at most 60 s), the window takes the screen's size
// and the steps run in order. Returns the viewer's exit code, 1 when a picture was not taken.
int TourFenetres(const std::vector<PriseFenetre>& prises, const std::filesystem::path& dossier);

// The visible window of that object name (a dialog opened from the main window), or null.
QWidget* Ouverte(const char* nom);
// Clicks the main window's button of that object name as the mouse does.
void Clique(QWidget& fenetre, const char* nom);
// A step's `prend` for a dialog of that object name: its picture after the screen check, then
// the dialog closed as its close button does.
std::function<bool(TLecteurPrincipale&, const std::filesystem::path&)> PrendDialogue(const char* nom);
