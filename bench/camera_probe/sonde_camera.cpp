/*
 * Turns command-line arguments into options, builds a temporary program folder and an acquisition
 * object from them, and runs that object for a limited time. LanceSonde chains the steps: folder,
 * output file, object, then a loop that sleeps and empties the incoming buffer under the camera's
 * lock until time runs out or an end is asked for. After the thread is told to stop, a last
 * emptying collects what remained and the counters are read. Other probes can use the parser,
 * folder and object builder separately.
 */
#include "sonde_camera.h"

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "libs/camera/cible.h"
#include "platform/casefold.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "libs/store/lignes_bornees.h"
#include "libs/store/liste_modeles.h"
#include "libs/store/verrous.h"

namespace zr8::bench {

namespace {

std::optional<int32_t> Famille(const std::string& texte)
{
    const char* noms[] = {"mpeg4", "mjpeg", "h264"};
    for (int32_t i = 0; i < 3; ++i) {
        if (equalsNoCase(texte, noms[i]))
            return i;
    }
    const auto numero = parseInt32(texte);
    return numero && *numero >= 0 && *numero <= 2 ? numero : std::nullopt;
}

// On a text that is not a number, valeur keeps what it held, so defaults survive.
bool Entier(const std::string& texte, int32_t& valeur)
{
    const auto numero = parseInt32(texte);
    if (numero)
        valeur = *numero;
    return numero.has_value();
}

// The type a signal handler may write; the loop of LanceSonde polls it. Nothing here sets it back
// to 0.
volatile std::sig_atomic_t finDemandee = 0;

// Takes what the acquisition thread appended, as the fan-out does every turn.
void VideEntree(TH_RecupVideo& o, std::ofstream* fichier, int64_t& octets)
{
    // Held until the length is back to 0: bytes appended between the write and the reset would
    // otherwise be lost.
    VerrouCamera verrou(o.IndexCamera);
    const int32_t n = o.LongueurEntree;
    if (n <= 0)
        return;
    if (fichier)
        fichier->write(reinterpret_cast<const char*>(o.TamponEntree.Donnees()), n).flush();
    octets += n;
    o.LongueurEntree = 0;
}

} // namespace

std::optional<int32_t> IndexModele(const std::filesystem::path& devices, std::string_view modele)
{
    // A number is taken as it is, without a check against the list's length; a negative one is
    // refused.
    if (const auto numero = parseInt32(std::string(modele)))
        return *numero >= 0 ? numero : std::nullopt;
    const auto lignes = LitLignesBornees(devices / "modeles.lst", LargeurLigneModele);
    if (!lignes)
        return std::nullopt;
    // Lines without a separator are skipped but still counted, so the result stays the line's
    // position from 0: a match on the third line gives 2.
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

double ProcesseurSecondes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto secondes = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return secondes(usage.ru_utime) + secondes(usage.ru_stime);
}

bool LitOptionsSonde(const std::vector<std::string>& args, OptionsSonde& o)
{
    if (args.size() < 9)
        return false;
    o.devices = args[0];
    o.modele = args[1];
    o.adresse = args[2];
    o.utilisateur = args[5];
    o.motDePasse = args[6];
    const auto famille = Famille(args[7]);
    char* finSecondes = nullptr;
    o.secondes = std::strtod(args[8].c_str(), &finSecondes);
    // An empty SECONDS passes the end-of-text test with the value 0 and is refused by the last
    // condition.
    if (!Entier(args[3], o.portHttp) || !Entier(args[4], o.portRtsp) || !famille || *finSecondes != '\0' ||
        o.secondes <= 0)
        return false;
    o.famille = *famille;
    // Options go in name and value pairs from the tenth argument; a name left without its value
    // fails the whole parse.
    for (std::size_t i = 9; i < args.size(); i += 2) {
        if (i + 1 >= args.size())
            return false;
        // Only --layer-rtsp-port uses this: its value goes straight to ChoisitPortRtspDefaut and
        // is not kept in the options.
        int32_t port = 0;
        if (args[i] == "--output")
            o.sortie = args[i + 1];
        else if (args[i] == "--layer-rtsp-port" && Entier(args[i + 1], port) && port > 0 && port < 65536)
            ChoisitPortRtspDefaut(static_cast<uint16_t>(port));
        else if (!(args[i] == "--rtp-base" && Entier(args[i + 1], o.portRtpBase)) &&
                 !(args[i] == "--camera" && Entier(args[i + 1], o.numeroCamera)) &&
                 !(args[i] == "--period" && Entier(args[i + 1], o.periodeVidageMs) && o.periodeVidageMs > 0))
            return false;
    }
    return true;
}

ProgrammeSonde::ProgrammeSonde(const std::filesystem::path& devices)
{
    std::error_code erreur;
    // Made absolute because a relative link target would be resolved from the temporary folder,
    // not from the working directory.
    const std::filesystem::path cible = std::filesystem::absolute(devices, erreur);
    std::string modele = (std::filesystem::temp_directory_path() / "camera_probe.XXXXXX").string();
    if (erreur || !::mkdtemp(modele.data()))
        return;
    std::filesystem::create_directory_symlink(cible, std::filesystem::path(modele) / "DEVICES", erreur);
    if (erreur) {
        std::filesystem::remove_all(modele, erreur);
        return;
    }
    // Set only once folder and link both exist, so Pret() is false after any earlier return and
    // the destructor then removes nothing.
    racine_ = modele;
    ::setenv("ZR8_ROOT", racine_.c_str(), 1);
}

// remove_all deletes the DEVICES link itself without following it, so the caller's folder stays
// intact.
ProgrammeSonde::~ProgrammeSonde()
{
    std::error_code ignore;
    if (!racine_.empty())
        std::filesystem::remove_all(racine_, ignore);
}

std::unique_ptr<TH_RecupVideo> ObjetSonde(const OptionsSonde& options, std::string& erreur)
{
    const auto index = IndexModele(options.devices, options.modele);
    if (!index) {
        erreur = "no model " + options.modele + " in " + (options.devices / "modeles.lst").string();
        return nullptr;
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
    // Both flags are set while the thread is still suspended, so it finds them when the caller
    // starts it.
    objet->AcquisitionActive = 1;
    objet->DemandeConnexion = 1;
    return objet;
}

void DemandeFinSonde()
{
    finDemandee = 1;
}

bool LanceSonde(const OptionsSonde& options, ResultatSonde& resultat, std::string& erreur)
{
    // Declared before the acquisition object so that, on every return, the folder is removed after
    // the object is gone.
    ProgrammeSonde programme(options.devices);
    if (!programme.Pret()) {
        erreur = "cannot prepare a program folder for " + options.devices.string();
        return false;
    }
    std::unique_ptr<std::ofstream> fichier;
    if (!options.sortie.empty()) {
        fichier = std::make_unique<std::ofstream>(options.sortie, std::ios::binary | std::ios::trunc);
        if (!*fichier) {
            erreur = "cannot write " + options.sortie.string();
            return false;
        }
    }
    auto objet = ObjetSonde(options, erreur);
    if (!objet)
        return false;
    const int64_t debut = zr8::clock().nowMs();
    const int64_t fin = debut + static_cast<int64_t>(options.secondes * 1000);
    objet->Start();
    // An end request is noticed between two sleeps, so up to about one period late (120 ms by
    // default).
    while (zr8::clock().nowMs() < fin && !finDemandee) {
        zr8::clock().sleepMs(options.periodeVidageMs);
        VideEntree(*objet, fichier.get(), resultat.octets);
    }
    // Taken before the stop, so the wait of up to 60 s does not lower the bytes per second.
    resultat.secondes = double(zr8::clock().nowMs() - debut) / 1000;
    objet->Terminate();
    objet->WaitFor(60000);
    VideEntree(*objet, fichier.get(), resultat.octets);
    resultat.images = objet->NombreImages;
    resultat.codeDefaut = objet->CodeDefaut;
    resultat.enDefaut = objet->EnDefaut != 0;
    // Destroyed before the processor time is read, which therefore includes the object's teardown.
    objet.reset();
    resultat.processeurSecondes = ProcesseurSecondes();
    return true;
}

} // namespace zr8::bench
