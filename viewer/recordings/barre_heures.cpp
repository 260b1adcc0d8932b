/*
 * Builds the hour bar and the minute markers by asking the recorders of the cameras on screen and
 * merging their answers into one set of flags. The table entries shown in a pane give the camera
 * list, ParCamera opens a connection for each and hands it to the questions, and the result goes
 * to the marker shapes if there are any. A slow link gets one grouped question per camera, a fast
 * one a question per hour or minute. The file-level caches belong to the slow route alone, so a
 * change of date or cameras has to go through OublieJourneeChargee before the next fill.
 */
#include "viewer/recordings/barre_heures.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/recordings/marqueurs_minutes.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/base/enregistreur/requetes_magneto.h"
#include "viewer/base/etat_lecteur.h"

namespace {

CachesJournee caches;
std::function<int64_t()> horloge;

// Whether a pane 0..15 shows camera `c` with its recorder address.
bool MontreeSurUneVoie(const FicheCamera& c)
{
    bool montree = false;
    // The bound leaves out the last pane, 16, and the search ends at the first pane that matches.
    for (int i = 0; i < NombreVoies - 1 && !montree; ++i)
        SousVerrouVoie(i, [&](const FicheVoie& v) {
            montree = v.NomCamera[0] != '\0' && std::strncmp(v.NomCamera, c.NomCamera, sizeof v.NomCamera) == 0 &&
                      std::strncmp(v.AdresseEnregistreur, c.AdresseEnregistreur, sizeof v.AdresseEnregistreur) == 0;
        });
    return montree;
}

// Runs `questions` on an open connection to the camera's recorder; a camera whose connection
// does not open is skipped. A recorder that failed once in this fill (no connection, no reply, a
// malformed one) is asked nothing more: its cameras' remaining hours or minutes count as empty.
// `questions` stops at the connection's first failure.
template <class Questions>
void ParCamera(const std::vector<CameraJournee>& cameras, const ReglagesControle& reglages, Questions questions)
{
    // The list of failed recorders lives for one fill only, so the next fill tries them again.
    EnregistreursEnEchec echecs;
    for (const CameraJournee& camera : cameras) {
        if (echecs.Contient(camera.adresse, camera.port))
            continue;
        // The connection is local to the turn: no camera inherits the failure state of the one
        // before.
        ConnexionControle connexion(reglages);
        if (connexion.Ouvre(camera.adresse, camera.port) == 0)
            questions(connexion, camera);
        else
            connexion.MarqueEchec();
        connexion.Ferme();
        if (connexion.EnEchec())
            echecs.Retient(camera.adresse, camera.port);
    }
}

// Works slot by slot with OR, so a camera that has nothing at an hour never erases what an earlier
// camera found there. A slot may end up with both flags set.
template <class Drapeaux> void Fusionne(Drapeaux& total, const Drapeaux& reponse)
{
    for (std::size_t i = 0; i < total.evenement.size(); ++i) {
        total.evenement[i] = total.evenement[i] || reponse.evenement[i];
        total.enregistrement[i] = total.enregistrement[i] || reponse.enregistrement[i];
    }
}

std::string DatePosition()
{
    return PositionMagneto().DateMagneto;
}

} // namespace

CachesJournee& CachesJourneeMagneto()
{
    return caches;
}

void OublieJourneeChargee()
{
    caches = CachesJournee{};
}

std::vector<CameraJournee> CamerasJournee()
{
    std::vector<CameraJournee> cameras;
    // The clamp keeps the loop inside the table whatever the count holds.
    for (int i = 0; i < std::clamp(NombreCameras, 0, MaxCameras); ++i) {
        const FicheCamera& c = TableCameras[i];
        if (c.NomCamera[0] != '\0' && MontreeSurUneVoie(c))
            cameras.push_back({c.AdresseEnregistreur, c.PortEnregistreur, c.RacineEnregistrement, c.CodecEnregistre});
    }
    return cameras;
}

std::optional<Drapeaux24> RemplitHeures(const std::vector<CameraJournee>& cameras, const std::string& date,
                                        const ReglagesControle& reglages, CachesJournee& cache)
{
    Drapeaux24 total;
    if (reglages.liaisonLente) {
        // An empty optional means "already asked", which callers must tell apart from a day with
        // all flags false.
        if (cache.BarreHeuresChargee)
            return std::nullopt;
        ParCamera(cameras, reglages, [&](ConnexionControle& c, const CameraJournee& camera) {
            // Set only once a connection has opened: a fill that reached no recorder leaves the
            // cache clear, and the bar can be asked again.
            cache.BarreHeuresChargee = 1;
            Fusionne(total, Alarmes24Heures(c, {camera.racine, date}, camera.codec));
        });
        return total;
    }
    ParCamera(cameras, reglages, [&](ConnexionControle& c, const CameraJournee& camera) {
        for (int h = 0; h < 24 && !c.EnEchec(); ++h) {
            // An hour with an alarm is settled, which spares the remaining cameras a question. The
            // plain assignment of the alarm flag below depends on this skip: without it, a later
            // camera answering 1 would wipe the alarm. For example, if the first camera answers 1
            // for hour 9 and the second answers 2, both flags are set and a third camera is not
            // asked about that hour.
            if (total.evenement[h])
                continue;
            const int reponse = AlarmesHeure(c, {camera.racine, date}, h, camera.codec);
            total.evenement[h] = reponse == 2;
            total.enregistrement[h] = total.enregistrement[h] || reponse == 1;
        }
    });
    return total;
}

