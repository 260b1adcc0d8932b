#include "zozivezo/acquisition/services_image.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "libs/codec/photo_jpeg.h"
#include "zozivezo/acquisition/reduit_photo.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/verrou_camera.h"

namespace {

constexpr uint8_t Marque = 0xFF;
constexpr uint8_t DebutJpeg = 0xD8;
constexpr uint8_t FinJpeg = 0xD9;
// An end marker closes a picture only this far after its start (shorter ones are data).
constexpr int DistanceMinFin = 200;

// Position of the pair (Marque, second) at or after depuis; -1 when none.
int ChercheMarque(const uint8_t* d, int n, int depuis, uint8_t second)
{
    for (int i = std::max(depuis, 0); i + 1 < n; ++i) {
        if (d[i] == Marque && d[i + 1] == second)
            return i;
    }
    return -1;
}

struct FermeFichier {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Writes bytes to the snapshot file: a new picture replaces the file, the rest of a picture
// is appended. False only when the file cannot be opened.
bool EcritPhoto(const std::string& fichier, bool suite, const uint8_t* d, int n)
{
    std::unique_ptr<std::FILE, FermeFichier> f(std::fopen(fichier.c_str(), suite ? "ab" : "wb"));
    if (!f)
        return false;
    std::fwrite(d, 1, static_cast<std::size_t>(n), f.get());
    return true;
}

// Rotates the picture [debut, fin) of TamponRotation and hands it to TamponEntree.
void TransmetImageTournee(TH_RecupVideo& o, const uint8_t* image, int longueur)
{
    int longueurTournee = 0;
    const int capacite = std::min<int32_t>(o.CapaciteTampon, o.ImageTournee.Taille());
    if (TournePhoto(true, image, longueur, o.ImageTournee.Donnees(), &longueurTournee, capacite) != 0)
        return;
    o.LongueurImageTournee = longueurTournee;
    VerrouCamera verrou(o.IndexCamera);
    ++o.NombreImages;
    o.TamponEntree.Ajoute(o.LongueurEntree, o.ImageTournee.Donnees(), longueurTournee, o.CapaciteTampon);
}

} // namespace

void TourneImages(TH_RecupVideo& o, const uint8_t* donnees, int longueur)
{
    if (!o.TamponRotation.Ajoute(o.LongueurRotation, donnees, longueur, o.CapaciteTampon)) {
        // A picture that cannot be completed in the buffer is dropped with the chunk.
        o.LongueurRotation = 0;
        return;
    }
    uint8_t* t = o.TamponRotation.Donnees();
    const int n = o.LongueurRotation;
    int position = 0;
    int reste;
    for (;;) {
        const int debut = ChercheMarque(t, n, position, DebutJpeg);
        if (debut < 0) {
            // Nothing begins: keep only a last byte that may open a start marker.
            reste = n > position && t[n - 1] == Marque ? n - 1 : n;
            break;
        }
        const int fin = ChercheMarque(t, n, debut + DistanceMinFin, FinJpeg);
        if (fin < 0) {
            reste = debut; // the picture goes on in the next chunk
            break;
        }
        TransmetImageTournee(o, t + debut, fin + 2 - debut);
        position = fin + 2;
    }
    std::memmove(t, t + reste, static_cast<std::size_t>(n - reste));
    o.LongueurRotation = n - reste;
}

void ServicePhoto(TH_RecupVideo& o, const uint8_t* donnees, int longueur)
{
    bool enCours;
    std::string fichier;
    int32_t reduction;
    {
        VerrouCamera verrou(o.IndexCamera);
        if (!o.DemandePhoto)
            return;
        enCours = o.PhotoEnCours != 0;
        fichier = o.FichierPhoto.str();
        reduction = o.ReductionPhoto;
    }
    const int debut = enCours ? 0 : ChercheMarque(donnees, longueur, 0, DebutJpeg);
    if (debut < 0)
        return;
    const int marqueFin = ChercheMarque(donnees, longueur, enCours ? 0 : debut + 2, FinJpeg);
    const int fin = marqueFin < 0 ? longueur : marqueFin + 2;
    if (!EcritPhoto(fichier, enCours, donnees + debut, fin - debut))
        return; // the request stays for the next chunk
    if (marqueFin < 0) {
        VerrouCamera verrou(o.IndexCamera);
        o.PhotoEnCours = 1;
        return;
    }
    if (reduction > 1)
        ReduitPhoto(fichier, reduction);
    VerrouCamera verrou(o.IndexCamera);
    o.PhotoEnCours = 0;
    o.DemandePhoto = 0;
}
