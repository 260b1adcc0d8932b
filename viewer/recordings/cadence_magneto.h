#pragma once
// The pace of a playback channel through its minute: the interval between two pictures, the wait
// after each picture against the minute's absolute schedule or relative to the last picture, and
// the pause with its step budget. Plain values, no clock: the channel passes the times in.
#include <cstdint>

// The interval at the start of a minute: Duree / NbImg, then divided by the speed (integer parts).
int32_t IntervalleDebutMinute(uint32_t duree, uint32_t nbImg, double vitesse);
// The interval at each picture: 50 without pictures, else (Duree + 0.5) / (NbImg x speed).
int32_t IntervalleImage(uint32_t duree, uint32_t nbImg, double vitesse);

// The wait after the n-th picture of the pass (n counted from 1, with the pictures the search
// passed) on the absolute schedule from the pass start: what is left of Duree x n / (NbImg x
// speed) once `ecouleMs` went by; at least 1.
int64_t AttenteAbsolue(uint32_t duree, uint32_t nbImg, double vitesse, uint32_t n, int64_t ecouleMs);
// The wait relative to the start of this picture: the interval less the time it took; at least 1.
int64_t AttenteRelative(int32_t intervalle, int64_t ecouleMs);

// True when the channel waits after the n-th picture: only below the file's own count and
// below speed 16; beyond them pictures go as fast as they decode.
bool AttendApresImage(uint32_t n, uint32_t nbImgFichier, double vitesse);
// The one-pane mosaic's bounds of a wait: at least 30 ms on the picture route at speed 1, at
// most 1000 ms.
int64_t BorneAttenteUneVoie(int64_t attente, bool routeImage, double vitesse);

// The pause of a pass: pictures go through while playing; paused, each step request adds its
// length to a budget and lets a picture through while the pictures shown since the pause,
// at the current interval, fit in it.
class PauseLecture {
public:
    // A new pass: the pause edge armed, nothing shown since a pause.
    void Reinitialise();
    // One look at the pane's flags (taken under its lock; `demandePas` is cleared by the caller
    // when set). True while the picture must wait.
    bool EnPause(bool demandePas, int32_t pasLecture, bool lecturePause, bool lectureActive, int32_t intervalle);
    // A picture was shown.
    void ImageMontree() { ++montreesDepuisPause_; }

private:
    bool fronArme_ = true;
    int64_t budget_ = 0;
    int64_t montreesDepuisPause_ = 0;
};
