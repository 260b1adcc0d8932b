/*
 * Turns the pictures played back in pane 0 into motion results. ApresImage decides from the pane,
 * the mode and the elapsed time whether a picture is sampled, Prepare rewrites it as a BMP in
 * prepare_, and Analyse runs the detector on it and stores the blobs in TableVoies[0]. Analyse
 * depends on the size and bytes Prepare has just left in the members, so it runs only after
 * Prepare answers true.
 */
#include "viewer/recordings/echantillon_analyse.h"

#include <algorithm>
#include <cstring>

#include "libs/codec/entete_bmp.h"
#include "libs/codec/lecture_bmp.h"
#include "libs/motion/canal_detection.h"
#include "viewer/panes/analyse_magneto.h"
#include "viewer/panes/horloge_marques.h"
#include "viewer/panes/table_voies.h"
#include "viewer/recordings/regles_analyse.h"
#include "viewer/base/sections_critiques.h"

EchantillonAnalyse::EchantillonAnalyse(zr8::Clock& horloge) : horloge_(horloge) {}

EchantillonAnalyse::~EchantillonAnalyse() = default;

void EchantillonAnalyse::ApresImage(int voie, bool imageUnique, bool modeDirectX, const ImageDecodee& image)
{
    const bool applique = voie == 0 && !modeDirectX && !imageUnique && EtatAnalyse().Echantillonne();
    if (!applique) {
        // Panes other than 0 also come through here, so each picture of theirs sets their own
        // count to 0 under their own lock.
        GardeSectionUnitaire garde(voie);
        TableVoies[static_cast<std::size_t>(voie)].NombreBlobsAnalyse = 0;
        return;
    }
    const int64_t maintenant = horloge_.nowMs();
    // A picture exactly 500 ms after the last sample is still skipped, one at 501 ms is taken. A
    // clock reading earlier than dernier_ lets the picture through, so a backward step cannot
    // block sampling.
    if (!premier_ && maintenant - dernier_ <= IntervalleMs && maintenant >= dernier_)
        return;
    // A picture that cannot be prepared leaves dernier_ alone, so the next one is tried without
    // waiting out the interval.
    if (!Prepare(image))
        return;
    premier_ = false;
    dernier_ = maintenant;
    Analyse();
}

// The 24-bit bottom-up BMP of the picture, full size, in prepare_.
bool EchantillonAnalyse::Prepare(const ImageDecodee& image)
{
    if (image.rvb != nullptr) {
        const ImageRvb& r = *image.rvb;
        if (r.largeur <= 0 || r.hauteur <= 0 || r.pixels.size() < std::size_t(r.largeur) * r.hauteur * 3)
            return false;
        hauteur_ = r.hauteur;
        largeur_ = r.largeur;
        const std::size_t ligne = std::size_t(largeur_) * 3;
        prepare_.resize(TailleEnteteBmp + ligne * hauteur_);
        for (int y = 0; y < hauteur_; ++y) {
            const uint8_t* s = r.pixels.data() + ligne * y;
            // Source rows run top-down and the BMP bottom-up: with a height of 3, source row 0
            // lands in row 2. The loop below also swaps red and blue.
            uint8_t* d = prepare_.data() + TailleEnteteBmp + ligne * (hauteur_ - 1 - y);
            for (std::size_t x = 0; x < ligne; x += 3) {
                d[x] = s[x + 2];
                d[x + 1] = s[x + 1];
                d[x + 2] = s[x];
            }
        }
    } else {
        const auto bmp = image.bmp ? LitBmp24(image.bmp, image.taille) : std::nullopt;
        if (!bmp || bmp->largeur <= 0 || bmp->hauteur <= 0)
            return false;
        hauteur_ = bmp->hauteur;
        largeur_ = bmp->largeur;
        const std::size_t octets = std::size_t(largeur_) * hauteur_ * 3;
        prepare_.resize(TailleEnteteBmp + octets);
        std::memcpy(prepare_.data() + TailleEnteteBmp, bmp->pixels, octets);
    }
    EcritEnteteBmp(prepare_.data(), hauteur_, largeur_);
    return true;
}

void EchantillonAnalyse::Analyse()
{
    ++echantillons_;
    EtatAnalyseMagneto& etat = EtatAnalyse();
    // A channel of its own, made again for a new size (its first picture gives no blob).
    if (!canal_ || canal_->LongueurImage() != static_cast<int64_t>(prepare_.size()))
        canal_ = std::make_unique<zr8::motion::CanalDetection>(hauteur_, largeur_);
    // The detector's scale runs the other way: a setting of 100 gives 1, a setting of 1 gives 100,
    // and the clamp keeps out-of-range settings inside 1 to 100.
    const int32_t sensibilite = 101 - std::clamp(etat.SensibiliteAnalyse.load(), 1, 100);
    const int32_t seuil = std::clamp(etat.SeuilAnalyse.load(), 1, 250);
    const zr8::motion::Detection d = canal_->Analyse(prepare_.data() + TailleEnteteBmp, sensibilite, false, seuil);
    int32_t x[MaxPointsVoie] = {}, y[MaxPointsVoie] = {};
    int nombre = std::min(d.nombre, MaxPointsVoie);
    for (int i = 0; i < nombre; ++i) {
        x[i] = d.blobs[static_cast<std::size_t>(i)].x;
        y[i] = d.blobs[static_cast<std::size_t>(i)].y;
    }
    if (etat.ZoneAnalyseDefinie.load() != 0)
        nombre = GardeDansZone(nombre, x, y, etat.ZoneAnalyse());
    const int32_t seconde = SecondesMarques(horloge_);
    // Taken only after the detector has run, so the pane lock is held just for the copy.
    GardeSectionUnitaire garde(0);
    FicheVoie& f = TableVoies[0];
    f.HauteurAnalyse = hauteur_;
    f.LargeurAnalyse = largeur_;
    f.NombreBlobsAnalyse = nombre;
    std::copy(x, x + MaxPointsVoie, f.BlobAnalyseX);
    std::copy(y, y + MaxPointsVoie, f.BlobAnalyseY);
    // The published count changes only while the flag is 0; once the flag is 1, later samples
    // leave that count as it is until the flag is cleared.
    if (f.NouvelleDetectionAnalyse == 0) {
        f.NombreBlobsPublie = nombre;
        f.NouvelleDetectionAnalyse = 1;
    }
    if (nombre > 0)
        f.HeureMouvement = seconde;
}
