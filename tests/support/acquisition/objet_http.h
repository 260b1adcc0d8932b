#pragma once
// An acquisition object of the HTTP tests, built suspended in a program folder of its own and
// set up as a wanted camera of a given family and kind at a loopback address.
#include <memory>
#include <string>
#include <vector>

#include "tests/support/acquisition/fixture_acquisition.h"
#include "libs/codec/photo_jpeg.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace zr8::test {

struct CameraHttp {
    int32_t famille = FamilleMjpeg;
    int32_t typeMp4 = 0;
    int32_t typeMjpeg = 1;
    int32_t typeH264 = 0;
    std::string adresse = "127.0.0.1";
    int32_t port = 80;
    std::string utilisateur = "admin";
    std::string motDePasse = "secret";
};

class DossierHttp {
public:
    DossierHttp();
    // A suspended object with the camera's values, wanted (AcquisitionActive, DemandeConnexion).
    std::unique_ptr<TH_RecupVideo> Objet(const CameraHttp& camera) const;
    const std::filesystem::path& Racine() const { return dossier_.Racine(); }

private:
    DossierProgramme dossier_;
};

// The bytes of the object's camera buffer.
std::string OctetsEntree(const TH_RecupVideo& o);

// The JPEG pictures that an SOI/EOI scan finds in the bytes, decoded.
std::vector<ImageRvb> Images(const std::string& octets);

} // namespace zr8::test
