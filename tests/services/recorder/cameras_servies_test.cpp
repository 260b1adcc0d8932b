// The stand-in's fault options name a camera by its id, as its media does: they keep to that
// camera after a rename or a swap of labels, and a camera that takes the old label does not get
// them. A camera without an id is named by its label.
#include <gtest/gtest.h>

#include "services/recorder/cameras_servies.h"
#include "support/temp_folder.h"

namespace {

TEST(CamerasServies, TheFaultOptionsFollowTheCamerasIdThroughARename)
{
    zr8::test::TempFolder dossier;
    JournalEnregistreur journal{dossier / "journal.log"};
    OptionsEnregistreur options;
    options.media = dossier / "media";
    options.muettes = {"CAM2"};
    options.gardesSeules = {"CAM3"};
    options.marqueurs = {"CAM4", "SANSID"};
    ConfigurationEnregistreur avant;
    avant.cameras = {{"CAM2", CodecFlux::H264, "c:\\r\\CAM2", 2}, {"CAM3", CodecFlux::H264, "c:\\r\\CAM3", 3},
                     {"CAM4", CodecFlux::H264, "c:\\r\\CAM4", 4}, {"SANSID", CodecFlux::H264, "c:\\r\\S", 0}};
    // CAM2 renamed, CAM3 and CAM4 swap their labels.
    ConfigurationEnregistreur apres = avant;
    apres.cameras[0].libelle = "ENTREE";
    apres.cameras[1].libelle = "CAM4";
    apres.cameras[2].libelle = "CAM3";
    const auto chargees = ChargeCamerasServies(avant, options, journal);
    for (const auto& cameras : {ChargeCamerasServies(apres, options, journal),
                                RechargeCamerasServies(chargees, apres, options, journal)}) {
        ASSERT_EQ(cameras.size(), 4u);
        EXPECT_EQ(cameras[0].libelle, "ENTREE");
        EXPECT_TRUE(cameras[0].muette);
        EXPECT_TRUE(cameras[1].gardeSeule) << "id 3, now labelled CAM4";
        EXPECT_FALSE(cameras[1].marqueur);
        EXPECT_TRUE(cameras[2].marqueur) << "id 4, now labelled CAM3";
        EXPECT_FALSE(cameras[2].gardeSeule);
        EXPECT_TRUE(cameras[3].marqueur) << "no id: its label";
        EXPECT_FALSE(cameras[1].muette || cameras[2].muette || cameras[3].muette);
    }
}

} // namespace
