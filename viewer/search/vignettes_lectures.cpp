#include "viewer/search/vignettes_lectures.h"

#include <fstream>

#include "platform/texte_formate.h"
#include "viewer/search/vignette_resultat.h"

std::string CheminVignettePlaque(const std::string& racine, const std::string& date, int heure, int minute,
                                 int seconde)
{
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
    if (source.local)
        return LitVignette(chemin, source.disques);
    DemandeTransfert demande;
    demande.chemin = chemin;
    demande.genre = TransfertVideo;
    demande.voie = 0;
    demande.hote = source.adresse;
    demande.port = source.port;
    FichierTransfert fichier;
    if (TransfertMagneto(demande, fichier, source.transfert) != 0)
        return std::nullopt;
    fichier.Ferme();
    std::ifstream in(fichier.Chemin(), std::ios::binary);
    std::string octets(TailleMaxVignette, '\0');
    in.read(octets.data(), static_cast<std::streamsize>(octets.size()));
    octets.resize(static_cast<std::size_t>(in.gcount()));
    if (octets.empty())
        return std::nullopt;
    return octets;
}
