/*
 * Receives a file pushed over a connection and keeps it only if it arrived whole. NomPousse takes
 * the name out of the header, NomPousseSimple decides whether it may be used as a file name, and
 * RecoitPoussee writes the bytes to a ".part" file that is renamed once the sender has closed. A
 * failure on the way removes that temporary file and leaves an earlier file of the same name as it
 * was.
 */
#include "services/recorder/reception_configuration.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <fstream>

#include "platform/clock.h"

namespace fs = std::filesystem;

// `recu` must already start with MotPoussee. "TRF_BDD;a.dat;xyz" gives "a.dat"; without the second
// ";" the answer is nothing, and `refuse` is set once more than 50 bytes have come. A complete
// name that is too long is returned here and turned down by NomPousseSimple.
std::optional<std::string> NomPousse(std::string_view recu, bool& refuse)
{
    refuse = false;
    const std::string_view reste = recu.substr(MotPoussee.size());
    const std::size_t fin = reste.find(';');
    if (fin == std::string_view::npos) {
        refuse = reste.size() > LongueurMaxNomPousse;
        return std::nullopt;
    }
    return std::string(reste.substr(0, fin));
}

bool NomPousseSimple(std::string_view nom)
{
    if (nom.empty() || nom.size() > LongueurMaxNomPousse || nom == "." || nom == "..")
        return false;
    for (const char c : nom)
        if (static_cast<unsigned char>(c) < 0x20 || c == '/' || c == '\\' || c == ':' || c == 0x7F)
            return false;
    return true;
}

namespace {

// Appends what the connection still sends; false when it went over the cap or failed.
bool LitJusquALaFin(const ReceptionPoussee& r, std::ofstream& sortie, uint64_t& taille)
{
    zr8::Clock& horloge = r.horloge ? *r.horloge : zr8::clock();
    // Silence is counted from the last data received, so a slow but steady sender is not cut off.
    int64_t dernier = horloge.nowMs();
    char bloc[65536];
    while (!(r.arret && r.arret->load())) {
        pollfd p{r.fd, POLLIN, 0};
        const int n = ::poll(&p, 1, 50);
        if (n < 0 && errno != EINTR)
            return false;
        if (n <= 0) {
            if (horloge.nowMs() - dernier > r.silenceMaxMs)
                return false;
            continue;
        }
        const ssize_t lus = ::recv(r.fd, bloc, sizeof bloc, 0);
        if (lus == 0)
            return true;
        if (lus < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return false;
        }
        taille += uint64_t(lus);
        // `taille` starts with the bytes read along with the header, so the cap applies to the
        // whole file; exactly TailleMaxPoussee bytes still pass.
        if (taille > TailleMaxPoussee || !sortie.write(bloc, lus))
            return false;
        dernier = horloge.nowMs();
    }
    // Reached when a stop was asked: the file is incomplete, so this counts as a failure.
    return false;
}

} // namespace

void RecoitPoussee(const std::string& nom, const ReceptionPoussee& r)
{
    auto journal = [&r](const std::string& ligne) {
        if (r.journal)
            r.journal->Ecrit(ligne);
    };
    if (!NomPousseSimple(nom) || r.dossier.empty()) {
        // The length is logged in place of the name, which may contain control bytes.
        journal("push refused (" + std::to_string(nom.size()) + "-byte name)");
        return;
    }
    std::error_code ec;
    fs::create_directories(r.dossier, ec);
    const fs::path cible = r.dossier / nom;
    const fs::path temporaire = r.dossier / (nom + ".part");
    uint64_t taille = r.deja.size();
    bool reussi;
    {
        std::ofstream sortie(temporaire, std::ios::binary | std::ios::trunc);
        reussi = sortie && sortie.write(r.deja.data(), std::streamsize(r.deja.size())) &&
                 LitJusquALaFin(r, sortie, taille);
        // Closing writes out what is still buffered, so a full disk may show only here; the result
        // must be known before the rename.
        sortie.close();
        reussi = reussi && !sortie.fail();
    }
    if (reussi)
        fs::rename(temporaire, cible, ec);
    if (!reussi || ec) {
        fs::remove(temporaire, ec);
        journal("push " + nom + " failed");
        return;
    }
    journal("push " + nom + " (" + std::to_string(taille) + " bytes)");
}
