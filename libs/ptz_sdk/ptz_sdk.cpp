/*
 * Drives PTZ cameras through plain HTTP GETs behind a handle-based interface. A log-in that the
 * camera accepts is stored in one process-wide list, and the handle returned is its place in that
 * list plus 1; a PTZ command looks the log-in up again and sends its own request. One mutex guards
 * the shared state but is never held during a network exchange, so a slow camera does not block
 * calls for others.
 */
#include "libs/ptz_sdk/ptz_sdk.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "libs/camera/requete_http_client.h"

namespace {

constexpr int64_t DelaiRequeteMs = 5000;

struct LoginSdk {
    std::string adresse;
    int port;
    std::string utilisateur;
    std::string motDePasse;
};

struct EtatSdk {
    std::mutex mutex;
    RappelDeconnexionSdk rappel = nullptr;
    int32_t utilisateur = 0;
    // Entries are replaced or appended but not removed, which keeps the handles already given out
    // valid.
    std::vector<LoginSdk> logins; // handle = place + 1
};

EtatSdk& Sdk()
{
    static EtatSdk etat;
    return etat;
}

bool Reussi(int statut)
{
    return statut >= 200 && statut <= 299;
}

int StatutGet(const LoginSdk& l, const std::string& chemin)
{
    // Socket and authentication are new for each request, so no connection or challenge carries
    // over from the log-in to a command.
    zr8::TcpClient socket;
    Authentification auth(l.utilisateur, l.motDePasse);
    return GetHttp(socket, l.adresse, uint16_t(l.port), chemin, auth, DelaiRequeteMs).statut;
}

const char* CodePtz(int commande)
{
    switch (commande) {
    case PtzSdkHaut: return "Up";
    case PtzSdkBas: return "Down";
    case PtzSdkGauche: return "Left";
    case PtzSdkDroite: return "Right";
    case PtzSdkZoomAvant: return "ZoomTele";
    case PtzSdkZoomArriere: return "ZoomWide";
    case PtzSdkAllerPreset: return "GotoPreset";
    case PtzSdkMemorisePreset: return "SetPreset";
    default: return nullptr;
    }
}

} // namespace

int CLIENT_Init(RappelDeconnexionSdk rappel, int32_t utilisateur)
{
    std::lock_guard<std::mutex> verrou(Sdk().mutex);
    Sdk().rappel = rappel;
    Sdk().utilisateur = utilisateur;
    return 1;
}

int32_t CLIENT_Login(const char* adresse, int port, const char* utilisateur, const char* motDePasse,
                     InfoEquipementSdk* info, int* erreur)
{
    if (info)
        std::memset(info, 0, sizeof *info);
    if (erreur)
        *erreur = 0;
    // The port is later narrowed to 16 bits, so the range must be checked first. These refusals
    // return 0 with *erreur still 0; it becomes 1 only when the GET does not succeed.
    if (adresse == nullptr || port < 1 || port > 65535)
        return 0;
    const LoginSdk login{adresse, port, utilisateur ? utilisateur : "", motDePasse ? motDePasse : ""};
    if (!Reussi(StatutGet(login, CheminLoginSdk))) {
        if (erreur)
            *erreur = 1;
        return 0;
    }
    std::lock_guard<std::mutex> verrou(Sdk().mutex);
    std::vector<LoginSdk>& logins = Sdk().logins;
    for (std::size_t i = 0; i < logins.size(); ++i) {
        // The port and password are not compared: logging in again with other values updates the
        // entry, and handles already held use them from then on.
        if (logins[i].adresse == login.adresse && logins[i].utilisateur == login.utilisateur) {
            logins[i] = login;
            return int32_t(i + 1);
        }
    }
    logins.push_back(login);
    return int32_t(logins.size());
}

int CLIENT_PTZControl(int32_t handle, int canal, int commande, int pas, int arret)
{
    const char* code = CodePtz(commande);
    LoginSdk login;
    {
        std::lock_guard<std::mutex> verrou(Sdk().mutex);
        if (code == nullptr || handle < 1 || std::size_t(handle) > Sdk().logins.size())
            return 0;
        // Copied under the lock because a log-in on another thread may replace the entry or make
        // the vector reallocate while the request runs.
        login = Sdk().logins[std::size_t(handle - 1)];
    }
    char chemin[200];
    // Command 4 on channel 1 with a step of 5 and arret 0 gives action=start, channel=1,
    // code=ZoomTele and arg2=5. The step travels in arg2 for every command, presets included.
    std::snprintf(chemin, sizeof chemin, "/cgi-bin/ptz.cgi?action=%s&channel=%d&code=%s&arg1=0&arg2=%d&arg3=0",
                  arret ? "stop" : "start", canal, code, pas);
    return Reussi(StatutGet(login, chemin)) ? 1 : 0;
}
