/*
 * Turns seconds since 1970 into local date fields, then answers from them whether the day is a
 * holiday and whether a user's weekly schedule is open. DansPlanning reads no file: the holiday
 * answer of EstFerie comes in as a parameter.
 */
#include "viewer/base/plages_horaires.h"

#include <ctime>

#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_ferie.h"

namespace {

// Days since 1 January 1970 of a civil date (proleptic Gregorian).
int64_t JoursCivils(int64_t a, int m, int j)
{
    // Years run from March, so the leap day comes last; January and February count with the year
    // before.
    a -= m <= 2;
    const int64_t ere = (a >= 0 ? a : a - 399) / 400;
    const int64_t an = a - ere * 400;
    const int64_t jourAn = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + j - 1;
    const int64_t jourEre = an * 365 + an / 4 - an / 100 + jourAn;
    // 1 January 1970 becomes era 4, year 369, day 306: 584388 + 135080 - 719468 = 0.
    return ere * 146097 + jourEre - 719468;
}

} // namespace

MomentLocal MomentLocalDe(int64_t secondes)
{
    const std::time_t t = static_cast<std::time_t>(secondes);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_wday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

double DateOle(const MomentLocal& m)
{
    const int64_t jours = JoursCivils(m.Annee, m.Mois, m.Jour) - JoursCivils(1899, 12, 30);
    return static_cast<double>(jours) + (m.Heure * 3600 + m.Minute * 60 + m.Seconde) / 86400.0;
}

bool EstFerie(const ParametresEnregistreur& enregistreur, const std::filesystem::path& feries, const MomentLocal& m)
{
    if (enregistreur.FermetureAnnuelle()) {
        const double maintenant = DateOle(m);
        if (maintenant >= enregistreur.DebutFermeture() && maintenant <= enregistreur.FinFermeture())
            return true;
    }
    const auto jours = LitEnregistrements<ParametresFerie>(feries);
    if (!jours)
        return false;
    // The file counts days from 0 but months from 1: day 0 of month 5 is 1 May.
    for (const ParametresFerie& f : *jours)
        if (int64_t{f.JourDuMois()} + 1 == m.Jour && f.Mois() == m.Mois)
            return true;
    return false;
}

bool DansPlanning(const ParametresUtilisateur& fiche, bool ferie, const MomentLocal& m)
{
    const int jour = (ferie || m.JourSemaine == 0) ? 6 : m.JourSemaine - 1;
    // Tuesday 14:35 gives row 1 and quarter 58, so cell 1 x 96 + 58 = 154.
    const int quart = m.Heure * 4 + m.Minute / 15;
    if (jour < 0 || jour >= JoursPlanning || quart < 0 || quart >= QuartsParJour)
        return false;
    return fiche.Planning()[jour * QuartsParJour + quart] != 0;
}
