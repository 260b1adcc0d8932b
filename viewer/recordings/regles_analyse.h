#pragma once
// The rules of the motion re-analysis of a recording that need no window: the zone drawn on the
// dialog's picture (control points to picture pixels, sorted corners, the red frame's place),
// the blobs kept inside it, the result line and the position label, one line per playback
// second, and the end of the run.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "viewer/panes/analyse_magneto.h"
#include "viewer/recordings/position_magneto.h"

// A control coordinate in picture pixels: v x image / controle (integer arithmetic), 0 for an
// empty control.
int32_t VersImage(int32_t v, int32_t controle, int32_t image);

// The zone with x1 <= x2 and y1 <= y2, so that a zone dragged towards the top or the left keeps
// its blobs too.
ZoneImage TrieZone(const ZoneImage& zone);

// The sorted zone between two control points of a control showing a picture of that size.
ZoneImage ZoneDepuisControle(QPoint debut, QPoint fin, QSize controle, QSize image);

// The red frame over the control placed at `origine` for a sorted zone.
QRect PlaceRectangle(const ZoneImage& zone, QSize controle, QSize image, QPoint origine);

// Keeps the blobs whose centre lies inside the zone (borders included), the later ones moved
// down; the new count.
int GardeDansZone(int nombre, int32_t* x, int32_t* y, const ZoneImage& zone);

// "Le <date> à HH:MM:SS : <camera>->Mouvement détecté" (Windows-1252).
std::string LigneMouvement(const PositionLecture& position, const std::string& camera);
// "<date> HH:MM:SS".
std::string LibellePosition(const PositionLecture& position);

// One result line for each playback second in which motion is reported.
class SecondesSignalees {
public:
    // Forgets the last second (at each start).
    void Raz() { derniere_.reset(); }
    // The position is the second of the last line.
    bool DejaSignalee(const PositionLecture& position) const;
    // Marks the position's second as reported.
    void Signale(const PositionLecture& position);

private:
    std::optional<std::string> derniere_;
};

// The run's end is reached: the position (its "dd-mm-yyyy" date, hour, minute, second) is at or
// after the end day at heure:minute:00. A position date that does not read never ends it.
bool FinAtteinte(const PositionLecture& position, std::chrono::year_month_day jourFin, int heureFin, int minuteFin);

// A two-character field typed by the user, read like atoi (0 when it holds no number).
int ChampEntier(const std::string& texte);
