/*
 * Runs a small TCP server that saves what each connection sends. One thread accepts connections
 * and starts a thread for each; that thread reads the request head, checks its credentials, then
 * copies the following bytes to a numbered file until the sender ends. The waits for data or
 * connections last one short period at most, so the threads notice the shared stop flag without
 * having to be woken. Arrete relies on this to join them.
 */
#include "services/recorder/parler_camera.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <unistd.h>

#include "services/recorder/ecoute_tcp.h"
#include "libs/camera/protocoles/base64.h"
#include "libs/camera/protocoles/champ_requete.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_camera.h"

namespace {

// Also the longest a waiting thread takes to notice `arret_`; a larger value slows Arrete down.
constexpr int PeriodeMs = 100;
constexpr std::size_t EnteteMax = 8192;
constexpr std::string_view Basic = "Authorization: Basic ";

// Waits for data at most one period; -1 on a failure or the end of the connection, 0 when
// nothing came, else the count read.
long LitUnPeu(int fd, char* tampon, std::size_t taille)
{
    pollfd p{fd, POLLIN, 0};
    const int r = ::poll(&p, 1, PeriodeMs);
    // An interrupted wait counts as "nothing came", so a signal does not end the connection.
    if (r == 0 || (r < 0 && errno == EINTR))
        return 0;
    if (r < 0)
        return -1;
    const ssize_t n = ::read(fd, tampon, taille);
    // read gives 0 at the end of the connection; it is turned into -1 because 0 already means
    // "nothing yet" to the callers.
    return n > 0 ? n : -1;
}

} // namespace

ParlerCamera::ParlerCamera(std::vector<std::string> identifiants, std::filesystem::path dossier,
                           JournalEnregistreur& journal)
    : identifiants_(std::move(identifiants)), dossier_(std::move(dossier)), journal_(journal)
{
}

// When the records cannot be read the list is empty, and an object built with it refuses any
// request that has a head.
std::vector<std::string> ParlerCamera::IdentifiantsCameras(const std::filesystem::path& donnees)
{
    std::vector<std::string> textes;
    if (const auto cameras = LitEnregistrements<ParametresCamera>(donnees / "cameras_v1.dat"))
        for (const ParametresCamera& c : *cameras)
            textes.push_back(TexteIdentifiants(c.Login(), c.MotDePasse()));
    return textes;
}

bool ParlerCamera::Demarre(const std::string& adresse, int32_t port)
{
    std::string erreur;
    // `port_` receives the port really in use, which is why the log line below prints it and not
    // `port`.
    ecoute_ = EcouteTcp(adresse, port, 8, port_, erreur);
    if (ecoute_ < 0)
        return false;
    journal_.Ecrit("talk-back listening on " + adresse + ":" + std::to_string(port_));
    accepteur_ = std::thread([this] { Accepte(); });
    return true;
}

// Can be called again, as the destructor does: the joinable test, the cleared list and the -1 turn
// a second call into a no-op. The accepting thread is joined before the lock is taken, because it
// needs the same lock to add a connection and would otherwise never finish. After that join the
// list no longer grows, and the listening socket has no user left when it is closed.
void ParlerCamera::Arrete()
{
    arret_ = true;
    if (accepteur_.joinable())
        accepteur_.join();
    std::lock_guard<std::mutex> garde(verrou_);
    for (std::thread& t : connexions_)
        t.join();
    connexions_.clear();
    if (ecoute_ >= 0)
        ::close(ecoute_);
    ecoute_ = -1;
}

void ParlerCamera::Accepte()
{
    int numero = 0;
    while (!arret_) {
        pollfd p{ecoute_, POLLIN, 0};
        if (::poll(&p, 1, PeriodeMs) != 1)
            continue;
        const int fd = ::accept4(ecoute_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        std::lock_guard<std::mutex> garde(verrou_);
        // The number is raised here, in the accepting thread, so connections get 1, 2, 3 in order
        // of arrival without a shared counter. The thread object stays in the list until Arrete
        // joins it.
        connexions_.emplace_back([this, fd, n = ++numero] { Connexion(fd, n); });
    }
}

// For "POST /a", one header, a blank line and "xyz", `entete` gets the text before the blank line
// and `reste` gets "xyz". On false, all the bytes read are in `reste`, so sound that came without
// a request is not lost.
bool ParlerCamera::LitEntete(int fd, std::string& entete, std::string& reste)
{
    std::string recu;
    char tampon[2048];
    while (!arret_ && recu.size() < EnteteMax) {
        const long n = LitUnPeu(fd, tampon, sizeof tampon);
        if (n < 0)
            break;
        recu.append(tampon, std::size_t(n));
        // With fewer than five bytes the start cannot be judged yet, so the loop reads on.
        if (recu.size() >= 5 && recu.compare(0, 5, "POST ") != 0)
            break;
        if (const std::size_t fin = recu.find("\r\n\r\n"); fin != std::string::npos) {
            entete = recu.substr(0, fin);
            reste = recu.substr(fin + 4);
            return true;
        }
    }
    reste = recu;
    return false;
}

bool ParlerCamera::Autorise(const std::string& entete)
{
    const std::size_t p = entete.find(Basic);
    if (p == std::string::npos)
        return false;
    // When this is the last header no line end follows, since LitEntete cut it off; find then
    // returns npos, the length becomes huge and substr stops at the end of the text.
    std::string texte = entete.substr(p + Basic.size(), entete.find("\r\n", p) - p - Basic.size());
    texte.push_back('\0');
    // Decoding is done in place: the result is read back from the same buffer, `n` being its
    // length.
    const int n = Decode64(texte.data());
    const std::string decode(texte.data(), std::size_t(n > 0 ? n : 0));
    for (const std::string& i : identifiants_)
        if (i == decode)
            return true;
    return false;
}

// Owns `fd` and closes it on both ways out. Refused credentials end the connection before a file
// is created.
void ParlerCamera::Connexion(int fd, int numero)
{
    const std::string nom = "talk-back " + std::to_string(numero) + ": ";
    std::string entete, reste;
    if (LitEntete(fd, entete, reste)) {
        std::istringstream lignes(entete);
        for (std::string ligne; std::getline(lignes, ligne);) {
            if (!ligne.empty() && ligne.back() == '\r')
                ligne.pop_back();
            // Base64 can be turned back into the password by anyone, so the value is replaced
            // before the line is logged.
            journal_.Ecrit(nom + (ligne.rfind(Basic, 0) == 0 ? std::string(Basic) + "(hidden)" : ligne));
        }
        const bool autorise = Autorise(entete);
        journal_.Ecrit(nom + (autorise ? "credentials accepted" : "credentials refused"));
        if (!autorise) {
            ::close(fd);
            return;
        }
    } else {
        journal_.Ecrit(nom + "sound without request");
    }
    const auto fichier = dossier_ / ("parler-" + std::to_string(numero) + ".raw");
    std::ofstream corps(fichier, std::ios::binary);
    // Reading the head may have taken the first bytes of sound with it; they must be written first
    // or the file would lose its beginning.
    corps.write(reste.data(), std::streamsize(reste.size()));
    corps.flush();
    char tampon[4096];
    std::size_t total = reste.size();
    while (!arret_) {
        const long n = LitUnPeu(fd, tampon, sizeof tampon);
        if (n < 0)
            break;
        corps.write(tampon, n);
        // The request may never end, so each piece is flushed to make the file usable while the
        // sound is still coming.
        corps.flush();
        total += std::size_t(n);
    }
    ::close(fd);
    journal_.Ecrit(nom + "closed after " + std::to_string(total) + " bytes of sound");
}
