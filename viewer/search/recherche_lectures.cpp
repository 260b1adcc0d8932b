/*
 * Gathers plate or face readings into one list of text lines, over the cameras and days that
 * ParcourtCamerasJours hands to the callback. Depending on the connection's mode, a day is either
 * scanned minute by minute on the disks or obtained as a ready-made listing. Both helpers append
 * to the same vector, so the result keeps the order of the calls.
 */
#include "viewer/search/recherche_lectures.h"

#include "libs/recordings/reponses_locales.h"
#include "viewer/base/enregistreur/requetes_magneto.h"
#include "viewer/search/recherche_evenements.h"

namespace {

void JourLocalLectures(const DemandeLectures& d, const ConnexionControle& c, const CameraRecherche& camera,
                       std::chrono::sys_days jour, std::vector<std::string>& lignes)
{
    const JourLocal j{c.Disques(), camera.Racine, DateTirets(jour)};
    for (int h = 0; h < 24; ++h)
        for (int m = 0; m < 60; ++m) {
            const auto lues = d.Genre == GenreLecture::Plaque ? LecturesPlaques(j, h, m, d.Filtre)
                                                              : LecturesVisages(j, h, m, d.Filtre);
            // The cap counts the readings returned for this minute and filter, and starts afresh
            // at each minute: 250 readings give 200 lines.
            for (std::size_t k = 0; k < lues.size() && k < MaxLecturesMinute; ++k)
                lignes.push_back(LigneLecture(j, h, m, lues[k], camera.Nom));
        }
}

void JourDistantLectures(const DemandeLectures& d, ConnexionControle& c, const CameraRecherche& camera,
                         std::chrono::sys_days jour, std::vector<std::string>& lignes)
{
    const JourCamera j{camera.Racine, DateTirets(jour)};
    const auto liste = LignesListeJour([&](FichierTransfert& f) {
        if (d.Genre == GenreLecture::Plaque)
            JourneePlaques(c, j, camera.Nom, d.Filtre, f);
        else
            JourneeVisages(c, j, camera.Nom, d.Filtre, f);
    });
    // Listing lines are appended as received, since the filter and the camera name were already
    // given to the request.
    lignes.insert(lignes.end(), liste.begin(), liste.end());
}

} // namespace

std::vector<std::string> RechercheLectures(const DemandeLectures& d)
{
    std::vector<std::string> lignes;
    ParcourtCamerasJours(d.Cameras, d.Debut, d.Fin, d.Reglages,
                         [&](ConnexionControle& c, std::size_t k, std::chrono::sys_days jour) {
                             if (c.ModeLocal())
                                 JourLocalLectures(d, c, d.Cameras[k], jour, lignes);
                             else
                                 JourDistantLectures(d, c, d.Cameras[k], jour, lignes);
                         });
    return lignes;
}
