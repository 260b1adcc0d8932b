#pragma once
// The screen alarms' turn: a camera shown by an alarm stays 6 s on screen. The same camera again
// within them is a repeat (a broadcast reaches the viewer once per top-level window) and is
// dropped; another camera waits its turn, the waiting cameras shown one after the other in the
// order their alarms came, each for its 6 s; a camera already waiting is not queued twice. Times
// are steady milliseconds, given by the caller.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

struct AlarmeEcranAttendue {
    uint32_t Cle = 0;  // the camera key of the notification
    std::string Site;  // the site's recorder address, empty in single-site mode

    bool operator==(const AlarmeEcranAttendue&) const = default;
};

class TourAlarmesEcran {
public:
    static constexpr int64_t DureeMs = 6000;

    enum class Suite { Montrer, Attendre, Ignorer };

    // A screen alarm arriving at `horlogeMs`: to show now, to wait, or a repeat.
    Suite Arrivee(const AlarmeEcranAttendue& alarme, int64_t horlogeMs);
    // The first waiting alarm when its turn has come at `horlogeMs`, now counted as shown.
    std::optional<AlarmeEcranAttendue> Echue(int64_t horlogeMs);
    bool EnAttente() const { return !attendues_.empty(); }

private:
    bool Libre(int64_t horlogeMs) const { return !montree_ || horlogeMs - depuisMs_ >= DureeMs; }
    bool Attend(const AlarmeEcranAttendue& alarme) const;

    std::optional<AlarmeEcranAttendue> montree_; // the alarm on screen
    int64_t depuisMs_ = 0;                       // shown since (steady ms)
    std::deque<AlarmeEcranAttendue> attendues_;  // in the order they came, each camera once
};
