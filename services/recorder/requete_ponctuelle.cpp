/*
 * Recognizes one-shot requests from a table that gives each keyword its field widths and numeric
 * fields. The text after the keyword is cut at each ';' and checked field by field, so a hopeless
 * request is rejected before it is complete. No state is kept between calls: the whole text is
 * parsed again when more has come.
 */
#include "services/recorder/requete_ponctuelle.h"

#include "platform/numbers.h"
#include "viewer/base/enregistreur/envoie_info.h"
#include "libs/recordings/genres_transfert.h"
#include "libs/recordings/requetes_lecture_lente.h"

namespace {

// "-2147483648" has 11 characters. The width alone does not bound the value: "99999999999" fits
// and is refused later by parseInt32.
constexpr std::size_t LargeurEntier = 11; // an int32 in decimal, its sign included

struct FormeRequete {
    std::string_view mot;
    GenrePonctuel genre;
    std::vector<std::size_t> largeurs; // one per field
    uint32_t nombres = 0;              // bit i: field i is a decimal int32
};

const std::vector<FormeRequete>& formes()
{
    // Built on first use; the language guarantees a single initialization even when several
    // threads arrive together.
    static const std::vector<FormeRequete> liste = {
        {MotFichier, GenrePonctuel::Fichier, {LargeurCheminRequete}},
        {MotInfoFichier, GenrePonctuel::InfoFichier, {LargeurCheminRequete}},
        {MotCameraHebergee, GenrePonctuel::CameraHebergee,
         {LargeurCheminRequete, LargeurIdentifiantRequete, LargeurIdentifiantRequete}},
        {MotFichierOcx, GenrePonctuel::FichierOcx, {LargeurCheminRequete, LargeurEntier}, 0b10},
        {MotInfoZr8, GenrePonctuel::InfoZr8, {LargeurChampInfo, LargeurChampInfo}},
        {MotBloc, GenrePonctuel::Bloc, {LargeurCheminRequete, LargeurEntier}, 0b10},
        {MotFluxReduit, GenrePonctuel::FluxReduit,
         {LargeurIdentifiantRequete, LargeurEntier, LargeurIdentifiantRequete, LargeurEntier,
          LargeurEntier, LargeurEntier},
         0b111010},
    };
    return liste;
}

bool champsValides(const FormeRequete& forme, const RequetePonctuelle& r)
{
    // Reading champs[0] needs at least one field, which each form in the table has. Only InfoZr8
    // may leave it empty.
    if (r.genre != GenrePonctuel::InfoZr8 && r.champs[0].empty())
        return false;
    for (std::size_t i = 0; i < r.champs.size(); ++i)
        if ((forme.nombres >> i & 1) != 0 && !zr8::parseInt32(r.champs[i]))
            return false;
    return true;
}

RequetePonctuelle champs(const FormeRequete& forme, std::string_view reste, bool fin)
{
    // Rejection is the starting state, so the early returns below refuse the request unless they
    // set another one.
    RequetePonctuelle r{GenreRequete::Rejetee, forme.genre, {}};
    for (std::size_t largeur : forme.largeurs) {
        const std::size_t pointVirgule = reste.find(';');
        if (pointVirgule == std::string_view::npos) {
            // A field of exactly `largeur` characters may still get its ';', so it waits. One
            // character more without a ';' can no longer fit.
            if (!fin && reste.size() <= largeur)
                r.etat = GenreRequete::Incomplete;
            return r;
        }
        if (pointVirgule > largeur)
            return r;
        r.champs.emplace_back(reste.substr(0, pointVirgule));
        reste.remove_prefix(pointVirgule + 1);
    }
    if (champsValides(forme, r))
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