std::optional<Drapeaux60> RemplitMinutes(const std::vector<CameraJournee>& cameras, const std::string& date,
                                         int heure, const ReglagesControle& reglages, CachesJournee& cache,
                                         const std::function<bool(int)>& minuteCourante)
{
    Drapeaux60 total;
    if (reglages.liaisonLente) {
        // The cache starts at -1, which matches no hour of the day, so the first request always
        // goes through.
        if (heure == cache.HeureMarqueursChargee)
            return std::nullopt;
        cache.HeureMarqueursChargee = heure;
        ParCamera(cameras, reglages, [&](ConnexionControle& c, const CameraJournee& camera) {
            Fusionne(total, AlarmesMinutes(c, {camera.racine, date}, heure, camera.codec, false));
        });
        return total;
    }
    ParCamera(cameras, reglages, [&](ConnexionControle& c, const CameraJournee& camera) {
        for (int m = 0; m < 60 && !c.EnEchec(); ++m) {
            // The same skip as for the hours protects an alarm already found; the current minute
            // is passed over too and keeps both flags false.
            if (total.evenement[m] || minuteCourante(m))
                continue;
            const int reponse = AlarmeMinute(c, {camera.racine, date}, heure, m, camera.codec, false);
            total.evenement[m] = reponse > 1;
            total.enregistrement[m] = total.enregistrement[m] || reponse == 1;
        }
    });
    return total;
}

void FixeHorlogeJournee(std::function<int64_t()> secondes)
{
    // An empty function brings back the system clock.
    horloge = std::move(secondes);
}

bool EstMinuteCouranteDe(const std::string& date, int heure, int minute)
{
    const std::time_t maintenant = horloge ? static_cast<std::time_t>(horloge()) : std::time(nullptr);
    std::tm t{};
    localtime_r(&maintenant, &t);
    char aujourdhui[40]; // room for any int the fields could hold
    // tm_mon counts from 0 and tm_year from 1900, hence the two additions. The comparison below is
    // on text, so the date must carry its leading zeros: the fifth of March starts with "05-03".
    std::snprintf(aujourdhui, sizeof aujourdhui, "%02d-%02d-%04d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900);
    return date == aujourdhui && heure == t.tm_hour && minute == t.tm_min;
}

bool EstMinuteCourante(int heure, int minute)
{
    return EstMinuteCouranteDe(DatePosition(), heure, minute);
}

namespace {

// Fills and paints the bar; nothing when a slow link had already asked it.
std::optional<Drapeaux24> PeintBarre()
{
    const auto heures = RemplitHeures(CamerasJournee(), DatePosition(), ReglagesControleVisualisateur(), caches);
    if (heures)
        if (MarqueursMinutes* formes = MarqueursMinutes::Courants())
            formes->PeintHeures(*heures);
    // The flags are returned even when there are no shapes to paint, since the choice of the first
    // hour needs them.
    return heures;
}

} // namespace

void ColoreBarreHeures()
{
    PeintBarre();
}

int AfficheJourneeMagneto(bool premiere)
{
    if (Lecteur().ModeLive)
        return 0;
    const auto heures = PeintBarre();
    if (!heures)
        return -1;
    if (!premiere) {
        ChoisitHeure(PositionMagneto().Heure, true, false);
        return 0;
    }
    // The scan takes the earliest hour with either flag: with a recording at 7 and an alarm at 9,
    // hour 7 is selected and returned.
    for (int h = 0; h < 24; ++h)
        if (heures->evenement[h] || heures->enregistrement[h]) {
            ChoisitHeure(h, true, true);
            return h;
        }
    // An empty day still selects hour 0, so a result of 0 does not prove that this hour has
    // anything.
    ChoisitHeure(0, true, true);
    return 0;
}

void ColoreMarqueursMinutes(int heure)
{
    if (Lecteur().ModeLive)
        return;
    // One copy of the date serves both the queries and the current-minute test, so the two cannot
    // disagree during the fill.
    const std::string date = DatePosition();
    const auto minutes = RemplitMinutes(CamerasJournee(), date, heure, ReglagesControleVisualisateur(), caches,
                                        [&](int m) { return EstMinuteCouranteDe(date, heure, m); });
    if (minutes)
        if (MarqueursMinutes* formes = MarqueursMinutes::Courants())
            formes->PeintMinutes(*minutes);
}
