// Folder renames that take effect together, ordered so that the recorder can carry them out one
// line after the other: each step renames onto a name no folder holds at that moment.
#include <gtest/gtest.h>

#include <set>

#include "libs/store/renommages_simultanes.h"
#include "platform/casefold.h"

namespace {

using Renommages = std::vector<RenommageDossier>;

// Plays the lines on a set of folders, as the recorder does: false at a rename whose source is
// missing or whose target exists.
bool joue(std::set<std::string>& dossiers, const Renommages& lignes)
{
    for (const RenommageDossier& r : lignes) {
        const auto source = dossiers.find(zr8::foldCase(r.ancien));
        const bool casSeul = zr8::equalsNoCase(r.ancien, r.nouveau);
        if (source == dossiers.end() || (!casSeul && dossiers.contains(zr8::foldCase(r.nouveau))))
            return false;
        dossiers.erase(source);
        dossiers.insert(zr8::foldCase(r.nouveau));
    }
    return true;
}

TEST(OrdonneRenommages, EveryFolderEndsUnderItsNewNameOneStepAtATime)
{
    struct Cas {
        const char* nom;
        Renommages renommages;
        Renommages attendu;
    };
    const std::vector<Cas> cas = {
        {"a swap goes through a temporary name", {{"CAM1", "CAM2"}, {"CAM2", "CAM1"}},
         {{"CAM1", "CAM1.tmp"}, {"CAM2", "CAM1"}, {"CAM1.tmp", "CAM2"}}},
        {"a rotation of three frees one folder after the other",
         {{"A", "B"}, {"B", "C"}, {"C", "A"}},
         {{"A", "A.tmp"}, {"C", "A"}, {"B", "C"}, {"A.tmp", "B"}}},
        {"a chain onto a free name runs from its free end", {{"A", "B"}, {"B", "C"}}, {{"B", "C"}, {"A", "B"}}},
        {"independent renames keep their order", {{"A", "X"}, {"B", "Y"}}, {{"A", "X"}, {"B", "Y"}}},
        {"a swap in another letter case is still a swap", {{"cam1", "CAM2"}, {"cam2", "CAM1"}},
         {{"cam1", "cam1.tmp"}, {"cam2", "CAM1"}, {"cam1.tmp", "CAM2"}}},
        {"a change of letter case alone is one step", {{"cam1", "CAM1"}}, {{"cam1", "CAM1"}}},
        {"the temporary name avoids every folder of the renames",
         {{"A", "A.tmp"}, {"A.tmp", "A"}},
         {{"A", "A.tmp2"}, {"A.tmp", "A"}, {"A.tmp2", "A.tmp"}}},
        {"a rename onto itself is no step", {{"A", "A"}}, {}},
        {"nothing to do", {}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const Renommages ordre = OrdonneRenommages(c.renommages);
        EXPECT_EQ(ordre, c.attendu);
        std::set<std::string> dossiers, attendus;
        for (const RenommageDossier& r : c.renommages)
            dossiers.insert(zr8::foldCase(r.ancien));
        for (const RenommageDossier& r : c.renommages)
            attendus.insert(zr8::foldCase(r.nouveau));
        EXPECT_TRUE(joue(dossiers, ordre));
        EXPECT_EQ(dossiers, attendus);
    }
}

} // namespace
