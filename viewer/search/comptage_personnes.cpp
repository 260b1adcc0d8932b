/*
 * Counts the people passing one camera by asking its recorder for each minute of each day, one
 * after the other on a single connection. The minute loops feed a grand total and a running sum,
 * from which the curve points and the daily lines are made.
 */
#include "viewer/search/comptage_personnes.h"

#include "platform/texte_formate.h"
#include "viewer/base/enregistreur/requetes_magneto.h"

std::optional<ResultatComptage> ComptePassages(const CameraRecherche& camera, std::chrono::sys_days debut,
                                               std::chrono::sys_days fin, ResolutionComptage resolution,
                                               const ReglagesControle& reglages)
{
    ConnexionControle c(reglages);
    if (c.Ouvre(camera.AdresseEnregistreur, camera.PortEnregistreur) != 0) {
        c.Ferme();
        return std::nullopt;
    }
    ResultatComptage r;
    // cumul holds the count since the last hour or day point, debutJour the total when the day
    // began. With 40 passages on the first day and 25 on the second, the second line shows 65 - 40
    // = 25.
    int64_t debutJour = 0, cumul = 0;
    // Both ends are included: equal dates search one day, which is 1440 requests.
    for (auto jour = debut; jour <= fin; jour += std::chrono::days{1}) {
        const JourCamera j{camera.Racine, DateTirets(jour)};
        for (int h = 0; h < 24; ++h) {
            for (int m = 0; m < 60; ++m) {
                // The count is an unsigned 32-bit number.
                const int64_t v = static_cast<uint32_t>(ComptageMinute(c, j, h, m));
                if (resolution == ResolutionComptage::Minute)
                    r.Points.push_back({zr8::formatText("%02d:%02d", h, m), v});
                r.Total += v;
                cumul += v;
            }
            if (resolution == ResolutionComptage::Heure) {
                r.Points.push_back({zr8::formatText("%02d", h), cumul});
                cumul = 0;
            }
        }
        const std::string barres = DateBarres(jour);
        if (resolution == ResolutionComptage::Jour) {
            r.Points.push_back({barres.substr(0, 5), cumul});
            cumul = 0;
        }
        r.Lignes.push_back(zr8::formatText("Le %.20s : %lld passages de personnes", barres.c_str(),
                                           static_cast<long long>(r.Total - debutJour)));
        debutJour = r.Total;
    }
    c.Ferme();
    r.Lignes.emplace_back();
    r.Lignes.push_back(zr8::formatText("Total : %lld passages de personnes", static_cast<long long>(r.Total)));
    return r;
}
