/*
 * Decides from day and month alone, without a year, which is why 29 February passes, and formats
 * the line shown for a refused date.
 */
#include "zozivezo/pages/holidays/regles_feries.h"

bool DateFerieIncorrecte(int jour, int mois)
{
    if (mois == 2 && jour > 29)
        return true;
    const bool moisDeTrente = mois == 2 || mois == 4 || mois == 6 || mois == 9 || mois == 11;
    return moisDeTrente && jour > 30;
}

std::string LigneDateIncorrecte(int jour, const std::string& nomMois)
{
    return std::to_string(jour) + " " + nomMois + ": date incorrecte\r\n";
}
