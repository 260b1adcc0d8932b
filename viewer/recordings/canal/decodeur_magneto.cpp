/*
 * Decodes recorded MPEG-4 and H.264 pictures on the pane's codec instance and turns the codec's
 * return values into a Resultat. The instance is opened for one codec and keeps its state from
 * call to call, so pictures must come in stream order. At the end of an H.264 stream, VideH264
 * brings out the pictures that H264 left held back in the decoder.
 */
#include "viewer/recordings/canal/decodeur_magneto.h"

#include <algorithm>

#include "libs/codec/decodeurs_visualisateur.h"
#include "libs/codec/zel_mp4.h"
#include "libs/recordings/fichier_minute.h"
#include "platform/texte_formate.h"

namespace {

// The comparison is made in 64 bits before narrowing: 5,000,000,000 with a maximum of 300,000
// gives 300,000, not a truncated length.
int32_t Borne(int64_t longueur, int32_t maximum) { return static_cast<int32_t>(std::min<int64_t>(longueur, maximum)); }

DecodeurMagneto::Resultat Lit(int32_t code, int32_t consomme, int32_t taille)
{
    const IssueDecodage issue = LitIssue(code, consomme, taille);
    DecodeurMagneto::Resultat r;
    r.appel = true;
    r.image = issue == IssueDecodage::Image;
    // A held back picture is not a failure: image and echec are then both false.
    r.echec = !r.image && issue != IssueDecodage::Retenue;
    r.consomme = consomme;
    r.taille = taille;
    return r;
}
} // namespace

DecodeurMagneto::DecodeurMagneto(int voie) : instance_(NumeroDecodeurMagneto(voie)) {}

// Ferme calls its trace without testing it, and calling an empty std::function throws, hence a
// function that does nothing.
DecodeurMagneto::~DecodeurMagneto() { Ferme([](const std::string&) {}); }

void DecodeurMagneto::Ouvre(int32_t codec, const Trace& trace)
{
    if (codec == CodecMpeg4) {
        trace("Init D\xE9" "codeur : \xE9tape 1");
        trace(zr8::formatText("Init D\xE9" "codeur : \xE9tape 2 = %d", ZELMP4_DEC_Init(instance_)));
        ouvert_ = codec;
    } else if (codec == CodecH264) {
        trace("Init Encodeur : \xE9tape 1");
        trace(zr8::formatText("Init Encodeur : \xE9tape 2 = %d", ZELH264_InitDecodeur(instance_)));
        ouvert_ = codec;
    }
}

void DecodeurMagneto::Ferme(const Trace& trace)
{
    if (ouvert_ == CodecMpeg4) {
        trace("Ferme D\xE9" "codeur : \xE9tape 1");
        ZEVED4_ADE_Reziriv(instance_);
        trace("Ferme D\xE9" "codeur : \xE9tape 2");
    } else if (ouvert_ == CodecH264) {
        ZELH264_FermeDecodeur(instance_);
    }
    // Back to -1 so that a second Ferme, such as the destructor's after an explicit one, does not
    // release the instance twice.
    ouvert_ = -1;
}

DecodeurMagneto::Resultat DecodeurMagneto::Mpeg4(const uint8_t* donnees, int64_t longueur, uint8_t* image)
{
    int32_t taille = 0, consomme = 0, largeur = 0, hauteur = 0;
    uint8_t cle = 0;
    const int32_t code = ZELMP4_DEC_GetFrame(instance_, donnees, Borne(longueur, LongueurMaxGetFrame), image, &taille,
                                             0, &consomme, &cle, &largeur, &hauteur);
    Resultat r = Lit(code, consomme, taille);
    r.cle = cle != 0;
    return r;
}

DecodeurMagneto::Resultat DecodeurMagneto::H264(const uint8_t* donnees, int64_t longueur, bool depuisSynchro,
                                                uint8_t* image)
{
    const int32_t decalage = depuisSynchro ? 0 : ZELH264_ChercheImage(donnees, Borne(longueur, INT32_MAX));
    // The default Resultat has appel false and echec true, which tells a missing picture start
    // from a decoder that was called and failed.
    if (decalage < 0)
        return {};
    int32_t taille = 0, consomme = 0, hauteur = 0, largeur = 0;
    const int32_t code = ZELH264_DecodePaquet(instance_, donnees + decalage,
                                              Borne(longueur - decalage, LongueurMaxDecodePaquet), image, &taille,
                                              &consomme, image ? 0 : 1, &hauteur, &largeur);
    Resultat r = Lit(code, consomme, taille);
    r.decalage = decalage;
    return r;
}

DecodeurMagneto::Resultat DecodeurMagneto::VideH264(uint8_t* image)
{
    int32_t taille = 0;
    const int32_t code = ZELH264_VideDecodeur(instance_, image, &taille, image ? 0 : 1);
    Resultat r = Lit(code, 0, taille);
    // No data is given here, so a held back result cannot be completed by later bytes: anything
    // but a picture counts as a failure, which ends the draining.
    r.echec = !r.image;
    return r;
}
