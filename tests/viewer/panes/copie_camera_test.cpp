// The camera copy into a pane record: every listed field, texts capped, links whole, run state kept.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "viewer/panes/copie_camera.h"

namespace {

// Fills the whole array and leaves no terminating NUL, so a copy that relied on one would run past
// the field. N comes from the array type, so a plain pointer does not compile.
template <std::size_t N> void remplit(char (&texte)[N], char lettre) { std::memset(texte, lettre, N); }

FicheCamera cameraPleine()
{
    FicheCamera c;
    remplit(c.AdresseEnregistreur, 'a'); // 41 bytes without a NUL
    remplit(c.NomCamera, 'n');
    remplit(c.NomSite, 's');
    remplit(c.AdresseCamera, 'c');
    // The port, number and keys all differ, so a value copied into the wrong one of these fields
    // is noticed.
    c.PortEnregistreur = 6001;
    c.NumeroCamera = 7;
    c.CleCamera = 70;
    c.CleGlobale = 700;
    c.PtzAutorise = c.AlarmeMaintenue = c.LecturePlaques = c.ImagesRapides = 1;
    c.EnregistrementReduit = c.EnregistreEnMpeg4 = c.FluxJpeg = c.SonAutorise = 1;
    c.PlanningDefini = c.CarteSD = 1;
    c.CodecDirect = 2;
    c.CodecEnregistre = 1;
    c.MesuresLiees = c.RecoFacesLiees = 1;
    c.CodeCaisseOmc = 44;
    c.ZoomNiveau = 3;
    c.DureeZoom = 9;
    c.DureeConservation = 31;
    for (int i = 0; i < 6; ++i)
        c.ZonePlaques[i] = 10 + i;
    for (int i = 0; i < 4; ++i)
        c.LigneComptage[i] = 100 + i;
    c.LiensCaisses.NombreCaisses = 2;
    // Entry 4 lies beyond the count of 2 set above. The link blocks are copied whole, not just up
    // to their count, and this entry would reveal a shorter copy.
    c.LiensCaisses.Caisses[4].CodeCaisse = 5;
    std::strcpy(c.LiensCaisses.Caisses[1].NomCaisse, "Caisse 2");
    c.LiensCaisses.Caisses[3].Reserve[7] = 0x5a; // space of the data-source windows
    c.LiensCaisses.Caisses[4].OuvertureAuto = 1;
    c.LiensAcces.NombreAcces = 5;
    std::strcpy(c.LiensAcces.Acces[4].NomAcces, "Porte");
    c.LiensAcces.Acces[2].Reserve[38] = 0xa5;
    return c;
}

TEST(CopieCamera, CopiesEveryListedFieldAndCapsTexts)
{
    const FicheCamera c = cameraPleine();
    FicheVoie v;
    remplit(v.NomCamera, 'x'); // what the pane showed before
    CopieCameraVoie(c, v);

    // The source holds 41 letters without an end; the pane keeps 40 and a NUL in the last byte.
    // Building a std::string from the field depends on that NUL.
    EXPECT_EQ(std::string(v.AdresseEnregistreur), std::string(40, 'a'));
    EXPECT_EQ(std::string(v.NomCamera), std::string(20, 'n'));
    EXPECT_EQ(std::string(v.NomSite), std::string(20, 's'));
    EXPECT_EQ(std::string(v.AdresseCamera), std::string(40, 'c'));
    EXPECT_EQ(v.PortEnregistreur, 6001);
    EXPECT_EQ(v.NumeroCamera, 7);
    EXPECT_EQ(v.CleCamera, 70);
    EXPECT_EQ(v.CleGlobale, 700);
    for (uint8_t octet : {v.PtzAutorise, v.AlarmeMaintenue, v.LecturePlaques, v.ImagesRapides,
                          v.EnregistrementReduit, v.EnregistreEnMpeg4, v.FluxJpeg, v.SonAutorise,
                          v.PlanningDefini, v.CarteSD})
        EXPECT_EQ(octet, 1);
    EXPECT_EQ(v.CodecDirect, 2);
    EXPECT_EQ(v.CodecEnregistre, 1);
    EXPECT_EQ(v.MesuresLiees, 1);
    EXPECT_EQ(v.RecoFacesLiees, 1);
    EXPECT_EQ(v.CodeCaisseOmc, 44);
    EXPECT_EQ(v.ZoomNiveau, 3);
    EXPECT_EQ(v.DureeZoom, 9);
    EXPECT_EQ(v.DureeConservation, 31);
    EXPECT_EQ(0, std::memcmp(v.ZonePlaques, c.ZonePlaques, sizeof c.ZonePlaques));
    EXPECT_EQ(0, std::memcmp(v.LigneComptage, c.LigneComptage, sizeof c.LigneComptage));
    // Comparing raw memory also covers the entries past the count and the Reserve bytes, which a
    // comparison of named fields would miss.
    EXPECT_EQ(0, std::memcmp(&v.LiensCaisses, &c.LiensCaisses, sizeof c.LiensCaisses));
    EXPECT_EQ(0, std::memcmp(&v.LiensAcces, &c.LiensAcces, sizeof c.LiensAcces));
}

TEST(CopieCamera, ShorterNameClearsTheRestOfTheField)
{
    FicheCamera c;
    std::strcpy(c.NomCamera, "CAM1");
    FicheVoie v;
    remplit(v.NomCamera, 'x');
    // Ends the old text of twenty letters, so the field starts out as a valid string that is
    // longer than the new name.
    v.NomCamera[20] = 0;
    CopieCameraVoie(c, v);
    EXPECT_STREQ(v.NomCamera, "CAM1");
    // Checking from index 4 to the end requires zeros in the whole rest. EXPECT_STREQ alone would
    // be content with a NUL at index 4 and old letters after it.
    for (std::size_t i = 4; i < sizeof v.NomCamera; ++i)
        EXPECT_EQ(v.NomCamera[i], 0) << i;
}

TEST(CopieCamera, LeavesThePaneRunStateAlone)
{
    // Both values are tried, because a copy that always cleared the flags would pass with 0 and
    // one that always set them would pass with 1.
    for (uint8_t etat : {0, 1}) {
        FicheVoie v;
        v.VoieActive = v.LectureActive = v.SonActif = etat;
        CopieCameraVoie(cameraPleine(), v);
        EXPECT_EQ(v.VoieActive, etat);
        EXPECT_EQ(v.LectureActive, etat);
        EXPECT_EQ(v.SonActif, etat);
    }
}

} // namespace
