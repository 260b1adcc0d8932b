#pragma once
// The hour bar of the playback day (shapes I0..I23) and the minute markers of the playback hour:
// which hours and minutes of the date the cameras shown in the panes have recordings (blue) or
// alarms (red), asked through the playback queries, one control connection per camera. On a slow
// link one question per camera covers the day or the hour, and two caches keep the bar to one
// fill per date and the markers to one fill per hour until OublieJourneeChargee.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "viewer/base/enregistreur/connexion_controle.h"
#include "libs/recordings/reponses_locales.h"

// A camera that counts for the bar: its recorder and its recording tree.
struct CameraJournee {
    std::string adresse;
    int32_t port = 0;
    std::string racine;
    int32_t codec = 0;
};

struct CachesJournee {
    uint8_t BarreHeuresChargee = 0;     // slow link: the bar of the current date was asked
    int32_t HeureMarqueursChargee = -1; // slow link: the hour whose markers were last asked
};

CachesJournee& CachesJourneeMagneto();
// Forgets both caches: a new date, a midnight roll-over, another mosaic or camera on screen.
void OublieJourneeChargee();

// The entries of the camera table, in table order, whose name a pane 0..15 shows with the
// entry's recorder address.
std::vector<CameraJournee> CamerasJournee();

// The 24 hours of `date` for `cameras` (alarm wins over recording); nothing when the slow-link
// cache says the bar was already asked. A camera whose connection does not open adds nothing.
std::optional<Drapeaux24> RemplitHeures(const std::vector<CameraJournee>& cameras, const std::string& date,
                                        const ReglagesControle& reglages, CachesJournee& caches);
// The 60 minutes of `heure`; nothing when the slow-link cache already holds that hour. Outside a
// slow link the minutes for which `minuteCourante` answers true are never asked.
std::optional<Drapeaux60> RemplitMinutes(const std::vector<CameraJournee>& cameras, const std::string& date,
                                         int heure, const ReglagesControle& reglages, CachesJournee& caches,
                                         const std::function<bool(int)>& minuteCourante);

// The wall clock the current minute is read from, seconds since 1970; time() unless set.
void FixeHorlogeJournee(std::function<int64_t()> secondes);
// True when `date` ("dd-mm-yyyy") is today and heure:minute the current local hour and minute.
bool EstMinuteCouranteDe(const std::string& date, int heure, int minute);
// The same for the date of the playback position.
bool EstMinuteCourante(int heure, int minute);

// Repaints I0..I23 for the playback date, in live mode too.
void ColoreBarreHeures();
// Playback mode only (else 0): repaints the bar, then selects the current hour (result 0), or
// with `premiere` the first hour that has something (result that hour, 0 when none). -1 when a
// slow link had already asked the bar of this date: nothing selected.
int AfficheJourneeMagneto(bool premiere);
// Playback mode only: repaints the 60 markers for hour `heure` of the playback date.
void ColoreMarqueursMinutes(int heure);
