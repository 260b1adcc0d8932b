/*
 * Turns blocks of access lines into records, formats a record as a result line and reads the
 * camera back from that line. LigneResultatAcces and AnalyseLigneAcces share one column layout, so
 * a width changed in the first must be changed in the second.
 */
#include "viewer/search/lignes_acces.h"

#include "platform/texte_formate.h"
#include "viewer/search/tickets_caisse.h"

namespace {

// The field from `pos` up to its ";" (at most `largeur` kept); nothing when the ";" is missing.
std::optional<std::string> ChampLignesAcces(std::string_view ligne, std::size_t& pos, std::size_t largeur)
{
    const std::size_t fin = pos < ligne.size() ? ligne.find(';', pos) : std::string_view::npos;
    if (fin == std::string_view::npos)
        return std::nullopt;
    std::string r(ligne.substr(pos, std::min(fin - pos, largeur)));
    // The position moves only when the field was found, past its ";" even if the text was cut.
    pos = fin + 1;
    return r;
}

std::optional<LigneAcces> AnalyseLigne(std::string_view ligne)
{
    std::size_t pos = 7;
    LigneAcces r;
    r.Seconde = SecondeDansMinute(ligne);
    auto acces = ChampLignesAcces(ligne, pos, 20);
    // A field is read only after the one before it succeeded, since they share `pos`.
    auto champ2 = acces ? ChampLignesAcces(ligne, pos, 40) : std::nullopt;
    auto champ3 = champ2 ? ChampLignesAcces(ligne, pos, 40) : std::nullopt;
    if (!champ3)
        return std::nullopt;
    r.Acces = std::move(*acces);
    r.Champ2 = std::move(*champ2);
    r.Champ3 = std::move(*champ3);
    return r;
}

} // namespace

std::vector<LigneAcces> AnalyseLignesAcces(std::string_view octets)
{
    std::vector<LigneAcces> r;
    std::size_t debut = 0;
    // Adding to `debut` avoids an unsigned subtraction that would wrap on a block shorter than 12
    // bytes. A last line without LF is still parsed when more than 12 bytes remain.
    while (octets.size() > debut + 12) {
        const std::size_t lf = octets.find('\n', debut);
        const std::size_t fin = lf == std::string_view::npos ? octets.size() : lf + 1;
        const std::string_view ligne = octets.substr(debut, fin - debut);
        debut = fin;
        if (ligne.size() <= 6)
            continue;
        if (auto l = AnalyseLigne(ligne))
            r.push_back(std::move(*l));
    }
    return r;
}

std::string LigneResultatAcces(std::string_view date, std::string_view heure, std::string_view minute,
                               const LigneAcces& l, std::string_view camera)
{
    // The precisions cut as well as pad: a label longer than 10 characters would otherwise push
    // the camera out of its column.
    return zr8::formatText("Le %.20s \xE0 %2.2sH%2.2sM%02d : %-10.10s %-15.15s %-20.20s %-20.20s ",
                           std::string(date).c_str(), std::string(heure).c_str(), std::string(minute).c_str(),
                           l.Seconde, l.Acces.c_str(), std::string(camera).c_str(), l.Champ2.c_str(),
                           l.Champ3.c_str());
}

std::optional<LigneResultat> AnalyseLigneAcces(std::string_view ligne)
{
    const auto lue = AnalyseLigneCaisse(ligne);
    if (!lue)
        return std::nullopt;
    LigneResultat r = lue->Ligne;
    const std::size_t colonnes = ligne.find(" : ");
    if (colonnes == std::string_view::npos)
        return std::nullopt;
    // 3 for " : " and 11 for the label column with its blank: a " : " found at 24 puts the camera
    // at 38. The bound by the size gives an empty camera on a short line, where substr would
    // throw.
    const std::size_t debut = std::min(colonnes + 3 + 11, ligne.size());
    r.Camera = std::string(ligne.substr(debut, 15));
    SupprimeBlancsFin(r.Camera);
    return r;
}
