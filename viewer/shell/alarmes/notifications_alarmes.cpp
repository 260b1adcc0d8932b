/*
 * Turns the two words of an alarm notification into the kind to handle and its site, or into
 * nothing when the kind is unknown or the filter sees a repeat. Decode picks the path from the low
 * 16 bits: the plain kinds go to DecodeSimple, and numbers from 1000 up go to DecodeSite in
 * multi-site mode. Both paths remember the times that passed in the same slots, so one object must
 * serve all successive notifications, and two sites reporting the same kind in the same second can
 * count as one.
 */
#include "viewer/shell/alarmes/notifications_alarmes.h"

namespace {

constexpr int64_t EcartPlan = 6;
constexpr int64_t EcartSonConsigne = 4;
constexpr int64_t EcartEntreeSortieMs = 10;
constexpr uint32_t PasSite = 1000;

} // namespace

bool FiltresNotifications::SecondeNouvelle(int64_t& slot, int64_t t)
{
    if (t == slot)
        return false;
    slot = t;
    return true;
}

// The slot moves only when a notification passes, so a steady stream is thinned rather than
// silenced: with a gap of 6, times 100, 103 and 106 pass, drop and pass.
bool FiltresNotifications::EcartAtteint(int64_t& slot, int64_t t, int64_t ecart)
{
    if (t - slot < ecart)
        return false;
    slot = t;
    return true;
}

std::optional<NotificationAlarme> FiltresNotifications::Decode(uint32_t wParam, uint32_t lParam, int64_t secondes,
                                                               int64_t horlogeMs, bool multiSites, int nombreSites)
{
    const int genre = static_cast<int>(wParam & 0xFFFF);
    if ((genre >= 0 && genre <= 5) || (genre >= 8 && genre <= 18))
        return DecodeSimple(genre, wParam, lParam, secondes, horlogeMs);
    if (multiSites && genre >= 1000)
        return DecodeSite(wParam, secondes, nombreSites);
    return std::nullopt;
}

std::optional<NotificationAlarme> FiltresNotifications::DecodeSimple(int genre, uint32_t wParam, uint32_t lParam,
                                                                     int64_t t, int64_t c)
{
    bool passe = false;
    switch (genre) {
    case AlarmeEcran:
        passe = true; // the screen alarms' turn filters them, camera by camera
        break;
    case AlarmePlan:
    case AlarmePlanEntree:
        passe = EcartAtteint(secondes_[AlarmePlan], t, EcartPlan);
        genre = AlarmePlan;
        break;
    case AlarmeEntreeSortie:
        passe = EcartAtteint(horlogeEntreeSortie_, c, EcartEntreeSortieMs);
        break;
    case AlarmeSon:
    case AlarmeConsigne:
        passe = EcartAtteint(secondes_[genre], t, EcartSonConsigne);
        break;
    case AlarmeDebutBandeau:
    case AlarmeFinBandeau:
        // wParam carries the kind, so a start, an end and the same start again within one second
        // all pass: the end has replaced the remembered pair.
        passe = !(wParam == bandeauW_ && lParam == bandeauL_ && t == secondes_[genre]);
        if (passe) {
            bandeauW_ = wParam;
            bandeauL_ = lParam;
            secondes_[genre] = t;
        }
        break;
    default:
        passe = SecondeNouvelle(secondes_[genre], t);
        break;
    }
    if (!passe)
        return std::nullopt;
    return NotificationAlarme{genre, -1};
}

// Sub-kinds of a site go through the single-site slots; the banner kinds with the time test
// alone. Sub-kind 18 ends the colours that sub-kind 17 added.
std::optional<NotificationAlarme> FiltresNotifications::DecodeSite(uint32_t wParam, int64_t t, int nombreSites)
{
    // Decode has checked the low word, so wParam is at least 1000 and the subtraction cannot wrap:
    // 2017 gives site 1 and kind 17.
    const uint32_t site = wParam / PasSite - 1;
    if (site >= static_cast<uint32_t>(nombreSites > 0 ? nombreSites : 0))
        return std::nullopt;
    const int genre = static_cast<int>(wParam % PasSite);
    bool passe = false;
    switch (genre) {
    case AlarmeDefaut:
    case AlarmeMouvement:
    case AlarmeObjet:
    case AlarmeSens:
    case AlarmeCompteur:
    case AlarmeEnregistrement:
    case AlarmeExterne:
    case AlarmeDebutBandeau:
    case AlarmeFinBandeau:
        passe = SecondeNouvelle(secondes_[genre], t);
        break;
    case AlarmeEcran:
        passe = true;
        break;
    default:
        return std::nullopt;
    }
    if (!passe)
        return std::nullopt;
    return NotificationAlarme{genre, static_cast<int>(site)};
}
