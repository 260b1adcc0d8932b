#pragma once
// The annual closure dates of the recorder record: OLE dates (days since 30 December 1899, the
// fraction being the time of day) shown in day pickers. No widget here.
#include <QDate>
#include <utility>

// The calendar day of an OLE date; an invalid QDate when no calendar day holds it (not a
// number, past 31 December 9999).
QDate JourDeDateOle(double date);
// The OLE date of a day at midnight.
double DateOleDuJour(const QDate& jour);

// The days the two pickers show after a load: the stored ones when both are above 0 (and are
// days of the calendar), otherwise `aujourdhui` in both.
std::pair<QDate, QDate> JoursAffiches(double debut, double fin, const QDate& aujourdhui);

// What a picker showing `jour` stands for against the stored date: the stored value itself
// while it falls on that day (its time of day kept), else that day at midnight.
double DateDuSelecteur(const QDate& jour, double stocke);

struct DatesFermeture {
    double debut = 0;
    double fin = 0;
    bool operator==(const DatesFermeture&) const = default;
};

// The closure dates to store for pickers showing `debut` and `fin`: what each picker stands for
// (DateDuSelecteur), so that a saved page stores the days it showed, today's for dates never set.
DatesFermeture DatesAEcrire(const QDate& debut, const QDate& fin, const DatesFermeture& stockees);
