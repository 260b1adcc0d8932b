/*
 * Takes one picture per call out of the object's input buffer, for three stream families. For
 * MPEG-4 and H.264 a Prepare function must first return true: it opens the decoder at a point
 * where decoding can begin, and later calls find it open. DecodeurInitialise and FamilleDecodeur
 * carry that state until FermeDecodeur clears it. Motion-JPEG opens no decoder here.
 */
#include "zozivezo/analysis/decodage_flux.h"

#include <algorithm>

#include "libs/codec/taille_image.h"
#include "libs/codec/zel_h264.h"
#include "libs/codec/zel_mp4.h"
#include "platform/clock.h"
#include "zozivezo/acquisition/attente_thread.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/analysis/decode_mjpeg.h"
#include "zozivezo/analysis/tampons_analyse.h"
#include "zozivezo/analysis/th_analyse.h"

namespace {

constexpr int32_t FinRechercheMpeg4 = 5;
constexpr int32_t SautImageReference = 20;
constexpr int32_t MinimumMjpeg = 20000;

void ouvre(TH_analyse& o, int32_t famille)
{
    if (famille == FamilleMpeg4)
        ZELMP4_DEC_Init(o.IndexDecodeur);
    else
        ZELH264_InitDecodeur(o.IndexDecodeur);
    o.FamilleDecodeur = famille;
    o.DecodeurInitialise = 1;
}

// An exception loses whatever the decode had filled in, so the caller sees Resultat -1 and 0 bytes
// used; changes already made to the object remain.
template <typename Decodeur>
Decodage sansException(Decodeur decode)
{
    try {
        return decode();
    } catch (...) {
        return Decodage{};
    }
}

} // namespace

int32_t ChercheDebutMpeg4(const uint8_t* d, int32_t longueur)
{
    // The bound keeps d[i + 4] inside the data, and a buffer of 5 bytes or fewer is not searched
    // at all.
    for (int32_t i = 0; i < longueur - FinRechercheMpeg4; ++i) {
        if (d[i] != 0 || d[i + 1] != 0 || d[i + 2] != 1)
            continue;
        const uint8_t x = d[i + 3];
        if (x == 0xB0 || x == 0x00 || (x == 0xB6 && (d[i + 4] & 0xC0) == 0))
            return i;
    }
    return -1;
}

bool PrepareEntreeMpeg4(TH_analyse& o)
{
    if (o.TailleEntree <= 0)
        return false;
    if (o.DecodeurInitialise)
        return true;
    const int32_t debut = ChercheDebutMpeg4(o.DonneesEntree, o.TailleEntree);
    if (debut < 0)
        return false;
    RetireDebut(o, debut);
    ouvre(o, FamilleMpeg4);
    return true;
}

bool PrepareEntreeH264(TH_analyse& o, int64_t& ouvertureMs)
{
    if (o.TailleEntree <= 0)
        return false;
    if (o.DecodeurInitialise)
        return true;
    int32_t passees = 0;
    const int32_t debut = ZELH264_ChercheImageRef(o.DonneesEntree, o.TailleEntree, &passees, ImageCherchee::Reference);
    if (debut < 0)
        return false;
    // Written only when the decoder is opened on this turn; on the other paths the caller's value
    // is left alone.
    ouvertureMs = zr8::clock().nowMs();
    RetireDebut(o, debut);
    ouvre(o, FamilleH264);
    return true;
}

Decodage DecodeMpeg4(TH_analyse& o)
{
    return sansException([&o] {
        Decodage d;
        int32_t taille = 0;
        uint8_t cle = 0;
        d.Resultat = ZELMP4_DEC_GetFrame(o.IndexDecodeur, o.DonneesEntree, o.TailleEntree, o.ImageDecodee.Donnees(),
                                         &taille, 0, &d.Utilises, &cle, &d.Largeur, &d.Hauteur);
        o.TailleImageDecodee = taille;
        return d;
    });
}

Decodage DecodeH264(TH_analyse& o)
{
    return sansException([&o] {
        Decodage d;
        int32_t passees = 0;
        const int32_t reference =
            ZELH264_ChercheImageRef(o.DonneesEntree, o.TailleEntree, &passees, ImageCherchee::Reference);
        // The search for the following picture starts 20 bytes on, so that it does not find the
        // reference picture itself. With the reference at 100, more than 120 bytes are needed and
        // the search begins at 120.
        if (reference < 0 || o.TailleEntree <= reference + SautImageReference)
            return d;
        const int32_t suite = reference + SautImageReference;
        // Without a following picture the reference may still be arriving: the input is left
        // untouched and the turn gives a failure with 0 bytes used.
        if (ZELH264_ChercheImage(o.DonneesEntree + suite, o.TailleEntree - suite) < 0)
            return d;
        RetireDebut(o, reference);
        if (o.TailleEntree <= 0)
            return d;
        int32_t taille = 0;
        // The height comes before the width in this call, the reverse of the MPEG-4 one.
        d.Resultat = ZELH264_DecodePaquet(o.IndexDecodeur, o.DonneesEntree, std::min(o.TailleEntree, OctetsEntreeMax),
                                          o.ImageDecodee.Donnees(), &taille, &d.Utilises, 0, &d.Hauteur, &d.Largeur);
        o.TailleImageDecodee = taille;
        return d;
    });
}

Decodage DecodeMjpeg(TH_analyse& o)
{
    if (o.TailleEntree <= MinimumMjpeg)
        return Decodage{};
    return sansException([&o] {
        Decodage d;
        int32_t taille = 0;
        d.Resultat = DecodeImageMjpeg(o, o.DonneesEntree, o.TailleEntree, o.ImageDecodee.Donnees(), &taille,
                                      &d.Utilises, &d.Largeur, &d.Hauteur);
        o.TailleImageDecodee = taille;
        if (d.Resultat == 0) {
            // The exchange clears the request as it reads it, so one reset refuses one picture.
            // The wait below follows a refused picture too.
            if (o.IgnoreImageSuivante.exchange(0) != 0)
                d.Resultat = -1;
            DortSaufArret(o, o.Reglages.AttenteApresMjpeg);
        }
        return d;
    });
}

void FermeDecodeur(TH_analyse& o)
{
    // The exchange lets one caller through per opening, so a second call does not close the
    // decoder again.
    if (!o.DecodeurInitialise.exchange(0))
        return;
    if (o.FamilleDecodeur == FamilleMpeg4)
        ZEVED4_ADE_Reziriv(o.IndexDecodeur);
    else if (o.FamilleDecodeur == FamilleH264)
        ZELH264_FermeDecodeur(o.IndexDecodeur);
    o.FamilleDecodeur = -1;
}
