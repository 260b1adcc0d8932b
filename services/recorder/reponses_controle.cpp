/*
 * Answers control queries from the files under the recorder's drives. RepondControle sends the
 * three recap queries to functions that look a camera up by its label and gather side files; the
 * others name a storage root, which must belong to a served camera before reponseJour reads the
 * day. The result is a list of texts to send, and it may be empty. Data that does not exist gives
 * an ordinary empty answer, not an error.
 */
#include "services/recorder/reponses_controle.h"

#include <chrono>

#include "platform/fichier_octets.h"
#include "platform/numbers.h"
#include "platform/texte_formate.h"
#include "services/recorder/fichiers_servis.h"
#include "libs/recordings/fin_transfert.h"
#include "libs/recordings/reponses_locales.h"

namespace fs = std::filesystem;
using G = GenreControle;

namespace {

constexpr std::string_view MarqueurBloc = "##!!##";

// Cameras without storage are left out, so an empty text is never offered as a root to compare
// with.
std::vector<std::string> racines(const std::vector<CameraServie>& cameras)
{
    std::vector<std::string> r;
    for (const CameraServie& c : cameras)
        if (!c.stockage.empty())
            r.push_back(c.stockage);
    return r;
}

// The pointer refers to an element of the caller's vector and is valid only as long as that vector
// is unchanged. The first match wins; null makes the recaps come out empty.
const CameraServie* camera(const std::vector<CameraServie>& cameras, const std::string& nom)
{
    for (const CameraServie& c : cameras)
        if (c.libelle == nom && !c.stockage.empty())
            return &c;
    return nullptr;
}

// One character for each hour or minute, an event taking precedence over a recording: recordings
// yes, yes, no with events no, yes, no give "120".
template <std::size_t N>
std::string rangee(const std::array<bool, N>& enregistrement, const std::array<bool, N>& evenement)
{
    std::string r(N, '0');
    for (std::size_t i = 0; i < N; ++i)
        r[i] = evenement[i] ? '2' : enregistrement[i] ? '1' : '0';
    return r;
}

// The answer of a query on a camera's day (fields: root, date, then the query's own).
std::string reponseJour(const RequeteControle& q, const JourLocal& j)
{
    // Fields 0 and 1, the root and the date, are already in `j`, so the indexes below start at 2.
    auto n = [&](std::size_t i) { return q.Nombre(i); };
    switch (q.genre) {
    case G::AlarmesHeure:
        return std::to_string(AlarmesHeureLocale(j, n(2), n(3)));
    case G::Alarmes24Heures: {
        const Drapeaux24 d = Alarmes24HeuresLocales(j, n(2));
        return rangee(d.enregistrement, d.evenement);
    }
    case G::AlarmesMinutes: {
        const Drapeaux60 d = AlarmesMinutesLocales(j, n(2), n(3));
        return rangee(d.enregistrement, d.evenement);
    }
    case G::AlarmeMinute:
        return std::to_string(AlarmeMinuteLocale(j, n(2), n(3), n(4), n(5) != 0));
    case G::DensiteMinute:
        return std::to_string(DensiteMinuteLocale(j, n(2), n(3)));
    case G::ComptageMinute:
        return std::to_string(ComptageMinuteLocale(j, n(2), n(3)));
    case G::PlaqueMinute:
        return std::to_string(PlaqueMinuteLocale(j, n(2), n(3), q.champs[4]).reponse);
    case G::VisageMinute:
        return std::to_string(VisageMinuteLocale(j, n(2), n(3), q.champs[4]).reponse);
    case G::AlarmesJournee:
        return AlarmesJourneeLocale(j, n(2), q.champs[3]);
    case G::JourneePlaques:
        return JourneePlaquesLocale(j, q.champs[2], q.champs[3]);
    case G::JourneeVisages:
        return JourneeVisagesLocale(j, q.champs[2], q.champs[3]);
    default:
        // The recap queries have been dealt with before this function is called; an empty text
        // here means nothing is sent.
        return {};
    }
}

// These answers are texts of variable length, so "no data" is an empty text for them and not "0".
bool estListe(G genre) { return genre == G::AlarmesJournee || genre == G::JourneePlaques || genre == G::JourneeVisages; }

// The minute's ".crd" lines, then the marker apart.
ReponseControleServie crd(const RequeteControle& q, const CameraServie* c, const fs::path& disques)
{
    ReponseControleServie r;
    // An unknown camera, a missing hour folder and a missing file all end the same way: no lines
    // are added, but the marker still goes out so that the receiver sees the end.
    const auto d = c ? DossierHeure::Ouvre(disques, c->stockage, q.champs[1], q.Nombre(2)) : std::nullopt;
    const auto fichier = d ? d->Minute(q.Nombre(3), ".crd") : std::nullopt;
    const std::string lignes = fichier ? zr8::readFileBytes(*fichier).value_or("") : "";
    if (!lignes.empty())
        r.envois.push_back(lignes);
    r.envois.emplace_back(MarqueurFinTransfert);
    return r;
}

// The records of a ".cai" file whose register number (text characters 0..5) is `caisse`; the
// first record running past the end stops the file.
std::string ticketsCaisse(std::string_view octets, int caisse)
{
    std::string r;
    std::size_t p = 0;
    // A record is 12 characters of header, with the length of its text at 6..11, followed by the
    // text. A length of "000020" makes a record of 32 bytes, whose register number is read at
    // 12..17, and the next record starts 32 bytes further on.
    while (p + 12 < octets.size()) {
        const int32_t l = zr8::atol32(octets.substr(p + 6, 6));
        // Without a usable length only the header is stepped over, which also guarantees that the
        // loop moves forward.
        if (l <= 0) {
            p += 12;
            continue;
        }
        if (p + 12 + static_cast<std::size_t>(l) > octets.size())
            break;
        const std::string_view record = octets.substr(p, 12 + static_cast<std::size_t>(l));
        if (zr8::atol32(record.substr(12, 6)) == caisse)
            r += record;
        p += record.size();
    }
    return r;
}

// Blocks "##!!##" + stamp "dd-mm-yyyy-HH-MM" + bytes of every minute that has one of the side
// files, over the days asked; of a ".cai" only the records of the register asked.
ReponseControleServie recapitulatif(const RequeteControle& q, const CameraServie* c, const fs::path& disques,
                                    std::initializer_list<std::string_view> extensions)
{
    ReponseControleServie r;
    r.ferme = true;
    const int premier = q.Nombre(1);
    // Limits the work one query can ask for: at most JoursMaxRecapitulatif days are read, counting
    // the first. A last day before the first gives no blocks.
    const int dernier = std::min(q.Nombre(2), premier + JoursMaxRecapitulatif - 1);
    std::string blocs;
    // `c` is tested in the loop condition, so an unknown camera skips the whole walk.
    for (int jour = premier; c && jour <= dernier; ++jour) {
        const std::string date = DateDuJour(jour);
        for (int heure = 0; heure < 24; ++heure) {
            const auto d = DossierHeure::Ouvre(disques, c->stockage, date, heure);
            for (int minute = 0; d && minute < 60; ++minute)
                for (std::string_view extension : extensions) {
                    const auto fichier = d->Minute(minute, extension);
                    if (!fichier)
                        continue;
                    std::string octets = zr8::readFileBytes(*fichier).value_or("");
                    // Filtering may leave nothing, yet the block is still written with its stamp,
                    // because the minute does have the file.
                    if (extension == ".cai")
                        octets = ticketsCaisse(octets, q.Nombre(3));
                    // Minute 5 of hour 8 on 2 January 2024 starts with "##!!##02-01-2024-08-05",
                    // directly followed by the file's bytes.
                    blocs += std::string(MarqueurBloc) + zr8::formatText("%s-%02d-%02d", date.c_str(), heure, minute) +
                             octets;
                }
        }
    }
    if (!blocs.empty())
        r.envois.push_back(std::move(blocs));
    return r;
}

// What an empty tree answers.
std::string rien(G genre)
{
    // The rows keep the length that rangee would give, so the reader finds a character for each
    // hour or minute even without data.
    if (genre == G::Alarmes24Heures)
        return std::string(24, '0');
    if (genre == G::AlarmesMinutes)
        return std::string(60, '0');
    return estListe(genre) ? std::string() : "0";
}

} // namespace

