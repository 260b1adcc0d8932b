#pragma once
// What the search tests over the recorder's files share: CAM1's MJPEG minutes of 14-12-2026
// from 10:05 with chosen side files, and the recorder stand-in serving CAM1's tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "services/recorder/fixtures_minutes.h"
#include "services/recorder/journal_enregistreur.h"
#include "services/recorder/serveur_enregistreur.h"
#include "tests/support/recorder/media_test.h"

namespace recherche_test {

// `minutes` as LitMinutesFixture reads them; the media made in `dossier`/media, the minutes
// under `dossier`/drives.
inline void EcritJourCam1(const std::filesystem::path& dossier, const std::string& minutes,
                          const std::vector<std::string>& annexes)
{
    ASSERT_TRUE(recorder_test::FaitMedia(dossier / "media", "CAM1", ".mjpeg"));
    DescriptionFixture d;
    d.racine = "c:\\rec\\CAM1";
    d.codec = CodecFlux::Mjpeg;
    d.flux = dossier / "media" / "CAM1.mjpeg";
    d.date = "14-12-2026";
    d.heure = 10;
    d.premiereMinute = 5;
    d.minutes = *LitMinutesFixture(minutes);
    d.annexes = annexes;
    std::string erreur;
    ASSERT_TRUE(EcritFixture(d, dossier / "drives", erreur)) << erreur;
}

// The stand-in serving CAM1 ("c:\rec\CAM1") from `disques`, started.
inline std::unique_ptr<ServeurEnregistreur> DemarreEnregistreurCam1(const std::filesystem::path& disques,
                                                                    JournalEnregistreur& journal)
{
    ParametresServeur p;
    p.disques = disques;
    std::vector<CameraServie> servies(1);
    servies[0].libelle = "CAM1";
    servies[0].stockage = "c:\\rec\\CAM1";
    auto serveur = std::make_unique<ServeurEnregistreur>(p, servies, journal, zr8::clock());
    EXPECT_TRUE(serveur->Demarre());
    return serveur;
}

} // namespace recherche_test
