/*
 * Takes one JPEG picture from the playback buffer, decodes it, reduced where the pane allows it,
 * and hands it to the search dialog or the pane's display slot. ExtraitImageMJPEG binds the pane
 * before it calls AfficheImageGDI, which relies on the target that LieAffichage has just set. The
 * pane record is read and written in short locked steps, so it can change between two of them.
 * CompteurMJPEG carries the skipping of fast playback from one call to the next.
 */
#include "viewer/recordings/canal/image_jpeg_magneto.h"

#include "libs/codec/cherche_paquets.h"
#include "libs/recordings/fichier_minute.h"
#include "viewer/panes/afficheur_voies.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/image_voie.h"
#include "viewer/panes/regles_mjpeg.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/recordings/canal/remise_image_magneto.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"

namespace {


// What the picture step reads of the pane record, in one copy.
struct VoieJpeg {
    int32_t codec = 0;
    int32_t emplacement = -1;
    int32_t hauteur = 0, largeur = 0;
};

VoieJpeg LitVoie(int voie)
{
    // One lock covers the four fields, so the height and width come from the same moment.
    GardeSectionUnitaire garde(voie);
    const FicheVoie& f = TableVoies[static_cast<std::size_t>(voie)];
    return {f.CodecEnregistre, f.EmplacementAffichage, f.HauteurImage, f.LargeurImage};
}

bool Saute(const AffichageMagneto& a, const VoieJpeg& v, bool imageUnique)
{
    // The counter already includes this picture and the cast drops the speed's fraction. At speed
    // 4, counts 1, 2 and 3 are passed over and count 4 is decoded; at speed 1 the test 1 > 1 fails
    // and nothing is skipped.
    return Visu().Mots.EnregistreurLocal != 0 && v.codec == CodecJpeg && !imageUnique
        && static_cast<int32_t>(a.Vitesse) > a.CompteurMJPEG;
}

int Diviseur(const AffichageMagneto& a, const VoieJpeg& v)
{
    const EtatLive& live = Live();
    EchelleJpeg e;
    e.agrandie = live.VueAgrandie != 0 && live.VoieAgrandie == a.Voie;
    e.analyse = a.Fenetres != nullptr && a.Fenetres->AnalyseMagneto();
    e.voiesMosaique = NombreVoiesMosaique.load();
    e.hauteurImage = v.hauteur;
    e.largeurImage = v.largeur;
    e.hauteurControle = TailleEmplacement(v.emplacement).height();
    return DiviseurJpegMagneto(e);
}

void Trace(const AffichageMagneto& a, const char* texte)
{
    if (a.Trace)
        a.Trace(texte);
}

} // namespace

BornesJpeg ChercheBornesJpeg(const uint8_t* d, int32_t n)
{
    const int64_t s = ProchainMarqueur(d, n, 0, n - 1, 0xFF, 0xD8);
    if (s < 0)
        return {};
    const int64_t e = ProchainMarqueur(d, n, s + 2, n - 1, 0xFF, 0xD9);
    // A picture whose end has not been read yet gives debut -1 too, although its start was found.
    if (e < 0)
        return {};
    return {static_cast<int32_t>(s), static_cast<int32_t>(e)};
}

int DiviseurJpegMagneto(const EchelleJpeg& e)
{
    if (e.agrandie || e.analyse)
        return 1;
    // While the size is unknown the divisor stays 1, and it has to: AfficheImageGDI learns the
    // pane's size from the decoded picture, and a reduced one would teach it the wrong size.
    if (e.voiesMosaique > 1 && e.hauteurImage > 0 && e.largeurImage > 0)
        return DiviseurJpegLecture(e.hauteurImage, e.hauteurControle);
    return 1;
}

int ExtraitImageMJPEG(AffichageMagneto& a, const uint8_t* donnees, int32_t longueur, int32_t* consomme,
                      int32_t* hauteur, int32_t* largeur, bool imageUnique)
{
    *consomme = 0;
    const BornesJpeg b = ChercheBornesJpeg(donnees, longueur);
    if (b.debut < 0)
        return -1;
    // Counted before Saute, which needs this picture in the count; one that then fails to decode
    // stays counted.
    ++a.CompteurMJPEG;
    const VoieJpeg voie = LitVoie(a.Voie);
    if (Saute(a, voie, imageUnique)) {
        *consomme = b.fin;
        return 0;
    }
    // The 2 takes in the end marker: debut 100 and fin 5098 give 5000 bytes.
    auto image = DecodeJpeg(donnees + b.debut, static_cast<std::size_t>(b.fin + 2 - b.debut), Diviseur(a, voie));
    if (!image) {
        Trace(a, "Exception 3 : JPEG illisible");
        return -1;
    }
    a.ImageJpeg = std::move(*image);
    // With no bound pane the decoded picture is still consumed and 0 returned, but the counter is
    // not reset.
    if (a.Fenetres != nullptr && LieAffichage(a, *a.Fenetres) == 0) {
        // Set before AfficheImageGDI, which copies this origin into the picture it hands over.
        a.OrigineJpeg = OrigineImage::DepuisJpeg(donnees + b.debut, b.fin + 2 - b.debut, a.Source);
        AfficheImageGDI(a);
        a.CompteurMJPEG = 0;
        // Read again because AfficheImageGDI may just have learned the size, which the earlier
        // copy lacks.
        const VoieJpeg apprise = LitVoie(a.Voie);
        *hauteur = apprise.hauteur;
        *largeur = apprise.largeur;
        if (a.Voie == 0 && a.Fenetres->AnalyseMagneto()) {
            if (a.Attends)
                a.Attends(30);
            a.Fenetres->EchantillonAnalyse(a.ImageJpeg);
        }
        GardeSectionUnitaire garde(a.Voie);
        TableVoies[static_cast<std::size_t>(a.Voie)].ImageAffichee = 1;
    }
    *consomme = b.fin;
    return 0;
}

void AfficheImageGDI(AffichageMagneto& a)
{
    const ImageRvb& jpeg = a.ImageJpeg;
    {
        GardeSectionUnitaire garde(a.Voie);
        FicheVoie& f = TableVoies[static_cast<std::size_t>(a.Voie)];
        if (Visu().Mots.ModeDirectX != 0 && f.CodecEnregistre == CodecH264)
            return;
        // One unknown dimension is enough to take both from the picture, so the pair stays
        // consistent.
        if (f.HauteurImage <= 0 || f.LargeurImage <= 0) {
            f.HauteurImage = jpeg.hauteur;
            f.LargeurImage = jpeg.largeur;
        }
    }
    if (a.ImageRecherche) {
        if (a.Fenetres != nullptr)
            a.Fenetres->PeintRecherche(jpeg);
        return;
    }
    const int emplacement = a.ImageCible;
    // An unbound pane has ImageCible -1 and stops here.
    if (emplacement < 0 || emplacement >= NombreEmplacements || jpeg.pixels.empty())
        return;
    ImageVoie image = ImageDepuisRvb(jpeg.pixels.data(), jpeg.largeur, jpeg.hauteur, TailleEmplacement(emplacement));
    if (!image.Valide()) {
        Trace(a, "Exception 6 : image non affich\xE9" "e");
        return;
    }
    // The main thread compares this origin's source with the pane's camera before painting, so it
    // must be in place before the hand-off.
    image.Origine = a.OrigineJpeg;
    RemetImageEmplacement(a.Voie, emplacement, std::move(image));
}
