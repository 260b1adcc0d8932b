#include "zozivezo/acquisition/ajoute_image.h"

#include "zozivezo/acquisition/services_image.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/verrou_camera.h"

namespace {

constexpr int SautApresImage = 5;
constexpr int SautApresSps = 101;
constexpr int SautApresJpeg = 3;
constexpr uint8_t TypeNalSps = 7;

int CompteVop(const uint8_t* d, int n)
{
    int images = 0;
    for (int i = 0; i + 4 <= n;) {
        if (d[i] == 0 && d[i + 1] == 0 && d[i + 2] == 1 && d[i + 3] == 0xB6) {
            ++images;
            i += SautApresImage;
        } else {
            ++i;
        }
    }
    return images;
}

// Every NAL unit counts; a sequence parameter set skips what follows it (its picture
// parameter set and the start of the slice) so that one picture counts once.
int CompteNal(const uint8_t* d, int n)
{
    int images = 0;
    for (int i = 0; i + 3 <= n;) {
        if (d[i] == 0 && d[i + 1] == 0 && d[i + 2] == 1) {
            ++images;
            const bool sps = i + 3 < n && (d[i + 3] & 0x0F) == TypeNalSps;
            i += sps ? SautApresSps : SautApresImage;
        } else {
            ++i;
        }
    }
    return images;
}

int CompteJpeg(const uint8_t* d, int n)
{
    int images = 0;
    for (int i = 0; i + 2 <= n;) {
        if (d[i] == 0xFF && d[i + 1] == 0xD8) {
            ++images;
            i += SautApresJpeg;
        } else {
            ++i;
        }
    }
    return images;
}

} // namespace

int CompteImages(int32_t famille, const uint8_t* donnees, int longueur)
{
    switch (famille) {
    case FamilleMpeg4:
        return CompteVop(donnees, longueur);
    case FamilleH264:
        return CompteNal(donnees, longueur);
    case FamilleMjpeg:
        return CompteJpeg(donnees, longueur);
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
