/*
 * Keeps the viewer's single film export state and derives from it, or from the chosen format, what
 * the dialog shows. PeriodeInitiale reads the state it is given and changes nothing in it;
 * FiltreFilm builds on ExtensionFilm, so both give nothing in the same cases.
 */
#include "viewer/export/valeurs_film.h"

#include <algorithm>

#include "platform/casefold.h"
#include "platform/numbers.h"

namespace ch = std::chrono;

EtatFilm& Film()
{
    // Built on the first call, then shared: a change made through the reference is seen by every
    // later caller.
    static EtatFilm etat;
    return etat;
}

std::optional<ch::year_month_day> DateDeTexte(const std::string& texte)
{
    if (texte.size() < 10)
        return std::nullopt;
    // Fields are read by position and the separators are not checked, so "05/03/2024" reads like
    // "05-03-2024"; text after the tenth character is ignored. A date such as 31-02-2024 is
    // refused by the final ok().
    const auto jour = zr8::parseInt32(texte.substr(0, 2));
    const auto mois = zr8::parseInt32(texte.substr(3, 2));
    const auto annee = zr8::parseInt32(texte.substr(6, 4));
    if (!jour || !mois || !annee)
        return std::nullopt;
    const ch::year_month_day date{ch::year{*annee}, ch::month{static_cast<unsigned>(*mois)},
                                  ch::day{static_cast<unsigned>(*jour)}};
    return date.ok() ? std::optional(date) : std::nullopt;
}

PeriodeFilm PeriodeInitiale(const EtatFilm& e, ch::year_month_day aujourdhui)
{
    PeriodeFilm p;
    const auto dateMarque = DateDeTexte(e.Debut.DateTexte);
    // The end mark's date only has to be set; its day is not used. A start date that cannot be
    // read falls back to the remembered period.
    if (!e.Debut.DateTexte.empty() && !e.Fin.DateTexte.empty() && dateMarque) {
        p.Date = *dateMarque;
        p.HeureDeb = e.Debut.Heure, p.MinuteDeb = e.Debut.Minute, p.SecondeDeb = e.Debut.Seconde;
        p.HeureFin = e.Fin.Heure, p.MinuteFin = e.Fin.Minute, p.SecondeFin = e.Fin.Seconde;
        return p;
    }
    const DemandeExportFilm& d = e.Demande;
    p.Date = d.DateExport.value_or(aujourdhui);
    p.HeureDeb = d.HeureDebutExport, p.MinuteDeb = d.MinuteDebutExport, p.SecondeDeb = d.SecondeDebutExport;
    p.HeureFin = d.HeureFinExport, p.MinuteFin = d.MinuteFinExport, p.SecondeFin = d.SecondeFinExport;
    return p;
}

std::optional<std::string> ExtensionFilm(FormatFilm format, const CameraFilm* camera)
{
    if (format == FormatFilm::Avi)
        return ".avi";
    if (format == FormatFilm::Wmv)
        return ".wmv";
    // Only the player format looks at the camera, so a null one is accepted for the other two.
    return camera ? ExtensionExport(camera->CodecExport) : std::nullopt;
}

std::optional<std::string> FiltreFilm(FormatFilm format, const CameraFilm* camera)
{
    const auto extension = ExtensionFilm(format, camera);
    if (!extension)
        return std::nullopt;
    return "Film (*" + *extension + ")|*" + *extension;
}

std::string AvecExtension(const std::string& cible, const std::string& extension)
{
    // "film.AVI" is kept for ".avi", but ".avi" alone, 4 characters, becomes ".avi.avi". The
    // second size test keeps the substr position from wrapping below zero.
    const bool termine = cible.size() >= 5 && cible.size() >= extension.size() &&
                         zr8::foldCase(cible.substr(cible.size() - extension.size())) == zr8::foldCase(extension);
    return termine ? cible : cible + extension;
}
