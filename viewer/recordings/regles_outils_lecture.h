#pragma once
// Small rules of the playback tools of the main window, without widgets: the moment "Accès
// magnéto" plays, the mosaic the calendar's choice takes and the name a photo is saved under.
#include <string>

// The moment one minute before hh:mm of the PC clock, at the start of its minute. In the first
// minute of the day it is 23:59 of the day before (00:59 of the same day is not recorded yet).
struct MomentAcces {
    bool Veille = false;
    int Heure = 0, Minute = 0;
};
MomentAcces MomentAccesMagneto(int heure, int minute);

// The mosaic code for `n` cameras chosen in the calendar (n >= 1).
int MosaiqueCalendrier(int n);

// A photo target ending in ".jpg" (either case) of at least five characters keeps its name;
// any other gets ".jpg" appended.
std::string NomPhotoJpeg(const std::string& cible);
