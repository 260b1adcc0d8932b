#pragma once
// One acquisition object run against a camera for a while, its incoming buffer emptied as the
// fan-out does, and what came of it: pictures, bytes, processor time and the final fault.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TH_RecupVideo;

namespace zr8::bench {

struct OptionsSonde {
    std::filesystem::path devices;  // the folder of modeles.lst and the model files
    std::string modele;             // line number in modeles.lst, or a model's label or file name
    std::string adresse;
    int32_t portHttp = 80;
    int32_t portRtsp = 554;
    std::string utilisateur;
    std::string motDePasse;
    int32_t famille = 2;            // 0 MPEG-4, 1 MJPEG, 2 H.264
    double secondes = 10;
    std::filesystem::path sortie;   // where the received bytes go; empty: nowhere
    int32_t portRtpBase = 55555;    // the local RTP port is this plus the camera number
    int32_t numeroCamera = 1;
    int32_t periodeVidageMs = 120;  // how often the incoming buffer is emptied, as the fan-out does
};

struct ResultatSonde {
    int64_t images = 0;
    int64_t octets = 0;
    double secondes = 0;
    double processeurSecondes = 0; // user and system time of the whole process
    int32_t codeDefaut = 0;
    bool enDefaut = true;
};

// The arguments of the probes after the program name, and their usage line.
constexpr const char* UsageSonde = "DEVICES MODEL ADDRESS HTTP_PORT RTSP_PORT USER PASSWORD FAMILY SECONDS"
                                   " [--output FILE] [--rtp-base PORT] [--camera NUMBER] [--period MS]"
                                   " [--layer-rtsp-port PORT]";
bool LitOptionsSonde(const std::vector<std::string>& args, OptionsSonde& options);

// A fresh program folder whose DEVICES is the given one, made ZR8_ROOT; removed by its
// destructor. Empty when it cannot be made.
class ProgrammeSonde {
public:
    explicit ProgrammeSonde(const std::filesystem::path& devices);
    ~ProgrammeSonde();
    ProgrammeSonde(const ProgrammeSonde&) = delete;
    ProgrammeSonde& operator=(const ProgrammeSonde&) = delete;
    bool Pret() const { return !racine_.empty(); }

private:
    std::filesystem::path racine_;
};

// User and system time of the whole process, in seconds.
double ProcesseurSecondes();

// The probe's acquisition object in settings mode, suspended and wanted; null, with the reason,
// for an unknown model. Creates the program's locks.
std::unique_ptr<TH_RecupVideo> ObjetSonde(const OptionsSonde& options, std::string& erreur);

// The line of modeles.lst for a number or a model's label or file name (without regard to case).
std::optional<int32_t> IndexModele(const std::filesystem::path& devices, std::string_view modele);

// Asks a running LanceSonde to end as at the end of its seconds (safe from a signal handler).
void DemandeFinSonde();

// Runs the acquisition until its seconds have passed or DemandeFinSonde; false with a reason
// when it could not start. The bytes go to the output file as they are taken.
bool LanceSonde(const OptionsSonde& options, ResultatSonde& resultat, std::string& erreur);

} // namespace zr8::bench
