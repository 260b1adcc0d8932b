#pragma once
// The shared playback position of the panes, read and written under the main lock: the date
// "dd-mm-yyyy", the hour, minute and second, and the speed factor.
#include <cstdint>
#include <functional>
#include <string>

struct PositionLecture {
    std::string DateMagneto; // "dd-mm-yyyy", at most 20 characters
    int32_t Heure = 0, Minute = 0, Seconde = 0;
    int32_t VoieSelectionnee = 0; // the pane last clicked
    double VitesseLecture = 1.0; // 0.1, 0.3, 0.5, 0.7, 0.9, 1, then 2 to 16
};

// A copy of the position, taken under the main lock.
PositionLecture PositionMagneto();
// Replaces the whole position (the date cut to 20 characters) under the main lock.
void FixePositionMagneto(const PositionLecture& nouvelle);
// Sets the playback date ("%.20s") under the main lock.
void FixeDateMagneto(const std::string& date);
// Sets the pane last clicked under the main lock.
void FixeVoieSelectionnee(int32_t voie);
// Changes fields of the position in one step under the main lock, so that a playback channel
// never names a minute file from a new hour and an old minute.
void ModifiePositionMagneto(const std::function<void(PositionLecture&)>& change);
// Every start of playback counts one (Play, a new position, a new mosaic): a playback channel whose
// pass began before the last start ends it and starts again at the position with the other panes,
// however soon the start followed a stop. The start keeps the position's second: each pane's
// first pass after it opens its minute there, even when a pane that started first has moved the
// position's second on meanwhile.
struct DepartLecture {
    uint32_t numero = 0;
    int32_t seconde = 0;
};
uint32_t DepartsLecture();
DepartLecture DernierDepartLecture();
void CompteDepartLecture();
// The password of protected recordings copied at each Play (at most 20 characters), main lock.
std::string MotDePasseLecture();
void FixeMotDePasseLecture(const std::string& motDePasse);
// Selects the playback hour 0 to 23 through the playback controls when they exist; without them
// sets the position to hh:00:00, with arret the playback of the panes stopping first. Another
// hour changes nothing.
void ChoisitHeure(int heure, bool arret, bool raz);
