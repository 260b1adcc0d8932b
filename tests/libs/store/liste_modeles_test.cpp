// The model list: the label of a model index, and the model file name of an index.
#include <gtest/gtest.h>

#include "tests/libs/store/dossier_devices.h"
#include "libs/store/liste_modeles.h"

namespace {

using zr8::test::DossierDevices;

// A label is the text before the first semicolon, or the whole line without one, cut to 50
// characters. Indexes start at 0 and count empty lines too.
TEST(NomModeleCamera, LabelOfEachLine)
{
    DossierDevices devices;
    const std::string long60(60, 'L');
    devices.Ecrit("modeles.lst", "Axis M1011;axis.txt\r\n"
                                 "Sans point-virgule\r\n"
                                 "\r\n" +
                                     long60 +
                                     ";long.txt\r\n"
                                     "Dernier;dernier.txt");
    struct Cas {
        int index;
        std::string libelle;
    } cas[] = {
        {0, "Axis M1011"},
        {1, "Sans point-virgule"},
        {2, ""},
        {3, std::string(50, 'L')},
        {4, "Dernier"}, // a last line without line end counts
        {5, ""}, // past the last line
        {-1, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(std::string(NomModeleCamera(c.index)), c.libelle);
    }
}

TEST(NomModeleCamera, LongLinesCountAsSeveralLines)
{
    DossierDevices devices;
    // 254 characters fill one read; the line end then makes an empty line of its own.
    devices.Ecrit("modeles.lst", std::string(254, 'a') + "\r\n" + std::string(300, 'b') + "\r\nSuite;s.txt\r\n");
    EXPECT_EQ(std::string(NomModeleCamera(0)), std::string(50, 'a'));
    EXPECT_EQ(std::string(NomModeleCamera(1)), "");
    EXPECT_EQ(std::string(NomModeleCamera(2)), std::string(50, 'b'));
    EXPECT_EQ(std::string(NomModeleCamera(3)), std::string(46, 'b'));
    EXPECT_EQ(std::string(NomModeleCamera(4)), "Suite");
}

TEST(NomModeleCamera, OneBufferForEveryCall)
{
    DossierDevices devices;
    devices.Ecrit("modeles.lst", "Premier;a.txt\nSecond;b.txt\n");
    const char* a = NomModeleCamera(0);
    const char* b = NomModeleCamera(1);
    // Both calls return the same address, so the second has replaced the text of the first: a
    // caller that wants to keep a label must copy it before asking for another.
    EXPECT_EQ(a, b);
    EXPECT_STREQ(a, "Second");
}

TEST(NomModeleCamera, MissingListGivesEmptyText)
{
    DossierDevices devices;
    EXPECT_STREQ(NomModeleCamera(0), "");
}

// The name runs from the first semicolon to the line end and is cut to 80 characters; later
// semicolons belong to it, as in "a;b.txt". A last line without a line end gives no name, although
// NomModeleCamera still gives its label.
TEST(NomFichierModele, NameAfterTheFirstSemicolonWithALineEnd)
{
    DossierDevices devices;
    // Written here with other capitals than in the label tests: the list is found either way.
    devices.Ecrit("Modeles.LST", "Axis;axis.txt\r\n"
                                 "Sans;\r\n"
                                 "Aucun\r\n"
                                 "Deux;a;b.txt\r\n"
                                 "Long;" +
                                     std::string(90, 'n') + "\r\nDernier;dernier.txt");
    struct Cas {
        int index;
        std::string nom;
    } cas[] = {
        {0, "axis.txt"}, // CR LF: no CR kept
        {1, ""},
        {2, ""},
        {3, "a;b.txt"},
        {4, std::string(80, 'n')},
        {5, ""}, // no line end
        {6, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(NomFichierModele(c.index), c.nom);
    }
}

TEST(FichierDevices, FindsNamesWithoutRegardToCaseAndStaysInTheFolder)
{
    DossierDevices devices;
    devices.Ecrit("AXIS.TXT", "x");
    // The path returned carries the name as it is on disk, not as it was asked for.
    EXPECT_EQ(FichierDevices("axis.txt").filename(), "AXIS.TXT");
    // A name with a directory part is refused even though it ends in "axis.txt", which was found
    // just above.
    EXPECT_TRUE(FichierDevices("../DEVICES/axis.txt").empty());
    EXPECT_TRUE(FichierDevices("..").empty());
    EXPECT_TRUE(FichierDevices("").empty());
}

} // namespace
