// The pure pieces of the connection layer: target texts, the bounded buffer of whole units and
// the paths the library builds.
#include <gtest/gtest.h>

#include <string>

#include "libs/camera/cible.h"
#include "libs/camera/file_unites.h"
#include "libs/camera/zelaxis.h"

// A port that is missing, empty, above 65535 or not all digits gives the default 554, and the
// address is still cut at the colon.
TEST(CibleCamera, AddressAndPort)
{
    struct Cas {
        const char* texte;
        const char* adresse;
        uint16_t port;
    } cas[] = {
        {"10.0.0.5", "10.0.0.5", 554},   {"10.0.0.5:8554", "10.0.0.5", 8554},
        {"10.0.0.5:", "10.0.0.5", 554},  {"10.0.0.5:70000", "10.0.0.5", 554},
        {"10.0.0.5:8a", "10.0.0.5", 554},
    };
    for (const Cas& c : cas) {
        const Cible cible = LitCible(c.texte, 554);
        EXPECT_EQ(cible.adresse, c.adresse) << c.texte;
        EXPECT_EQ(cible.port, c.port) << c.texte;
    }
}

// Units go in and come out whole. With a capacity of 10, 4 + 5 = 9 bytes fit, and another 4 would
// make 13.
TEST(FileUnites, WholeUnitsOnlyAndBounded)
{
    FileUnites file(10);
    const uint8_t a[4] = {1, 2, 3, 4};
    const uint8_t b[5] = {5, 6, 7, 8, 9};
    EXPECT_TRUE(file.Ajoute(a, 4));
    EXPECT_TRUE(file.Ajoute(b, 5));
    EXPECT_FALSE(file.Ajoute(a, 4)) << "past the capacity: dropped whole";
    uint8_t tampon[16] = {};
    // Six bytes hold the first unit but not both, which need 9.
    EXPECT_EQ(file.Lit(tampon, 6), 4) << "the second unit does not fit: left for the next read";
    EXPECT_EQ(file.Lit(tampon, 16), 5);
    EXPECT_EQ(tampon[0], 5);
    EXPECT_EQ(file.Lit(tampon, 16), 0);
    EXPECT_TRUE(file.Ajoute(b, 5));
    // The second read also gives 0, with ample room, which shows that the unit has left the queue
    // and cannot block it.
    EXPECT_EQ(file.Lit(tampon, 3), 0) << "a unit longer than the reader's buffer is dropped";
    EXPECT_EQ(file.Lit(tampon, 16), 0);
}

// Channel 0 is written as camera=1, while channel 2 keeps its number.
TEST(CheminsZelaxis, ChannelRateAndProfile)
{
    EXPECT_EQ(CheminCanalZelaxis(2, 15), "/axis-media/media.amp?videocodec=h264&camera=2&fps=15");
    EXPECT_EQ(CheminCanalZelaxis(0, 20), "/axis-media/media.amp?videocodec=h264&camera=1&fps=20");
    EXPECT_EQ(CheminProfilZelaxis(1, "Quality"), "/axis-media/media.amp?videocodec=h264&camera=1&streamprofile=Quality");
}
