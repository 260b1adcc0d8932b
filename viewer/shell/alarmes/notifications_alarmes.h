#pragma once
// Decoding the dispatcher's DISPATCH_AL notification: the kind (or, in multi-site mode, the site
// and sub-kind of (site + 1) x 1000 + kind) and the repeat filter of each kind; the screen alarms
// pass, their turn (alarmes_ecran.h) tells repeats by camera. The time in seconds and the clock
// in milliseconds are given by the caller.
#include <array>
#include <cstdint>
#include <optional>

enum GenreAlarme : int {
    AlarmeDefaut = 0,
    AlarmeMouvement = 1,
    AlarmeObjet = 2,
    AlarmeSens = 3,
    AlarmeIss = 4,
    AlarmeCompteur = 5,
    AlarmeEnregistrement = 8,
    AlarmeExterne = 9,
    AlarmeBip = 10,
    AlarmeEcran = 11,
    AlarmePlan = 12,
    AlarmePlanEntree = 13,
    AlarmeEntreeSortie = 14,
    AlarmeSon = 15,
    AlarmeConsigne = 16,
    AlarmeDebutBandeau = 17,
    AlarmeFinBandeau = 18,
};

// A notification that passed its filter: the handler's kind (13 arrives as 12) and the site
// position, -1 for a single-site notification.
struct NotificationAlarme {
    int Genre = 0;
    int Site = -1;
};

class FiltresNotifications {
public:
    // The handler to call, or none when the kind is unknown or the notification is a repeat.
    std::optional<NotificationAlarme> Decode(uint32_t wParam, uint32_t lParam, int64_t secondes, int64_t horlogeMs,
                                             bool multiSites, int nombreSites);

private:
    std::optional<NotificationAlarme> DecodeSimple(int genre, uint32_t wParam, uint32_t lParam, int64_t t, int64_t c);
    std::optional<NotificationAlarme> DecodeSite(uint32_t wParam, int64_t t, int nombreSites);
    // Drops when t equals the slot; else remembers t.
    bool SecondeNouvelle(int64_t& slot, int64_t t);
    // Drops unless t is at least `ecart` after the slot; else remembers t.
    bool EcartAtteint(int64_t& slot, int64_t t, int64_t ecart);

    std::array<int64_t, 19> secondes_{}; // per kind; 12 and 13 share slot 12
    int64_t horlogeEntreeSortie_ = 0;
    uint32_t bandeauW_ = 0, bandeauL_ = 0; // the pair shared by kinds 17 and 18
};
