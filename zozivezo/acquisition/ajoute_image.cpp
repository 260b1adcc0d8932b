#include "zozivezo/acquisition/ajoute_image.h"

#include <cstring>

#include "zozivezo/acquisition/services_image.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/verrou_camera.h"

namespace {

constexpr int SautApresImage = 5;
constexpr int SautApresSps = 101;
constexpr int SautApresJpeg = 3;
constexpr uint8_t TypeNalSps = 7;

// Counts the positions where motif starts in d[0, n), scanning on by saut(position) after
// each match and by one byte otherwise. Candidates are found with memchr on the first byte.
template <std::size_t N, typename Saut>
int CompteMotifs(const uint8_t* d, int n, const uint8_t (&motif)[N], Saut saut)
{
    int images = 0;
    const int derniere = n - static_cast<int>(N); // last position where the motif fits
    for (int i = 0; i <= derniere;) {
        const void* trouve = std::memchr(d + i, motif[0], static_cast<std::size_t>(derniere - i + 1));
        if (!trouve)
            break;
        i = static_cast<int>(static_cast<const uint8_t*>(trouve) - d);
        if (std::memcmp(d + i, motif, N) == 0) {
            ++images;
            i += saut(i);
        } else {
            ++i;
        }
    }
    return images;
}

constexpr uint8_t CodeVop[] = {0, 0, 1, 0xB6};
constexpr uint8_t CodeNal[] = {0, 0, 1};
constexpr uint8_t CodeJpeg[] = {0xFF, 0xD8};

} // namespace

int CompteImages(int32_t famille, const uint8_t* donnees, int longueur)
{
    switch (famille) {
    case FamilleMpeg4:
        return CompteMotifs(donnees, longueur, CodeVop, [](int) { return SautApresImage; });
    case FamilleH264:
        // Every NAL unit counts; a sequence parameter set skips what follows it (its picture
        // parameter set and the start of the slice) so that one picture counts once.
        return CompteMotifs(donnees, longueur, CodeNal, [&](int i) {
            const bool sps = i + 3 < longueur && (donnees[i + 3] & 0x0F) == TypeNalSps;
            return sps ? SautApresSps : SautApresImage;
        });
    case FamilleMjpeg:
        return CompteMotifs(donnees, longueur, CodeJpeg, [](int) { return SautApresJpeg; });
    default:
        return 0;
    }
}

void AjouteImage(TH_RecupVideo* objet, const unsigned char* donnees, int longueur)
{
    if (!objet || !donnees || longueur <= 0)
        return;
    TH_RecupVideo& o = *objet;
    o.AucuneImage = o.NombreImages == 0 ? 1 : 0;
    const int32_t famille = o.FamilleFlux;
    if (famille == FamilleMjpeg && o.RotationActive && o.TamponRotation.Existe() && o.ImageTournee.Existe()) {
        TourneImages(o, donnees, longueur);
        return;
    }
    const int images = CompteImages(famille, donnees, longueur);
    if (famille == FamilleMjpeg && o.DemandePhoto)
        ServicePhoto(o, donnees, longueur);
    VerrouCamera verrou(o.IndexCamera);
    o.NombreImages += images;
    o.TamponEntree.Ajoute(o.LongueurEntree, donnees, longueur, o.CapaciteTampon);
}

bool CameraInutile(const TH_RecupVideo* objet)
{
    const TH_RecupVideo& o = *objet;
    if (!o.AcquisitionActive)
        return true;
    if (o.EnDefaut || o.DemandePhoto || (o.ForceConnexion && o.FamilleFlux == FamilleH264))
        return false;
    for (const auto& libre : o.MoniteurLibre) {
        if (libre == 0)
            return false;
    }
    for (const auto* besoin : {&o.DemandeConnexion, &o.BesoinFluxA, &o.BesoinFluxB, &o.DetectionMouvement,
                               &o.DetectionObjets, &o.AnalyseCirculation, &o.BesoinFluxC, &o.BesoinFluxD,
                               &o.BesoinFluxE}) {
        if (*besoin != 0)
            return false;
    }
    return true;
}
