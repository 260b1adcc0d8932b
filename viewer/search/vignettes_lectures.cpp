/*
 * Builds the picture path of a plate or face reading from its date and time, and loads a plate
 * picture from disk or through a recorder transfer.
 */
#include "viewer/search/vignettes_lectures.h"

#include "platform/texte_formate.h"
#include "viewer/search/vignette_resultat.h"

std::string CheminVignettePlaque(const std::string& racine, const std::string& date, int heure, int minute,
                                 int seconde)
{
    // The minute runs straight into a second copy of the hour: hour 8, minute 5, second 9 end the
    // name in "-08-0508_05_09.jpg". The root is cut at 200 bytes and the date at 20.
    return zr8::formatText("%.200s\\%.20s\\%02d\\%.20s-%02d-%02d%02d_%02d_%02d.jpg", racine.c_str(), date.c_str(),
                           heure, date.c_str(), heure, minute, heure, minute, seconde);
}

std::string CheminVignetteVisage(const std::string& racine, const std::string& date, int heure, int minute,
                                 int seconde)
{
    return zr8::formatText("%.200s\\%.20s\\%02d\\%.20s-%02d-%02d-%02d.jpg", racine.c_str(), date.c_str(), heure,
                           date.c_str(), heure, minute, seconde);
}

std::optional<std::string> LitVignettePlaque(const std::string& chemin, const SourceVignette& source)
{
    // The port, address and transfer settings of the source play no part in a local read.
    if (source.local)
        return LitVignette(chemin, source.disques);
    DemandeTransfert demande;
    demande.chemin = chemin;
    demande.genre = TransfertVideo;
    demande.voie = 0;
    demande.hote = source.adresse;
    demande.port = source.port;
    return OctetsMagneto(demande, source.transfert, TailleMaxVignette);
}
