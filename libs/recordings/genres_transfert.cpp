/*
 * Describes the one-shot transfers in one table, from which the temporary file's family and the
 * rule ending the reply are looked up by kind, and builds the request text. A kind is known only
 * when the table holds it, so RequeteTransfert asks the table before its switch picks the keyword.
 * A new kind therefore needs a row here even when the default request suits it.
 */
#include "libs/recordings/genres_transfert.h"

#include <algorithm>

namespace {

struct DescriptionGenre {
    int genre;
    std::string_view famille;
    RegleFinTransfert fin;
};

constexpr DescriptionGenre Genres[] = {
    {TransfertVideo, "magneto_video", RegleFinTransfert::Commune},
    {TransfertSon, "magneto_son", RegleFinTransfert::Commune},
    {TransfertCaisse, "magneto_caisse", RegleFinTransfert::Commune},
    {TransfertLongueur, "magneto_video", RegleFinTransfert::LongueurAttendue},
    {TransfertInfo, "magneto_video", RegleFinTransfert::PremierMorceau},
    {TransfertClavier, "magneto_clavier", RegleFinTransfert::Commune},
    {TransfertHeberge, "magneto_video", RegleFinTransfert::LongueurAttendue},
    {TransfertMesures, "magneto_mesures", RegleFinTransfert::Commune},
    {TransfertOmc, "magneto_caisse", RegleFinTransfert::LongueurAnnoncee},
};

const DescriptionGenre* description(int genre)
{
    for (const DescriptionGenre& d : Genres)
        if (d.genre == genre)
            return &d;
    return nullptr;
}

} // namespace

std::string ChampRequete(const std::string& texte, std::size_t largeur)
{
    // find gives npos when there is no NUL, and min then falls back to the width. The ';' is added
    // after the cut, so a long text cannot push it out.
    return texte.substr(0, std::min(texte.find('\0'), largeur)) + ';';
}

bool GenreTransfertConnu(int genre) { return description(genre) != nullptr; }

std::string_view FamilleTransfert(int genre)
{
    const DescriptionGenre* d = description(genre);
    return d ? d->famille : std::string_view{};
}

RegleFinTransfert RegleFin(int genre)
{
    const DescriptionGenre* d = description(genre);
    // An unknown kind gets the common rule; only GenreTransfertConnu tells the two cases apart.
    return d ? d->fin : RegleFinTransfert::Commune;
}

std::string RequeteTransfert(int genre, const std::string& chemin, int numero, const std::string& login,
                             const std::string& motDePasse)
{
    if (!GenreTransfertConnu(genre))
        return {};
    const std::string fichier = ChampRequete(chemin, LargeurCheminRequete);
    switch (genre) {
    case TransfertInfo:
        return std::string(MotInfoFichier) + fichier;
    case TransfertHeberge:
        return std::string(MotCameraHebergee) + fichier + ChampRequete(login, LargeurIdentifiantRequete) +
               ChampRequete(motDePasse, LargeurIdentifiantRequete);
    case TransfertOmc:
        return std::string(MotFichierOcx) + fichier + std::to_string(numero) + ';';
    // The six remaining known kinds send the same request and differ only in family or end rule.
    default:
        return std::string(MotFichier) + fichier;
    }
}
