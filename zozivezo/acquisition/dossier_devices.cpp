#include "zozivezo/acquisition/modele_camera.h"

#include "platform/folders.h"

std::filesystem::path DossierDevices()
{
    return zr8::programFolder() / "DEVICES";
}
