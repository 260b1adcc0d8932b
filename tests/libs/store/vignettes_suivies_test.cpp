// Thumbnails following their cameras' labels between two camera files, on a temporary data
// folder.
#include <gtest/gtest.h>
#include <filesystem>
#include <string>

#include "libs/store/vignettes_suivies.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;
using zr8::test::readFile;
using zr8::test::writeFile;

namespace {

struct Cas {
    const char* nom;
    std::map<std::string, std::string> avant; // file -> bytes in the data folder
    LibellesCameras libellesAvant, libellesApres;
    std::map<std::string, std::string> apres; // the data folder afterwards, every file
    SuiviVignettes suivi = SuiviVignettes::Envoi;
};

std::map<std::string, std::string> contenu(const fs::path& dossier)
{
    std::map<std::string, std::string> fichiers;
    for (const auto& e : fs::directory_iterator(dossier))
        fichiers[e.path().filename().string()] = readFile(e.path());
    return fichiers;
}

// The follow under test: the thumbnails' by default.
void suitVignettes(const fs::path& donnees, const Cas& c)
{
    SuitVignettes(donnees, c.libellesAvant, c.libellesApres, c.suivi);
}

template <std::size_t N>
void verifie(const Cas (&cas)[N], void (*suit)(const fs::path&, const Cas&) = suitVignettes)
{
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        zr8::test::TempFolder donnees;
        for (const auto& [nom, octets] : c.avant)
            writeFile(donnees / nom, octets);
        suit(donnees.path(), c);
        EXPECT_EQ(contenu(donnees.path()), c.apres);
    }
}

} // namespace

TEST(VignettesSuivies, EachRenamedCameraTakesItsThumbnailOnce)
{
    const Cas cas[] = {
        {"a renamed camera", {{"CAM1.bmp", "un"}, {"CAM2.bmp", "deux"}}, {{1, "CAM1"}, {2, "CAM2"}},
         {{1, "ENTREE"}, {2, "CAM2"}}, {{"ENTREE.bmp", "un"}, {"CAM2.bmp", "deux"}}},
        {"a thumbnail taken under the new label stays", {{"CAM1.bmp", "ancienne"}, {"ENTREE.bmp", "nouvelle"}},
         {{1, "CAM1"}}, {{1, "ENTREE"}}, {{"ENTREE.bmp", "nouvelle"}}},
        {"two cameras swap their labels", {{"CAM1.bmp", "un"}, {"CAM2.bmp", "deux"}}, {{1, "CAM1"}, {2, "CAM2"}},
         {{1, "CAM2"}, {2, "CAM1"}}, {{"CAM2.bmp", "un"}, {"CAM1.bmp", "deux"}}},
        {"a chain of renames", {{"A.bmp", "a"}, {"B.bmp", "b"}}, {{1, "A"}, {2, "B"}}, {{1, "B"}, {2, "C"}},
         {{"B.bmp", "a"}, {"C.bmp", "b"}}},
        {"a camera without thumbnail, one removed, one added", {{"CAM3.bmp", "trois"}, {"AUTRE.ref", "ref"}},
         {{1, "CAM1"}, {3, "CAM3"}}, {{1, "ENTREE"}, {4, "CAM3B"}},
         {{"CAM3.bmp", "trois"}, {"AUTRE.ref", "ref"}}},
    };
    verifie(cas);
}

// Camera 2 labelled A is gone from the new list (a backup taken before it existed, or deleted
// in the same send) while camera 1 takes the label A back: camera 1 keeps its own picture, and
// never shows camera 2's.
TEST(VignettesSuivies, ACameraThatTakesTheLabelOfOneThatIsGoneKeepsItsOwnPicture)
{
    using enum SuiviVignettes;
    const Cas cas[] = {
        {"restore: camera 1 takes A back", {{"C.bmp", "un"}, {"A.bmp", "deux"}}, {{1, "C"}, {2, "A"}}, {{1, "A"}},
         {{"A.bmp", "un"}}, Restauration},
        {"send: camera 2 deleted, camera 1 renamed A", {{"C.bmp", "un"}, {"A.bmp", "deux"}}, {{1, "C"}, {2, "A"}},
         {{1, "A"}}, {{"A.bmp", "un"}}, Envoi},
        {"restore: camera 1 without picture", {{"A.bmp", "deux"}}, {{1, "C"}, {2, "A"}}, {{1, "A"}}, {}, Restauration},
        {"restore: a camera of the backup only", {{"A.bmp", "deux"}}, {{2, "A"}}, {{1, "A"}}, {}, Restauration},
        {"send: a new camera under a deleted one's label", {{"A.bmp", "deux"}}, {{2, "A"}}, {{3, "A"}}, {}, Envoi},
        {"restore: a swap, the third camera lacking", {{"A.bmp", "un"}, {"B.bmp", "deux"}, {"C.bmp", "trois"}},
         {{1, "A"}, {2, "B"}, {3, "C"}}, {{1, "B"}, {2, "A"}}, {{"B.bmp", "un"}, {"A.bmp", "deux"}, {"C.bmp", "trois"}},
         Restauration},
        {"restore: a chain ending on the lacking camera's label", {{"A.bmp", "un"}, {"B.bmp", "deux"}},
         {{1, "A"}, {2, "B"}}, {{1, "B"}}, {{"B.bmp", "un"}}, Restauration},
        {"restore: a file no camera named is replaced", {{"C.bmp", "un"}, {"A.bmp", "ancienne"}}, {{1, "C"}},
         {{1, "A"}}, {{"A.bmp", "un"}}, Restauration},
    };
    verifie(cas);
}

// The devices' labels files follow their devices the same way, named on disk in UTF-8 like every
// file made from a label; a device's own file wins over one left under its new label.
TEST(LibellesESSuivis, EachRenamedDeviceTakesItsLabelsFile)
{
    const Cas cas[] = {
        {"a renamed device, named as typed", {{"PERIPH 1.csv", "e1"}}, {{1, "PERIPH 1"}}, {{1, "Caf\xE9 1"}},
         {{"Caf\xC3\xA9 1.csv", "e1"}}},
        {"two devices swap their labels", {{"P1.csv", "un"}, {"P2.csv", "deux"}}, {{1, "P1"}, {2, "P2"}},
         {{1, "P2"}, {2, "P1"}}, {{"P2.csv", "un"}, {"P1.csv", "deux"}}},
        {"a file no device named gives way to the device's own", {{"P1.csv", "un"}, {"NORD.csv", "orphelin"}},
         {{1, "P1"}}, {{1, "NORD"}}, {{"NORD.csv", "un"}}},
        {"a camera's thumbnail of the same label stays", {{"P1.csv", "un"}, {"P1.bmp", "image"}}, {{1, "P1"}},
         {{1, "P9"}}, {{"P9.csv", "un"}, {"P1.bmp", "image"}}},
        {"a file of an earlier version's Windows-1252 name is found", {{"CAF\xC9.csv", "un"}}, {{1, "CAF\xC9"}},
         {{1, "NORD"}}, {{"NORD.csv", "un"}}},
    };
    verifie(cas, [](const fs::path& donnees, const Cas& c) { SuitLibellesES(donnees, c.libellesAvant, c.libellesApres); });
}
