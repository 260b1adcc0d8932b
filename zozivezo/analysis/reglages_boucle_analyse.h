#pragma once
// Waits and paces of the analysis loop, in milliseconds of the process clock; the defaults are
// the program's values, tests shorten or count them.
#include <cstdint>

struct ReglagesBoucleAnalyse {
    int64_t AttenteDemarrage = 1000;   // before the first turn
    int64_t AttenteTour = 10;          // at the start of every turn
    int32_t ToursActionsAlarme = 11;   // the alarm actions run every this many turns
    int64_t AttenteReinitCodec = 250;  // before a decoder closed on request
    int64_t AttenteApresMjpeg = 1;     // after a motion-JPEG picture decoded
    int64_t DebutH264Ignore = 3000;    // H.264 pictures this soon after the decoder opened are not used
    int32_t EchecsMax = 30;            // more failures in a row than this restart the count
    int64_t IntervalleAvancee = 50;    // between two analysed pictures with counting or doors
    int64_t Intervalle = 250;          // between two analysed pictures otherwise
    int64_t AttenteResetCanal = 100;   // after each detector-channel reset
};
