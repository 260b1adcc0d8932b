/*
 * Pushes one compressed picture at a time to the pane's video panel, without decoding it here.
 * EnvoieImageDX binds the pane, cuts the next picture, copies it to the channel's buffer, pushes
 * it, waits while the load is high and then marks the pane as showing a picture. A failure returns
 * before CleRequise is cleared, so a required key picture stays required. The pane's lock is not
 * held during the push or the wait.
 */
#include "viewer/recordings/canal/envoi_panneau_magneto.h"

#include <cstring>

#include "platform/texte_formate.h"
#include "libs/codec/cherche_paquets.h"
#include "viewer/panes/panneau/sortie_panneau.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/charge/th_cpu_visu.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/base/sections_critiques.h"

namespace {

constexpr int64_t PasAttenteCharge = 10;

bool Attends(const AffichageMagneto& a, int64_t ms)
{
    return !a.Attends || a.Attends(ms);
}

bool LectureActive(int voie)
{
    GardeSectionUnitaire garde(voie);
    return TableVoies[static_cast<std::size_t>(voie)].LectureActive != 0;
}

// Waits in 10 ms steps while the processor is loaded; ends when the pane stops playing, a stop
// byte is set or the channel's next picture is due, so that a lasting load slows nothing: the
// wait takes the time the channel would have paced anyway.
void AttendCharge(const AffichageMagneto& a)
{
    while (ChargeExcessive(ChargeProcessus.load(), ChargeSysteme.load(), NombreVoiesMosaique.load())) {
        // With the next picture due at 1000, a clock at 990 still allows a step of 10; at 991 the
        // wait ends.
        if (a.Maintenant && a.Maintenant() + PasAttenteCharge > a.EcheanceSuivante)
            return;
        if (!LectureActive(a.Voie) || !Attends(a, PasAttenteCharge))
            return;
    }
}

bool Lie(AffichageMagneto& a)
{
    // LieAffichage must run before the panel tests, since it is what sets PanneauCible.
    return a.Fenetres != nullptr && LieAffichage(a, *a.Fenetres) == 0 && a.PanneauCible != nullptr
        && a.PanneauCible->SurPanneau() && a.TamponDX != nullptr;
}

} // namespace

ImageDX ChercheImageDX(const uint8_t* d, int32_t n, int genre, double vitesse, bool cleRequise)
{
    const bool rapide = vitesse >= 2;
    ImageDX i;
    if (genre == ImageDXMpeg4) {
        i.debut = CherchePaquetMP4(d, n, rapide || cleRequise, &i.fin);
    } else if (genre == ImageDXH264) {
        bool suivanteCle = false;
        i.debut = CherchePaquetH264(d, n, rapide, &i.fin, &suivanteCle);
    } else {
        i.debut = CherchePaquetMJPEG(d, n, &i.fin);
    }
    return i;
}

bool ChargeExcessive(double chargeProcessus, double chargeSysteme, int32_t voiesMosaique)
{
    // The limits themselves still pass: a process load of 60 is too much with four panes but not
    // with one, and exactly 50 or 80 is accepted.
    return chargeProcessus > (voiesMosaique > 1 ? 50.0 : 80.0) || chargeSysteme > 90.0;
}

int EnvoieImageDX(AffichageMagneto& a, const uint8_t* donnees, int32_t longueur, int32_t* consomme, int genre)
{
    *consomme = 0;
    if (!Lie(a))
        return -1;
    const ImageDX image = ChercheImageDX(donnees, longueur, genre, a.Vitesse, a.CleRequise);
    if (image.debut < 0)
        return -1;
    // Both ends are offsets in donnees: debut 120 and fin 5120 give 5000 bytes to copy, while
    // consomme becomes 5120, so the bytes before the picture are passed as well.
    const int32_t taille = image.fin - image.debut;
    // Tested before the memcpy, which would otherwise write past the buffer; a picture of exactly
    // 1,048,576 bytes fits.
    if (taille > TailleTamponDX) {
        if (a.Trace)
            a.Trace(zr8::formatText("Image trop grande pour le panneau : %d", taille));
        return -1;
    }
    a.CleRequise = false;
    std::optional<CadreZoom> zoom;
    {
        GardeSectionUnitaire garde(a.Voie);
        // Copied out under the lock and applied after it, so the panel is not called with the pane
        // locked.
        zoom = ZoomAAppliquer(TableVoies[static_cast<std::size_t>(a.Voie)], ZoomParNiveau::Eteint);
    }
    if (zoom)
        a.PanneauCible->Zoom(zoom->gauche, zoom->haut, zoom->largeur, zoom->hauteur);
    std::memcpy(a.TamponDX, donnees + image.debut, static_cast<std::size_t>(taille));
    a.PanneauCible->Pousse(a.TamponDX, taille, a.Source);
    AttendCharge(a);
    *consomme = image.fin;
    {
        GardeSectionUnitaire garde(a.Voie);
        TableVoies[static_cast<std::size_t>(a.Voie)].ImageAffichee = 1;
    }
    return 0;
}
