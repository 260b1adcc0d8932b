#pragma once
// The screen alarms' turn: a camera shown by an alarm stays at least 6 s on screen. The same
// camera again within them is a repeat (a broadcast reaches the viewer once per top-level window)
// and is dropped; another camera waits for the end of the 6 s, and of several waiting the latest
// is shown. Times are steady milliseconds, given by the caller.
#include <cstdint>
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
    // The waiting alarm whose turn has come at `horlogeMs`, now counted as shown.
    std::optional<AlarmeEcranAttendue> Echue(int64_t horlogeMs);
    bool EnAttente() const { return attendue_.has_value(); }

private:
    bool Libre(int64_t horlogeMs) const { return !montree_ || horlogeMs - depuisMs_ >= DureeMs; }

    std::optional<AlarmeEcranAttendue> montree_; // the alarm on screen
    int64_t depuisMs_ = 0;                       // shown since
    std::optional<AlarmeEcranAttendue> attendue_;
};
