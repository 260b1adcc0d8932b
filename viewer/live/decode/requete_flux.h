#pragma once
// What a pane's transport thread asks the recorder for, and where: the stream request of the
// pane's camera and the endpoint of its connection.
#include <cstdint>
#include <string>

// "XNC;<name>;ADSL" on a slow link, else "YNC;<name>;" when the mosaic shows exactly one pane,
// else "XNC;<name>;"; the name cut to 20 characters.
std::string RequeteFlux(const char* nomCamera, bool liaisonLente, int32_t nombreVoiesMosaique);

// True when the text reads as four dot-separated decimal numbers ("%d.%d.%d.%d" fills four
// fields); anything else is a host name.
bool AdresseNumerique(const std::string& texte);

struct PointConnexion {
    std::string adresse; // the address text as given
    int32_t port = 0;
    bool parNom = false; // the text is a host name to resolve
};

// Multi-site mode: the pane's recorder port; otherwise the global recorder port. The address is
// the pane's recorder address in both modes.
PointConnexion ChoisitPointConnexion(bool multiSites, const std::string& adresse, int32_t portVoie,
                                     int32_t portServeur);
