/*
 * Sorts the first text of a connection into a kind of request. AnalyseRequete can be called again
 * as bytes arrive: it keeps no state and answers Incomplete until the text can be decided, while
 * `fin` forces a decision. Pushes, one-shot requests and playback queries are tried first, then
 * the stream words, and a command is what remains.
 */
#include "services/recorder/requete_enregistreur.h"

#include "services/recorder/reception_configuration.h"
#include "services/recorder/requete_ponctuelle.h"
#include "libs/recordings/requetes_controle.h"

namespace {

constexpr std::string_view MotsFlux[] = {"XNC;", "YNC;", "SON;"};
constexpr std::string_view SuiteReduite = "ADSL";

Requete rejet() { return {GenreRequete::Rejetee, {}, {}}; }

GenreRequete genreFlux(std::string_view mot, std::string_view suite, bool fin)
{
    if (mot == "YNC;")
        return GenreRequete::FluxEnregistre;
    if (mot == "SON;")
        return GenreRequete::Son;
    if (suite.starts_with(SuiteReduite))
        return GenreRequete::FluxReduit;
    // "XNC;cam;" or "XNC;cam;AD" may still become "XNC;cam;ADSL", so it waits; "XNC;cam;AX"
    // cannot, and is a live stream at once. With `fin`, the unfinished forms are live streams too.
    if (!fin && SuiteReduite.starts_with(suite))
        return GenreRequete::Incomplete;
    return GenreRequete::FluxDirect;
}

Requete flux(std::string_view mot, std::string_view recu, bool fin)
{
    const std::string_view reste = recu.substr(mot.size());
    const std::size_t pointVirgule = reste.find(';');
    if (pointVirgule == std::string_view::npos)
        return fin ? rejet() : Requete{};
    if (pointVirgule == 0)
        return rejet();
    const GenreRequete genre = genreFlux(mot, reste.substr(pointVirgule + 1), fin);
    if (genre == GenreRequete::Incomplete)
        return {};
    return {genre, std::string(reste.substr(0, std::min(pointVirgule, LongueurMaxNom))), {}};
}

} // namespace

Requete AnalyseRequete(std::string_view recu, bool fin)
{
    if (recu.starts_with(MotPoussee)) {
        bool refuse = false;
        // Without a name, `refuse` separates a text that can be rejected now from one that needs
        // more bytes.
        if (auto nom = NomPousse(recu, refuse))
            return {GenreRequete::Poussee, {}, std::move(*nom)};
        return refuse || fin ? rejet() : Requete{};
    }
    if (const auto ponctuelle = AnalyseRequetePonctuelle(recu, fin))
        return {ponctuelle->etat, {}, {}};
    if (const auto controle = AnalyseRequeteControle(recu, fin)) {
        if (controle->etat == RequeteControle::Etat::Incomplete)
            return {};
        return controle->etat == RequeteControle::Etat::Rejetee ? rejet() : Requete{GenreRequete::Controle, {}, {}};
    }
    for (std::string_view mot : MotsFlux) {
        if (recu.starts_with(mot))
            return flux(mot, recu, fin);
        if (!fin && mot.starts_with(recu))
            return {};
    }
    if (!fin)
        return {};
    // A text that fills the buffer may have been cut, so it is rejected even if it holds a ';'.
    if (recu.size() >= TailleMaxRequete || recu.find(';') == std::string_view::npos)
        return rejet();
    return {GenreRequete::Commande, {}, {}};
}
