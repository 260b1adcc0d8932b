#pragma once
// The pace of a playback channel through its minute: the interval between two pictures, the wait
// after each picture against the minute's absolute schedule, which pictures of a fast playback
// are shown and when only key pictures are decoded, and the pause with its step budget. Plain
// values, no clock: the channel passes the times in.
#include <cstdint>

// From this speed on a channel decodes and shows key pictures only: 200 pictures a second and
// more for each pane, beyond what one core decodes of a 1080p camera, or of 16 panes of small
// pictures.
inline constexpr double VitesseImagesCles = 8.0;
// From this speed on the video panel is given key pictures only: the panel decodes and scales
// every picture it is pushed, on the channel's thread, and cannot leave one out.
inline constexpr double VitesseClesPanneau = 2.0;
// A picture this late on the schedule is not decoded (from speed 1): the channel goes on at the
// next key picture, so that the pictures it shows stay on time.
inline constexpr int64_t RetardMaxMs = 50;
// Above speed 1 the pictures handed to the pane are at least this far apart on the schedule (the
// recording's own rate; the overlay paints at most about 20 a second): the others are decoded
// without their picture being written.
inline constexpr int64_t EcartAffichageMs = 40;

// The interval at the start of a minute: Duree / NbImg, then divided by the speed (integer parts).
int32_t IntervalleDebutMinute(uint32_t duree, uint32_t nbImg, double vitesse);
// The interval at each picture: 50 without pictures, else (Duree + 0.5) / (NbImg x speed).
int32_t IntervalleImage(uint32_t duree, uint32_t nbImg, double vitesse);

// When the n-th picture after the schedule's origin is due, in ms from it: the integer part of
// (Duree x n + 0.5) / (NbImg x speed); 0 without pictures. The channel waits after the n-th
// picture (n counted from 1, with the pictures the search passed) until it is due, at least 1 ms.
int64_t EcheanceImage(uint32_t duree, uint32_t nbImg, double vitesse, uint32_t n);

// True when the channel waits after the n-th picture: only below the file's own count; beyond
// it pictures go as fast as they decode.
bool AttendApresImage(uint32_t n, uint32_t nbImgFichier);
// A pane shows a late picture rather than none for this long.
inline constexpr int64_t EcartMaxSansImageMs = 1000;
// True when a decoded picture due at `echeance` and `retardMs` late is handed to the pane, the
// last one handed over being due at `derniere`. Slow motion shows every picture; from speed 1 a
// picture more than RetardMaxMs late is not shown unless the pane showed none for
// EcartMaxSansImageMs; above speed 1 the pictures shown are EcartAffichageMs apart.
bool MontreImage(double vitesse, int64_t echeance, int64_t derniere, int64_t retardMs);
// True when the channel goes to the next key picture rather than decode the one due `retardMs`
// ago (negative: ahead): from speed VitesseImagesCles on (VitesseClesPanneau on the panel
// route), or when more than RetardMaxMs late from speed 1. Slow motion decodes every picture.
bool ImagesClesSeules(double vitesse, int64_t retardMs, bool panneau);
// The one-pane mosaic's bounds of a wait: at least 30 ms on the picture route at speed 1, at
// most 1000 ms.
int64_t BorneAttenteUneVoie(int64_t attente, bool routeImage, double vitesse);

// The pause of a pass: pictures go through while playing; paused, each step request adds its
// length to a budget and lets a picture through while the pictures shown since the pause,
// at the current interval, fit in it; a step let through holds nothing until its picture is out.
class PauseLecture {
public:
    // A new pass: the pause edge armed, nothing shown since a pause.
    void Reinitialise();
    // One look at the pane's flags (taken under its lock; `demandePas` is cleared by the caller
    // when set). True while the picture must wait.
    bool EnPause(bool demandePas, int32_t pasLecture, bool lecturePause, bool lectureActive, int32_t intervalle);
    // A picture was shown: a step let through is done.
    void ImageMontree()
    {
        ++montreesDepuisPause_;
        pasEnCours_ = false;
    }

private:
    bool fronArme_ = true;
    int64_t budget_ = 0;
    int64_t montreesDepuisPause_ = 0;
    bool pasEnCours_ = false; // a step let through, its picture not out yet
};
