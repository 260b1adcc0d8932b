/*
 * Parses motion lines into points and walks a period minute by minute, handing what it finds to a
 * visitor. The fields of a line are read through one position that moves past a ";" at a time.
 * Local files and the recorder's replies both go through LitFichierCrd, so the visitor gets the
 * same form from either source.
 */
#include "viewer/search/lignes_crd.h"

#include "platform/lines.h"
#include "platform/numbers.h"
#include "libs/recordings/reponses_locales.h"
#include "viewer/base/enregistreur/requetes_magneto.h"
#include "viewer/search/recherche_evenements.h"

namespace {

constexpr std::size_t TailleChamp = 20;

// The field starting at `debut`, up to its ";": nothing when the ";" is missing.
std::optional<int32_t> ChampLignesCrd(std::string_view ligne, std::size_t& debut)
{
    const std::size_t fin = ligne.find(';', debut);
    if (fin == std::string_view::npos)
        return std::nullopt;
    const std::string_view texte = ligne.substr(debut, std::min(fin - debut, TailleChamp));
    // Moves past the real ";" even when the text was cut to 20 characters, so the next field stays
    // aligned.
    debut = fin + 1;
    return zr8::atol32(texte);
}

std::vector<LigneCrd> LignesCrdDe(const std::vector<zr8::TextLine>& lignes)
{
    std::vector<LigneCrd> r;
    for (const zr8::TextLine& l : lignes)
        if (auto ligne = AnalyseLigneCrd(l.text))
            r.push_back(std::move(*ligne));
    return r;
}

} // namespace

std::optional<LigneCrd> AnalyseLigneCrd(std::string_view ligne)
{
    ligne = ligne.substr(0, TailleLigneCrd);
    std::size_t pos = 0;
    int32_t tete[4];
    for (int32_t& champ : tete) {
        const auto v = ChampLignesCrd(ligne, pos);
        if (!v)
            return std::nullopt;
        champ = *v;
    }
    // The initializer follows the member order of LigneCrd, which is also the order in the file;
    // swapping two members there would swap their values without a compile error.
    LigneCrd l{tete[0], tete[1], tete[2], tete[3], {}};
    // The announced count is only an upper limit, and zero or a negative count gives no point.
    // "12;2;240;320;10;20;30;" keeps Nombre at 2 but yields the single point (10, 20), as 30 has
    // no y.
    for (int32_t i = 0; i < l.Nombre; ++i) {
        const auto x = ChampLignesCrd(ligne, pos);
        const auto y = x ? ChampLignesCrd(ligne, pos) : std::nullopt;
        if (!y)
            break;
        l.Points.push_back({*x, *y});
    }
    return l;
}

std::optional<std::vector<LigneCrd>> LitFichierCrd(const std::filesystem::path& fichier)
{
    const auto lignes = zr8::readTextLines(fichier);
    if (!lignes)
        return std::nullopt;
    return LignesCrdDe(*lignes);
}

void ParcourtMinutesCrd(ConnexionControle& c, const SourceCrd& source, std::chrono::sys_days debut,
                        std::chrono::sys_days fin, const VisiteMinuteCrd& visite)
{
    for (auto jour = debut; jour <= fin; jour += std::chrono::days{1}) {
        const std::string date = DateTirets(jour);
        for (int h = 0; h < 24; ++h) {
            std::optional<DossierHeure> dossier;
            // The hour folder is opened once and serves its 60 minutes; when it is missing, the
            // minutes are still visited, without data.
            if (c.ModeLocal())
                dossier = DossierHeure::Ouvre(c.Disques(), source.Racine, date, h);
            for (int m = 0; m < 60; ++m) {
                std::optional<std::vector<LigneCrd>> lignes;
                if (c.ModeLocal()) {
                    if (const auto f = dossier ? dossier->Minute(m, ".crd") : std::nullopt)
                        lignes = LitFichierCrd(*f);
                } else {
                    FichierTransfert reponse;
                    const int r = DemandeRecapCrd(c, source.Camera, date, h, m, reponse);
                    reponse.Ferme();
                    if (r == 0)
                        lignes = LitFichierCrd(reponse.Chemin());
                }
                // Called for minutes without data too, 1440 times a day, so a visitor can count
                // progress or leave a gap. `lignes` is local to this pass: a visitor that keeps
                // the data must copy it.
                visite(jour, h, m, lignes);
            }
        }
    }
}
