/*
 * Reads the RepDevices folder from the folder set built on the program folder.
 */
#include "zozivezo/acquisition/modele_camera.h"

#include "platform/folders.h"
#include "zozivezo/store/dossiers.h"

std::filesystem::path DossierDevices()
{
    return DossiersDe(zr8::programFolder()).RepDevices;
}
