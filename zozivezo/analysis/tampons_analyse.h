#pragma once
// The analysis loop's work on the analysis buffer it shares with the fan-out (every change under
// the camera lock, never across a decoder call) and its bounded picture copies.
#include <atomic>
#include <cstdint>

#include "zozivezo/acquisition/tampon_octets.h"

class TH_analyse;

// Takes the start and length of the acquisition object's analysis buffer into DonneesEntree and
// TailleEntree (length 0 without an object or a buffer). Those bytes are held until LacheEntree:
// an emptying asked by another thread meanwhile waits, so nothing is written over them.
void PrendEntree(TH_analyse& o);

// Lets the input go: an emptying asked while it was held drops the bytes it found then.
void LacheEntree(TH_analyse& o);

// The input of one turn: taken at construction, let go at destruction.
class EntreeTenue {
public:
    explicit EntreeTenue(TH_analyse& o) : o_(o) { PrendEntree(o); }
    ~EntreeTenue() { LacheEntree(o_); }
    EntreeTenue(const EntreeTenue&) = delete;
    EntreeTenue& operator=(const EntreeTenue&) = delete;

private:
    TH_analyse& o_;
};

// Drops the first n bytes of the analysis buffer (the rest moves to its start; n at or past
// its length empties it), then takes (and holds) the input afresh.
void RetireDebut(TH_analyse& o, int32_t n);

// Empties the analysis buffer; the input of the turn becomes empty.
void VideTamponAnalyse(TH_analyse& o);

// After a decode that used n bytes: a motion-JPEG buffer is emptied whole, another loses the
// bytes used.
void ConsommeEntree(TH_analyse& o, int32_t n, bool motionJpeg);

// Copies n bytes into the picture buffer and sets its length; refused (false, nothing copied)
// when the buffer is shorter than n or n is negative.
bool CopieImage(TamponOctets& cible, std::atomic<int32_t>& longueur, const uint8_t* source, int32_t n);
