#pragma once
// The hour bar of the playback day and the minute markers of the hour cursor.

// Colours the hour bar of the playback date; with premiere, selects the first hour that has
// recordings and returns it, -1 when none. The day's minute lists are not fetched from the
// recorder yet: no hour has recordings.
int AfficheJourneeMagneto(bool premiere);
// Colours the minute markers of `heure` after the minutes that have recordings.
void ColoreMarqueursMinutes(int heure);
