#include "services/recorder/requete_ponctuelle.h"

#include "platform/numbers.h"
#include "viewer/recordings/envoie_info.h"
#include "viewer/recordings/genres_transfert.h"
#include "viewer/recordings/requetes_lecture_lente.h"

namespace {

constexpr std::size_t LargeurNumeroCamera = 11; // an int32 in decimal, its sign included

struct FormeRequete {
    std::string_view mot;
    GenrePonctuel genre;
    std::vector<std::size_t> largeurs; // one per field
};

const std::vector<FormeRequete>& formes()
{
    static const std::vector<FormeRequete> liste = {
        {MotFichier, GenrePonctuel::Fichier, {LargeurCheminRequete}},
        {MotInfoFichier, GenrePonctuel::InfoFichier, {LargeurCheminRequete}},
        {MotCameraHebergee, GenrePonctuel::CameraHebergee,
         {LargeurCheminRequete, LargeurIdentifiantRequete, LargeurIdentifiantRequete}},
        {MotFichierOcx, GenrePonctuel::FichierOcx, {LargeurCheminRequete, LargeurNumeroCamera}},
        {MotInfoZr8, GenrePonctuel::InfoZr8, {LargeurChampInfo, LargeurChampInfo}},
        {MotBloc, GenrePonctuel::Bloc, {LargeurCheminRequete, LargeurNumeroCamera}},
        {MotFluxReduit, GenrePonctuel::FluxReduit,
         {LargeurIdentifiantRequete, LargeurNumeroCamera, LargeurIdentifiantRequete, LargeurNumeroCamera,
          LargeurNumeroCamera, LargeurNumeroCamera}},
    };
    return liste;
}

bool champsValides(const RequetePonctuelle& r)
{
    if (r.genre != GenrePonctuel::InfoZr8 && r.champs[0].empty())
        return false;
    // Every field after the first is a number, but the reduced-rate stream's date.
    for (std::size_t i = 1; i < r.champs.size(); ++i)
        if (r.genre != GenrePonctuel::Fichier && r.genre != GenrePonctuel::InfoFichier
            && r.genre != GenrePonctuel::CameraHebergee && r.genre != GenrePonctuel::InfoZr8
            && !(r.genre == GenrePonctuel::FluxReduit && i == 2) && !zr8::parseInt32(r.champs[i]))
            return false;
    return true;
}

RequetePonctuelle champs(const FormeRequete& forme, std::string_view reste, bool fin)
{
    RequetePonctuelle r{GenreRequete::Rejetee, forme.genre, {}};
    for (std::size_t largeur : forme.largeurs) {
        const std::size_t pointVirgule = reste.find(';');
        if (pointVirgule == std::string_view::npos) {
            if (!fin && reste.size() <= largeur)
                r.etat = GenreRequete::Incomplete;
            return r;
        }
        if (pointVirgule > largeur)
            return r;
        r.champs.emplace_back(reste.substr(0, pointVirgule));
        reste.remove_prefix(pointVirgule + 1);
    }
    if (champsValides(r))
        r.etat = GenreRequete::Ponctuelle;
    return r;
}

} // namespace

std::optional<RequetePonctuelle> AnalyseRequetePonctuelle(std::string_view recu, bool fin)
{
    for (const FormeRequete& forme : formes())
        if (recu.starts_with(forme.mot))
            return champs(forme, recu.substr(forme.mot.size()), fin);
    return std::nullopt;
}
