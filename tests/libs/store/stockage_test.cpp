// Storage folder of a camera from its old folder, old label and new label.
#include <gtest/gtest.h>

#include "platform/cp1252.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/voies_enregistreur.h"

namespace {

TEST(CheminStockage, Cases)
{
    VideTables();
    Tables().NbEnregistreurs = 1;
    Tables().ParametresEnregistreurs[0].FixeRepertoireStockage("e:\\rec");
    struct Cas {
        int32_t index;
        std::string actuel, ancien, nouveau, attendu;
    } cas[] = {
        {0, "d:\\stock\\cam1", "CAM1", zr8::ansi("Entrée"), zr8::ansi("d:\\stock\\entrée")},
        {0, "", "CAM4", "CAM4", "e:\\rec\\cam4"},
        {0, "e:\\videos\\parking", "CAM1", "CAM2", "e:\\videos\\parking\\cam2"},
        {0, "c:\\stockage\\cam1", "Cam1", "Cam2", "c:\\stockage\\cam2"},
        // A folder kept in the case it was stored with still ends with the label.
        {0, "c:\\stockage\\CAM1", "Cam1", "Cam2", "c:\\stockage\\cam2"},
        {0, "C:\\Stockage\\cam1", "CAM1", "CAM2", "C:\\Stockage\\cam2"},
        {-1, "", "", "Cam2", "c:\\stockage\\cam2"},
        {0, "f:\\video\\", "X", "  Porte Nord ", "f:\\video\\porte nord"},
        {0, zr8::ansi("d:\\ÉTÉ\\hall"), "HALL", zr8::ansi("SALLE À MANGER"), zr8::ansi("d:\\ÉTÉ\\salle à manger")},
        // Only a whole last part is the old label.
        {0, "d:\\stockcam1", "CAM1", "CAM2", "d:\\stockcam1\\cam2"},
        // An empty old label never cuts the folder.
        {0, "d:\\stock", "", "CAM2", "d:\\stock\\cam2"},
        {0, "cam1", "CAM1", "CAM2", "cam1\\cam2"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.actuel + " " + c.ancien + " " + c.nouveau);
        EXPECT_EQ(CheminStockageCamera(c.index, 3, c.actuel, c.ancien, c.nouveau), c.attendu);
    }
    VideTables();
}

} // namespace
