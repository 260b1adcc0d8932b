/*
 * Tests seven fields of a camera record in a fixed order, gathers the display names of those that
 * fail and joins them into one text.
 */
#include "zozivezo/window/verification_camera.h"

#include <cstdint>
#include <vector>

#include "platform/cp1252.h"
#include "libs/store/enregistrements/parametres_camera.h"

namespace {

// 0 and 65535 both pass; -1 and 65536 do not.
bool portValide(int32_t port) { return port >= 0 && port <= 65535; }

} // namespace

std::string ChampsCameraFautifs(const ParametresCamera& camera)
{
    std::vector<std::string> noms;
    if (camera.IndexModele() < 0)
        noms.push_back(zr8::ansi("Modèle"));
    if (camera.IndexEntree() < 0)
        noms.push_back(zr8::ansi("N° de voie"));
    if (camera.Compression() < 0)
        noms.push_back("Compression");
    if (camera.Login().empty())
        noms.push_back("Login camera");
    if (!portValide(camera.PortHttp()))
        noms.push_back("Port http");
    if (!portValide(camera.PortRtsp()))
        noms.push_back("Port rtsp");
    if (!portValide(camera.PortRtspUnicast()))
        noms.push_back("Port rtsp unicast");
    // The separator goes before each name but the first, so two faults give "Compression\r\nPort
    // http" with no line break at the end.
    std::string liste;
    for (const std::string& nom : noms)
        liste += (liste.empty() ? "" : "\r\n") + nom;
    return liste;
}
