#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/analysis/pipeline_apercu.h"
#include "zozivezo/analysis/th_ana_simplifiee.h"
#include "libs/store/verrous.h"

TEST(PriseAnaSimplifiee, TheEditedCamerasStreamJoinsTheWorkBufferOnlyForAWantedH264Camera)
{
    zr8::test::TempFolder racine;
    zr8::test::ScopedEnv env("ZR8_ROOT", racine.path().string());
    CreeSemaphores();
    ParametresAcquisition record = ParametresAcquisitionCamera(ParametresCamera{}, 0);
    TH_RecupVideo source(true, &record, 1);
    DelaisAnaSimplifiee d;
    d.Demarrage = 3600000;
    Th_ana_simplifiee ana(true, 1, 0, d);
    const uint8_t octets[4] = {0, 0, 0, 1};
    auto recoit = [&] { source.TamponEntree.Ajoute(source.LongueurEntree, octets, 4, source.CapaciteTampon.load()); };

    recoit();
    EXPECT_FALSE(PrendEntreeReglage(ana, source));
    EXPECT_EQ(ana.TailleTamponTravail.load(), 0) << "an MPEG-4 camera is left to the fan-out";
    EXPECT_EQ(source.LongueurEntree.load(), 4);

    source.FamilleFlux = FamilleH264;
    source.AnalyseSimplifiee = 1;
    EXPECT_TRUE(PrendEntreeReglage(ana, source));
    EXPECT_EQ(ana.TailleTamponTravail.load(), 4);
    EXPECT_EQ(source.LongueurEntree.load(), 0);

    ana.TailleTamponTravail = CapaciteTravailSimplifie - 4;
    recoit();
    EXPECT_TRUE(PrendEntreeReglage(ana, source));
    EXPECT_EQ(ana.TailleTamponTravail.load(), 0) << "pending and new bytes reaching 2 MiB are both dropped";
    EXPECT_EQ(source.LongueurEntree.load(), 0);

    ana.TailleTamponTravail = CapaciteTravailSimplifie - 5;
    recoit();
    EXPECT_TRUE(PrendEntreeReglage(ana, source));
    EXPECT_EQ(ana.TailleTamponTravail.load(), CapaciteTravailSimplifie - 1);
}
