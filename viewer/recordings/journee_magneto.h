#pragma once
// The hour bar of the playback day and the minute markers of the hour cursor.

// In playback mode selects an hour of the position's date, playback stopped first: with
// premiere the first hour that a camera shown in a pane has recorded (asked of each camera's
// recorder, or read from the files in local mode), reset to hh:00:00, and returns it (0 when no
// hour has recordings); without, keeps the current hour and returns 0. Nothing in live mode (0).
// The bar itself is not painted yet.
int AfficheJourneeMagneto(bool premiere);
// Colours the minute markers of `heure` after the minutes that have recordings.
void ColoreMarqueursMinutes(int heure);
