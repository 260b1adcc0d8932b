#pragma once
// The cut of one JPEG picture out of a live MJPEG work buffer: every FF D8 FF is a picture
// start; the first starts are skipped as asked; the picture is the last start before the first
// FF D9 that follows the start taken, and ends after that FF D9.
#include <cstdint>

struct ImageJpegCoupee {
    enum class Etat { Aucune, Attente, Trouvee };
    Etat Resultat = Etat::Aucune; // Aucune: no start; Attente: a start waits for its end
    int32_t Debut = 0;
    int32_t Fin = 0;     // just after FF D9: the bytes consumed
    int32_t Departs = 0; // starts seen up to Fin
};

// With fewer starts than sauts + 1 the last one is taken.
ImageJpegCoupee CoupeImageJpeg(const uint8_t* octets, int32_t longueur, int32_t sauts);
