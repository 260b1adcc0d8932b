#pragma once
// The preview slot as the paint finds it: an acquisition object and an analysis object in slot
// 0, a display thread whose paint the test runs by hand, a fake clock, and pictures left
// pending under the camera lock as the analysis loop leaves them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/support/fake_clock.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/analysis/th_affichage_reglage.h"
#include "zozivezo/analysis/th_analyse.h"

// An in-memory picture: 54-byte header, 24 bits, rows bottom-up; pixel (x, y) is
// (b, g, r) = (x, y, x + y) modulo 256, shifted by graine.
std::vector<uint8_t> ImageBmp(int largeur, int hauteur, int graine = 0);

class BancAffichage : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Leaves a picture pending, ready byte set, as the analysis loop does.
    void PoseImageDirecte(const std::vector<uint8_t>& image, int largeur, int hauteur);
    void PoseImageRetour(const std::vector<uint8_t>& image);
    void FixeCompteur(int32_t images) { apercu->NombreImages = images; }

    zr8::test::FakeClock horloge;
    std::unique_ptr<TH_RecupVideo> apercu;
    std::unique_ptr<TH_analyse> analyse;
    std::unique_ptr<TH_AffichageReglage> affichage;
};
