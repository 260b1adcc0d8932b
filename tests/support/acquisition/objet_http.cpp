/*
 * Builds suspended acquisition objects aimed at a test camera and reads back what they received.
 * Objet passes some values through the record and sets the others on the finished object.
 * OctetsEntree copies the received bytes, which Images can cut into pictures.
 */
#include "objet_http.h"

#include "libs/store/verrous.h"

namespace zr8::test {

DossierHttp::DossierHttp()
{
    CreeSemaphores();
}

std::unique_ptr<TH_RecupVideo> DossierHttp::Objet(const CameraHttp& c) const
{
    ParametresAcquisition record = RecordReglage(0);
    record.FamilleFlux = c.famille;
    record.PortHttp = c.port;
    record.Utilisateur = c.utilisateur;
    record.MotDePasse = c.motDePasse;
    auto o = ObjetSuspendu(record);
    o->AdresseCamera = c.adresse;
    o->TypeMp4 = c.typeMp4;
    o->TypeMjpeg = c.typeMjpeg;
    o->TypeH264 = c.typeH264;
    o->AcquisitionActive = 1;
    o->DemandeConnexion = 1;
    return o;
}

std::string OctetsEntree(const TH_RecupVideo& o)
{
    return std::string(reinterpret_cast<const char*>(o.TamponEntree.Donnees()), std::size_t(o.LongueurEntree.load()));
}

std::vector<ImageRvb> Images(const std::string& octets)
{
    std::vector<ImageRvb> images;
    for (std::size_t debut = octets.find("\xFF\xD8"); debut != std::string::npos;) {
        const std::size_t fin = octets.find("\xFF\xD9", debut);
        // A picture whose end marker hasn't arrived is left out, and the scan stops there.
        if (fin == std::string::npos)
            break;
        // The length includes the two bytes of the end marker. A span that doesn't decode is
        // skipped.
        if (auto image = DecodeJpeg(reinterpret_cast<const uint8_t*>(octets.data()) + debut, fin + 2 - debut))
            images.push_back(std::move(*image));
        debut = octets.find("\xFF\xD8", fin);
    }
    return images;
}

} // namespace zr8::test
