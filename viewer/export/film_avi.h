#pragma once
// The AVI film of the film export dialog: the chosen camera's pictures from the key picture at or
// before the start (in the minute before when need be) to the end, MPEG-4 and H.264 pictures
// copied as they are, MJPEG pictures re-encoded as MPEG-4, with the minutes' sound when asked, at
// the rate that makes the film last as long as the recording, and a one-cue subtitle file beside
// it.
#include <cstdint>
#include <string>

#include "viewer/export/film_lecteur.h"

// 0 done; -10 stopped (stop button, limit of bytes, a write failure: the film holds what was
// written); -1 no camera, a codec other than 0, 1, 2 or no rate left after the pictures passed
// over; -2 no duration; -3, -5 a codec other than 0, 1, 2; -4 no picture; -6 the film could
// not be created.
int ExportFilmAvi(const DemandeFilm& demande, const ContexteExport& contexte);

// The MPEG-4 encoder's bit rate and distance between key pictures at a Compression position.
struct ReglageEncodeur {
    int32_t Debit = 0;
    int32_t Cadence = 0;
};
ReglageEncodeur ReglageCompression(int position);

// The rate in pictures per 1,000 seconds and the film's duration once the pictures passed over
// before the first key picture are taken out; rate 0 when none can be had.
struct CadenceFilm {
    int64_t Cadence = 0;
    int64_t Duree = 0;
    int64_t CadenceAvecPassees = 0; // before they were taken out
};
CadenceFilm CalculeCadence(int64_t images, int64_t passees, int64_t duree);

// The subtitle cue of a film, in UTF-8: from 0 to its duration, naming its start.
std::string SousTitreFilm(int64_t dureeMs, const PeriodeFilm& periode);
