/*
 * Converts between day counts from 30 December 1899 and calendar days, keeping a stored time of
 * day when its day is unchanged.
 */
#include "zozivezo/pages/storage/dates_fermeture.h"

#include <cmath>

namespace {

const qint64 JourZeroOle = QDate(1899, 12, 30).toJulianDay();
const qint64 DernierJour = QDate(9999, 12, 31).toJulianDay();

} // namespace

QDate JourDeDateOle(double date)
{
    if (!std::isfinite(date))
        return {};
    // Days before the zero count down, their fraction still adding time: the day is the
    // integer part toward zero.
    const double jours = std::trunc(date);
    const double julien = double(JourZeroOle) + jours;
    // Tested as a double, before the cast, which a huge value would overflow.
    if (julien < 1 || julien > double(DernierJour))
        return {};
    return QDate::fromJulianDay(qint64(julien));
}

double DateOleDuJour(const QDate& jour) { return double(jour.toJulianDay() - JourZeroOle); }

std::pair<QDate, QDate> JoursAffiches(double debut, double fin, const QDate& aujourdhui)
{
    const QDate jourDebut = JourDeDateOle(debut);
    const QDate jourFin = JourDeDateOle(fin);
    // One unusable end is enough to show today for both.
    if (debut > 0 && fin > 0 && jourDebut.isValid() && jourFin.isValid())
        return {jourDebut, jourFin};
    return {aujourdhui, aujourdhui};
}

double DateDuSelecteur(const QDate& jour, double stocke)
{
    // With 45000.75 stored, 15 March 2023 gives 45000.75 back, while 16 March gives 45001.
    return JourDeDateOle(stocke) == jour ? stocke : DateOleDuJour(jour);
}

DatesFermeture DatesAEcrire(const QDate& debut, const QDate& fin, const DatesFermeture& stockees)
{
    return {DateDuSelecteur(debut, stockees.debut), DateDuSelecteur(fin, stockees.fin)};
}
