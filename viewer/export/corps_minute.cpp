/*
 * Reads one recorded minute by the name its codec's extension gives, splits it after
 * TailleEnteteMinute bytes into header and body, and passes a protected body to Debrouille.
 */
#include "viewer/export/corps_minute.h"

std::optional<CorpsMinute> LitCorpsMinute(MinutesExport& minutes, const MinuteFilm& m, int32_t codec)
{
    const auto extension = ExtensionExport(codec);
    if (!extension)
        return std::nullopt;
    const std::string nom = minutes.Nom(m, *extension);
    const bool protegee = minutes.Protegee(m, nom);
    auto octets = minutes.Lit(nom);
    const auto entete = octets ? LitEnteteMinute(*octets) : std::nullopt;
    if (!entete)
        return std::nullopt;
    CorpsMinute c{*entete, octets->substr(TailleEnteteMinute)};
    if (protegee)
        minutes.Debrouille(c.Corps);
    return c;
}
