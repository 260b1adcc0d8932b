#pragma once
// What the plate and face tabs share: their camera list, period, result list, search button,
// feedback label and reading picture, built under names ending with the tab's suffix
// ("ListeCameraPlaque", "ListeRecoFace"...); the search over the chosen cameras; the picture of
// a line; the opening of a line in the one-pane playback.
#include <functional>
#include <optional>
#include <string>

#include "viewer/search/recherche_lectures.h"

class QDateEdit;
class QLabel;
class QListWidget;
class QWidget;
class TQJBouton;
class VignetteOnglet;

struct ControlesLectures {
    QListWidget* Cameras = nullptr;
    QDateEdit *Debut = nullptr, *Fin = nullptr;
    QListWidget* Liste = nullptr;
    TQJBouton* BoutonOK = nullptr;
    QLabel* Recherche = nullptr;
    QLabel* PasImage = nullptr;
    VignetteOnglet* Image = nullptr;
};

// The controls placed on `page` below its filters (which take its top 112 pixels), the result
// list `largeurResultats` wide, the picture on its right.
ControlesLectures ConstruitLectures(QWidget& page, const char* suffixe, int largeurResultats);

// Asks to clear the previous results, then lists the readings of the chosen cameras.
void LanceLectures(const ControlesLectures& c, GenreLecture genre, const std::string& filtre);

// The picture of line `index`: nothing changes when the line does not parse or its camera is
// not in the viewer's camera table.
void AfficheVignetteLecture(const ControlesLectures& c, GenreLecture genre, int index);

// Line `index` in playback from its second (plates: four seconds earlier, never below 0), its
// picture shown first; the line is ticked once placed.
void OuvreLecture(const ControlesLectures& c, GenreLecture genre, int index);

// A double click on the result list: `index` := the clicked line; when there is one, the line
// opened and the dialog hidden by `cache`.
void DoubleClicLecture(const ControlesLectures& c, GenreLecture genre, int& index, const std::function<void()>& cache);