std::string DateDuJour(int jour)
{
    using namespace std::chrono;
    // Day 0 is 30-12-1899, so day 2 is 01-01-1900 and day 45292 is 01-01-2024.
    const year_month_day ymd{sys_days{1899y / December / 30} + days{jour}};
    return zr8::formatText("%02u-%02u-%04d", unsigned(ymd.day()), unsigned(ymd.month()), int(ymd.year()));
}

ReponseControleServie RepondControle(const RequeteControle& q, const std::vector<CameraServie>& cameras,
                                     const fs::path& disques)
{
    if (q.genre == G::RecapCrd)
        return crd(q, camera(cameras, q.champs[0]), disques);
    if (q.genre == G::RecapCaisse)
        return recapitulatif(q, camera(cameras, q.champs[0]), disques, {".cai", ".str"});
    if (q.genre == G::RecapControleAcces)
        return recapitulatif(q, camera(cameras, q.champs[0]), disques, {".axc"});
    // Field 0 comes from the request, so it is compared with the served roots before a path is
    // built from it. A root that is not served gets the same answer as an empty tree.
    const bool admise = SousUneRacineServie(q.champs[0], racines(cameras));
    std::string reponse = admise ? reponseJour(q, JourLocal{disques, q.champs[0], q.champs[1]}) : rien(q.genre);
    ReponseControleServie r;
    // An empty list answer adds no send at all, rather than a send of zero bytes.
    if (!reponse.empty())
        r.envois.push_back(std::move(reponse));
    return r;
}
