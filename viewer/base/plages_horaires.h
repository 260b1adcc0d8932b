#pragma once
// The weekly access schedule of a user and the public holidays: the day row of a date (Sunday
// and holidays share row 6), the quarter hour, the annual closure and "feries_v1.dat".
#include <cstdint>
#include <filesystem>

#include "libs/store/enregistrements/parametres_enregistreur.h"
#include "libs/store/enregistrements/parametres_utilisateur.h"

inline constexpr int JoursPlanning = 7, QuartsParJour = 96;

// A local date and time, as the schedule reads it.
struct MomentLocal {
    int Annee = 1970, Mois = 1, Jour = 1; // month 1..12, day of the month 1..31
    int JourSemaine = 4;                  // 0 Sunday .. 6 Saturday
    int Heure = 0, Minute = 0, Seconde = 0;
};

// The local time of `secondes` since 1970.
MomentLocal MomentLocalDe(int64_t secondes);
// Days since 30 December 1899, the fraction being the time of day.
double DateOle(const MomentLocal& m);

// True inside the recorder's annual closure (bounds included) or on a day of `feries` (a missing
// file: no holiday).
bool EstFerie(const ParametresEnregistreur& enregistreur, const std::filesystem::path& feries, const MomentLocal& m);
// The schedule cell of the moment: row 6 on Sundays and holidays, else Monday 0 .. Saturday 5;
// column hour x 4 + minute / 15.
bool DansPlanning(const ParametresUtilisateur& fiche, bool ferie, const MomentLocal& m);
