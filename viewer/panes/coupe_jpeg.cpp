#include "viewer/panes/coupe_jpeg.h"

namespace {

bool Depart(const uint8_t* t, int32_t i) { return t[i] == 0xFF && t[i + 1] == 0xD8 && t[i + 2] == 0xFF; }

// One pass taking the (sauts + 1)-th start; Aucune also when there are not that many starts,
// with Departs then the number of starts seen.
ImageJpegCoupee Passe(const uint8_t* t, int32_t n, int32_t sauts)
{
    ImageJpegCoupee c;
    int32_t departs = 0, dernier = -1;
    for (int32_t i = 0; i + 1 < n; ++i) {
        if (i + 2 < n && Depart(t, i)) {
            ++departs;
            dernier = i;
            i += 2;
            continue;
        }
        if (departs > sauts && t[i] == 0xFF && t[i + 1] == 0xD9) {
            c.Resultat = ImageJpegCoupee::Etat::Trouvee;
            c.Debut = dernier;
            c.Fin = i + 2;
            c.Departs = departs;
            return c;
        }
    }
    c.Departs = departs;
    if (departs > sauts) {
        c.Resultat = ImageJpegCoupee::Etat::Attente;
        c.Debut = dernier;
        c.Departs = 0;
    }
    return c;
}

} // namespace

ImageJpegCoupee CoupeImageJpeg(const uint8_t* octets, int32_t longueur, int32_t sauts)
{
    if (octets == nullptr || longueur < 3)
        return {};
    ImageJpegCoupee c = Passe(octets, longueur, sauts < 0 ? 0 : sauts);
    if (c.Resultat == ImageJpegCoupee::Etat::Aucune && c.Departs > 0)
        c = Passe(octets, longueur, c.Departs - 1);
    return c;
}
