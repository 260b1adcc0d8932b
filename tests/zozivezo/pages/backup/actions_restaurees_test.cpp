// The committed folder actions a restore leaves, from the committed file it would put in place,
// the cameras it restores and the cameras in place before it (whose folders the recorder holds).
#include <gtest/gtest.h>

#include "zozivezo/pages/backup/actions_restaurees.h"

namespace {

// Checks the text that ActionsApresRestauration returns for a set of committed action lines, the
// cameras being restored and the cameras in place before. The result drops the lines that would
// touch a restored camera's folder, keeps the others in order, then adds the renames that bring
// each moved folder back. Cameras are matched by number, and folders without regard to letter
// case.
const std::string Cam2 = "c:\\zr8\\enregistrements\\CAM2";
const std::string Nord = "c:\\zr8\\enregistrements\\entree_nord";

// One line of the action file: the verb, the old and the new folder separated by tabs, ended by CR
// LF.
std::string renomme(const std::string& ancien, const std::string& nouveau)
{
    return "RenameDir\t" + ancien + "\t" + nouveau + "\r\n";
}

TEST(ActionsRestaurees, EveryRestoredCameraEndsInItsRestoredFolder)
{
    struct Cas {
        const char* nom;
        std::string actions;
        // The folders as they are on the recorder when the restore begins, thus the source side of
        // the added renames.
        std::vector<DossierCamera> enPlace;
        std::string attendu;
    };
    const std::vector<DossierCamera> restaurees = {{1, "c:\\zr8\\enregistrements\\CAM1"}, {2, Cam2}};
    const std::string autres = "RemoveDir\tc:\\zr8\\ancienne\r\nRenameDir\tc:\\zr8\\a\tc:\\zr8\\b\r\n";
    // Order matters when folders depend on each other. In the chain, CAM1 is free, so camera 1
    // moves there first and frees CAM2 for camera 2. In the swap no folder is free, so CAM2 is
    // parked under a .tmp name before the other two renames.
    const std::vector<Cas> cas = {
        {"a rename sent since the backup is undone, and the sent line goes", renomme(Cam2, Nord),
         {{1, "c:\\zr8\\enregistrements\\CAM1"}, {2, Nord}}, renomme(Nord, Cam2)},
        {"the backup's own committed lines stay before the undoing rename", autres, {{2, Nord}},
         autres + renomme(Nord, Cam2)},
        {"nothing renamed: the lines stay as they are", autres, restaurees, autres},
        {"a change of letter case alone is undone too", renomme(Cam2, "c:\\zr8\\enregistrements\\cam2"),
         {{2, "c:\\zr8\\enregistrements\\cam2"}}, renomme("c:\\zr8\\enregistrements\\cam2", Cam2)},
        {"a camera the backup does not hold keeps its folder and its lines",
         renomme("c:\\zr8\\x", "c:\\zr8\\cam7"), {{7, "c:\\zr8\\cam7"}}, renomme("c:\\zr8\\x", "c:\\zr8\\cam7")},
        {"a removal of a restored camera's folder never reaches the recorder", "RemoveDir\t" + Cam2 + "\r\n",
         restaurees, ""},
        {"a rename into a restored camera's folder goes, in any case", renomme("c:\\zr8\\old2", "C:\\ZR8\\ENREGISTREMENTS\\cam2"),
         restaurees, ""},
        {"a camera new since the backup is no restored camera", renomme(Cam2, Nord), {{9, Nord}}, ""},
        {"cameras that swapped folders swap back through a temporary name", "",
         {{1, Cam2}, {2, "c:\\zr8\\enregistrements\\CAM1"}},
         renomme(Cam2, Cam2 + ".tmp") + renomme("c:\\zr8\\enregistrements\\CAM1", Cam2) +
             renomme(Cam2 + ".tmp", "c:\\zr8\\enregistrements\\CAM1")},
        {"a chain runs from its free end", "", {{1, Cam2}, {2, Nord}},
         renomme(Cam2, "c:\\zr8\\enregistrements\\CAM1") + renomme(Nord, Cam2)},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ActionsApresRestauration(c.actions, restaurees, c.enPlace), c.attendu) << c.nom;
}

} // namespace
