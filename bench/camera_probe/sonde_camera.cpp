#include "sonde_camera.h"

#include <sys/resource.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "platform/casefold.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/store/lignes_bornees.h"
#include "zozivezo/store/liste_modeles.h"
#include "zozivezo/store/verrous.h"

namespace zr8::bench {

namespace {

double ProcesseurSecondes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto secondes = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return secondes(usage.ru_utime) + secondes(usage.ru_stime);
}

// The program folder the models are read from: a fresh folder whose DEVICES is the given one.
std::optional<std::filesystem::path> RacineProgramme(const std::filesystem::path& devices)
{
    std::error_code erreur;
    const std::filesystem::path cible = std::filesystem::absolute(devices, erreur);
    std::string modele = (std::filesystem::temp_directory_path() / "camera_probe.XXXXXX").string();
    if (erreur || !::mkdtemp(modele.data()))
        return std::nullopt;
    std::filesystem::create_directory_symlink(cible, std::filesystem::path(modele) / "DEVICES", erreur);
    return erreur ? std::nullopt : std::optional<std::filesystem::path>(modele);
}

// Takes what the acquisition thread appended, as the fan-out does every turn.
void VideEntree(TH_RecupVideo& o, std::ofstream* fichier, int64_t& octets)
{
    VerrouCamera verrou(o.IndexCamera);
    const int32_t n = o.LongueurEntree;
    if (n <= 0)
        return;
    if (fichier)
        fichier->write(reinterpret_cast<const char*>(o.TamponEntree.Donnees()), n);
    octets += n;
    o.LongueurEntree = 0;
}

} // namespace

std::optional<int32_t> IndexModele(const std::filesystem::path& devices, std::string_view modele)
{
    if (const auto numero = parseInt32(std::string(modele)))
        return *numero >= 0 ? numero : std::nullopt;
    const auto lignes = LitLignesBornees(devices / "modeles.lst", LargeurLigneModele);
    if (!lignes)
        return std::nullopt;
    for (std::size_t i = 0; i < lignes->size(); ++i) {
        const std::string& texte = (*lignes)[i].text;
        const std::size_t separateur = texte.find(';');
        if (separateur == std::string::npos)
            continue;
        if (equalsNoCase(texte.substr(0, separateur), modele) || equalsNoCase(texte.substr(separateur + 1), modele))
            return static_cast<int32_t>(i);
    }
    return std::nullopt;
}

bool LanceSonde(const OptionsSonde& options, ResultatSonde& resultat, std::string& erreur)
{
    const auto index = IndexModele(options.devices, options.modele);
    if (!index) {
        erreur = "no model " + options.modele + " in " + (options.devices / "modeles.lst").string();
        return false;
    }
    const auto racine = RacineProgramme(options.devices);
    if (!racine) {
        erreur = "cannot prepare a program folder for " + options.devices.string();
        return false;
    }
    ::setenv("ZR8_ROOT", racine->c_str(), 1);
    std::unique_ptr<std::ofstream> fichier;
    if (!options.sortie.empty()) {
        fichier = std::make_unique<std::ofstream>(options.sortie, std::ios::binary | std::ios::trunc);
        if (!*fichier) {
            erreur = "cannot write " + options.sortie.string();
            return false;
        }
    }
    CreeSemaphores();
    ParametresAcquisition r;
    r.LibelleCamera = "camera_probe";
    r.IndexModele = *index;
    r.FamilleFlux = options.famille;
    r.Canal = 1;
    r.AdresseCamera = options.adresse;
    r.Utilisateur = options.utilisateur;
    r.MotDePasse = options.motDePasse;
    r.PortHttp = options.portHttp;
    r.PortRtsp = options.portRtsp;
    r.PortRtpBase = options.portRtpBase;
    r.ModeReglage = 1;
    auto objet = std::make_unique<TH_RecupVideo>(true, &r, options.numeroCamera);
    objet->AcquisitionActive = 1;
    objet->DemandeConnexion = 1;
    const int64_t debut = zr8::clock().nowMs();
    const int64_t fin = debut + static_cast<int64_t>(options.secondes * 1000);
    objet->Start();
    while (zr8::clock().nowMs() < fin) {
        zr8::clock().sleepMs(options.periodeVidageMs);
        VideEntree(*objet, fichier.get(), resultat.octets);
    }
    resultat.secondes = double(zr8::clock().nowMs() - debut) / 1000;
    objet->Terminate();
    objet->WaitFor(60000);
    VideEntree(*objet, fichier.get(), resultat.octets);
    resultat.images = objet->NombreImages;
    resultat.codeDefaut = objet->CodeDefaut;
    resultat.enDefaut = objet->EnDefaut != 0;
    objet.reset();
    resultat.processeurSecondes = ProcesseurSecondes();
    std::error_code ignore;
    std::filesystem::remove_all(*racine, ignore);
    return true;
}

} // namespace zr8::bench
