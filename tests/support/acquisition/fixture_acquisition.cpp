/*
 * Gives acquisition tests a throwaway program folder and acquisition objects that don't run by
 * themselves. DossierProgramme points ZR8_ROOT at its temporary folder and writes the model list
 * and model files under DEVICES. A test writes these first, then builds an object from a
 * RecordReglage record whose IndexModele picks the model. DescriptionModele then turns the model
 * fields into one text, so that two loads can be compared as strings.
 */
#include "fixture_acquisition.h"

#include <sstream>

namespace zr8::test {

// The folder must be declared before the environment variable in the class, because its path is
// the variable's value.
DossierProgramme::DossierProgramme() : racine_("ZR8_ROOT", dossier_.path().string())
{
    std::filesystem::create_directories(Devices());
}

std::filesystem::path DossierProgramme::Devices() const
{
    return dossier_.path() / "DEVICES";
}

void DossierProgramme::EcritListe(const std::string& contenu) const
{
    writeFile(Devices() / "modeles.lst", contenu);
}

void DossierProgramme::EcritModele(const std::string& nom, const std::string& contenu) const
{
    writeFile(Devices() / nom, contenu);
}

void DossierProgramme::EcritModeles(const std::vector<std::pair<std::string, std::string>>& modeles) const
{
    std::string liste;
    int n = 0;
    for (const auto& [nom, contenu] : modeles) {
        // Numbered from 0 in the order given: models a and b make "Modele 0;a" and "Modele 1;b".
        liste += "Modele " + std::to_string(n++) + ";" + nom + "\r\n";
        EcritModele(nom, contenu);
    }
    EcritListe(liste);
}

ParametresAcquisition RecordReglage(int indexModele)
{
    ParametresAcquisition r;
    r.LibelleCamera = "Entree";
    r.IndexModele = indexModele;
    r.FamilleFlux = FamilleMjpeg;
    r.Canal = 1;
    r.AdresseCamera = "127.0.0.1";
    r.PortHttp = 80;
    r.PortRtsp = 554;
    r.PortRtpBase = 55555;
    r.ModeReglage = 1;
    return r;
}

std::unique_ptr<TH_RecupVideo> ObjetSuspendu(const ParametresAcquisition& record, int numeroCamera)
{
    return std::make_unique<TH_RecupVideo>(true, &record, numeroCamera);
}

std::string DescriptionModele(const TH_RecupVideo& o)
{
    std::ostringstream s;
    // A braced list takes pointers of a single type, so a new field belongs in the loop that holds
    // its own type. The separator keeps 1 then 23 distinct from 12 then 3.
    for (const auto* n : {&o.CanalMp4, &o.CanalMjpeg, &o.CanalH264, &o.DelaiPerteReinit, &o.TypeR264, &o.TypeH264,
                          &o.TypeMp4, &o.TypeMjpeg, &o.TypePtz, &o.HauteurImage, &o.LargeurImage, &o.DelaiPhotoLente,
                          &o.CanalPtz, &o.EnteteAudio, &o.CapaciteTampon, &o.CapaciteReception, &o.TailleImageDecodee})
        s << n->load() << '|';
    for (const auto* b : {&o.SansIdentification, &o.Rtsp2400, &o.Rtsp2402, &o.RtspSurUdp, &o.LoginPost, &o.LoginRtsp,
                          &o.PhotoCgi, &o.PhotoLente, &o.FluxMobotix, &o.SansEntete, &o.ForceConnexion, &o.MjpegHttp,
                          &o.AvecEnteteH264})
        s << int(b->load()) << '|';
    for (const auto* t : {&o.CheminCgiH264, &o.CheminRtsp, &o.CheminCgiR264, &o.CheminCgiMp4, &o.CheminCgiMp4Stop,
                          &o.CheminCgiReboot, &o.CheminCgiAudio, &o.CommandeRtsp, &o.CommandeRtspEnregistrement,
                          &o.CommandeSuivi, &o.CommandeParametres, &o.CommandeParametresEnregistrement,
                          &o.CommandeReinit, &o.CommandePelco13, &o.CommandePelco14, &o.CommandePelco15,
                          &o.CommandePelco16})
        s << t->vue() << '|';
    for (const auto* t : {&o.CheminCgiMjpeg, &o.CheminSession1, &o.CheminSession2, &o.CheminSession3})
        s << t->vue() << '|';
    s << o.ProfilDirect.vue() << '|' << o.ProfilEnregistrement.vue();
    return s.str();
}

} // namespace zr8::test
