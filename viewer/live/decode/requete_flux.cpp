/*
 * Builds the stream request for a camera and picks the port and kind of address to connect to.
 */
#include "viewer/live/decode/requete_flux.h"

#include <cstdio>

#include "platform/texte_formate.h"

std::string RequeteFlux(const char* nomCamera, bool liaisonLente, int32_t nombreVoiesMosaique)
{
    // The slow link comes first: even a single pane then asks with XNC and ADSL.
    if (liaisonLente)
        return zr8::formatText("XNC;%.20s;ADSL", nomCamera);
    if (nombreVoiesMosaique == 1)
        return zr8::formatText("YNC;%.20s;", nomCamera);
    return zr8::formatText("XNC;%.20s;", nomCamera);
}

bool AdresseNumerique(const std::string& texte)
{
    int a = 0, b = 0, c = 0, d = 0;
    // sscanf returns how many fields it filled: "1.2.3" gives 3 and so counts as a host name.
    return std::sscanf(texte.c_str(), "%d.%d.%d.%d", &a, &b, &c, &d) == 4;
}

PointConnexion ChoisitPointConnexion(bool multiSites, const std::string& adresse, int32_t portVoie,
                                     int32_t portServeur)
{
    return {adresse, multiSites ? portVoie : portServeur, !AdresseNumerique(adresse)};
}
