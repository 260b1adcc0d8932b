#pragma once
// The settings program's save of a renamed camera: the cameras file loaded, the label changed,
// the table sorted by label and the file written, as the camera page saves it.
// Header only: the test program links the store.
#include <filesystem>
#include <string>

#include "libs/store/tables/chargeurs.h"
#include "libs/store/tables/sauveurs.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/tables/tris.h"

namespace zr8::test {

// False when the file could not be read or written, or holds no camera of that label.
inline bool RenommeCamera(const std::filesystem::path& donnees, const std::string& ancien, const std::string& nouveau)
{
    VideTables();
    if (!ChargeParametresCameras(donnees))
        return false;
    TablesParametres& t = Tables();
    bool trouve = false;
    for (int i = 0; i < t.NbCameras; ++i)
        if (t.ParametresCameras[std::size_t(i)].Libelle() == ancien) {
            t.ParametresCameras[std::size_t(i)].FixeLibelle(nouveau);
            trouve = true;
        }
    TrieCameras();
    return trouve && SauveParametresCameras(donnees);
}

} // namespace zr8::test
