/*
 * Turns the plain function calls into calls on one shared set of H.264 decoder instances, and
 * turns its results into return codes and optional outputs. The two search functions use no
 * instance: they only walk the bytes with ChercheDebutImage, so they can run without an open
 * decoder.
 */
#include "libs/codec/zel_h264.h"

#include "libs/codec/decoupe_image.h"
#include "libs/codec/instances_decodeurs.h"
#include "libs/codec/sorties_decodage.h"

namespace {

InstancesDecodeurs& Instances()
{
    // Built on the first call and shared by all the entry points here; C++ makes that first
    // construction happen once even with several threads.
    static InstancesDecodeurs instances(CodecVideo::H264);
    return instances;
}

bool Convient(const DebutImage& image, ImageCherchee cherchee)
{
    return cherchee == ImageCherchee::Cle ? image.cle : image.reference;
}

} // namespace

int32_t ZELH264_InitDecodeur(int32_t instance)
{
    return Instances().Ouvre(instance) ? 0 : -1;
}

void ZELH264_FermeDecodeur(int32_t instance)
{
    Instances().Ferme(instance);
}

int32_t ZELH264_DecodePaquet(int32_t instance, const uint8_t* donnees, int32_t longueur, uint8_t* image,
                             int32_t* tailleImage, int32_t* octetsUtilises, int32_t affichage, int32_t* hauteur,
                             int32_t* largeur, bool imageEntiere)
{
    const ResultatDecodage r =
        Instances().Decode(instance, donnees, longueur, image, affichage != 1, imageEntiere);
    // The outputs are filled before the code is returned, whatever it is, so they also change on a
    // failure.
    Donne(tailleImage, r.taille);
    Donne(octetsUtilises, r.utilises);
    Donne(hauteur, r.hauteur);
    Donne(largeur, r.largeur);
    return r.code;
}

int32_t ZELH264_VideDecodeur(int32_t instance, uint8_t* image, int32_t* tailleImage, int32_t affichage)
{
    const ResultatDecodage r = Instances().Vide(instance, image, affichage != 1);
    Donne(tailleImage, r.taille);
    return r.code;
}

int32_t ZELH264_ConvertitImage(int32_t instance, int32_t largeur, int32_t hauteur, uint8_t* pixels, int32_t pas)
{
    return Instances().ConvertitImage(instance, largeur, hauteur, pixels, pas) ? 0 : -1;
}

std::shared_ptr<const ImageGardee> ZELH264_GardeImage(int32_t instance)
{
    return Instances().GardeImage(instance);
}

int32_t ZELH264_ChercheImageRef(const uint8_t* donnees, int32_t longueur, int32_t* imagesPassees,
                                ImageCherchee cherchee)
{
    Donne(imagesPassees, int32_t{0});
    if (longueur <= 0)
        return -1;
    int32_t passees = 0;
    // Each search resumes at the suite of the picture just rejected. If the third picture is the
    // first key one, a search for Cle returns its position with imagesPassees 2; when nothing
    // matches, imagesPassees stays 0.
    for (auto image = ChercheDebutImage(ClasseH264, donnees, static_cast<std::size_t>(longueur), 0); image;
         image = ChercheDebutImage(ClasseH264, donnees, static_cast<std::size_t>(longueur), image->suite)) {
        if (Convient(*image, cherchee)) {
            Donne(imagesPassees, passees);
            return static_cast<int32_t>(image->position);
        }
        ++passees;
    }
    return -1;
}

int32_t ZELH264_ChercheImage(const uint8_t* donnees, int32_t longueur)
{
    if (longueur <= 0)
        return -1;
    const auto n = static_cast<std::size_t>(longueur);
    // Without this flag, a search started a few bytes into a picture would take the rest of that
    // picture for a new one.
    const bool dansImage = !CommenceParCodeDebut(donnees, n, 0);
    const auto image = ChercheDebutImage(ClasseH264, donnees, n, 0, dansImage);
    return image ? static_cast<int32_t>(image->position) : -1;
}
