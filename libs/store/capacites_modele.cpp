/*
 * Reads a camera model's text file into one shared set of capabilities. parcourtModele splits each
 * line into key and value and hands them to a callback. LitModeleCamera uses it to refill the set
 * returned by Capacites, while EstModeleThermique only looks for one value and leaves the set
 * alone.
 */
#include "libs/store/capacites_modele.h"

#include <algorithm>
#include <fstream>
#include <functional>

#include "platform/lines.h"
#include "libs/store/liste_modeles.h"
#include "libs/store/textes.h"

namespace {

constexpr std::size_t LargeurLigneMax = 254;
constexpr int32_t DecalageSonMax = 5000;

using VisiteLigne = std::function<void(const std::string& cle, const std::string& valeur)>;

// Each line of the model file as its key and value. False when the file cannot be opened or
// reading fails.
bool parcourtModele(const std::string& fichierModele, const VisiteLigne& visite)
{
    const std::filesystem::path fichier = FichierDevices(fichierModele);
    if (fichier.empty())
        return false;
    std::ifstream entree(fichier, std::ios::binary);
    if (!entree)
        return false;
    zr8::TextLine ligne;
    // A line over 254 bytes ends the reading there; the lines before it stay applied and the
    // result is still true. The ':' is put back on the key, which is why the comparisons include
    // it.
    while (zr8::readLine(entree, ligne) && ligne.text.size() <= LargeurLigneMax)
        visite(ExtraitChamp(ligne.text, ":", 1) + ":", ExtraitChamp(ligne.text, ":", 2));
    return !entree.bad();
}

// Flags only turn on, so a later empty duplicate does not clear one, whereas for the two numbers
// the last line with a value wins. A channel count of "0" becomes 1 and an offset of "9000"
// becomes 5000.
void litLigne(CapacitesModele& c, const std::string& cle, const std::string& valeur)
{
    const bool avecValeur = !valeur.empty();
    if (cle == "#CGI_AUDIO:")
        c.ModeleAudio = c.ModeleAudio || avecValeur;
    else if (cle == "#CARTESD:")
        c.ModeleCarteSD = c.ModeleCarteSD || avecValeur;
    else if (cle == "#PTZ:")
        c.ModelePtz = c.ModelePtz || avecValeur;
    else if (cle == "#MP4:")
        c.ModeleMp4 = c.ModeleMp4 || avecValeur;
    else if (cle == "#MJPEG:")
        c.ModeleMjpeg = c.ModeleMjpeg || avecValeur;
    else if (cle == "#H264:")
        c.ModeleH264 = c.ModeleH264 || avecValeur;
    else if (cle == "#DOUBLE_FLUX:")
        c.ModeleDoubleFlux = true;
    else if (cle == "#CHANNELS:" && avecValeur)
        c.ModeleNombreCanaux = std::max(TexteEnEntierDefaut(valeur, 1), 1);
    else if (cle == "#DECALAGE_SON:" && avecValeur)
        c.ModeleDecalageSon = std::clamp(TexteEnEntierDefaut(valeur, 1), 0, DecalageSonMax);
}

} // namespace

// Callers share this one object, so a reference kept across LitModeleCamera sees the new model's
// values.
CapacitesModele& Capacites()
{
    static CapacitesModele capacites;
    return capacites;
}

bool LitModeleCamera(const std::string& fichierModele)
{
    CapacitesModele& c = Capacites();
    // The sound offset survives the reset: a model without "#DECALAGE_SON:" keeps the previous
    // one. The rest returns to defaults even when the file cannot be opened.
    const int32_t decalageSon = c.ModeleDecalageSon;
    c = CapacitesModele{};
    c.ModeleDecalageSon = decalageSon;
    return parcourtModele(
        fichierModele, [&](const std::string& cle, const std::string& valeur) { litLigne(c, cle, valeur); });
}

// An unreadable file simply answers false.
bool EstModeleThermique(const std::string& fichierModele)
{
    bool thermique = false;
    parcourtModele(fichierModele, [&](const std::string& cle, const std::string& valeur) {
        thermique = thermique || (cle == "#MP4:" && valeur == "RTSP_THERMOVISION");
    });
    return thermique;
}
