/*
 * Answers the queries of one connection in a loop over a single buffer: the front of `texte` is
 * parsed, its length cut off, the answer built and its parts sent in order. More bytes are read
 * only when the buffer is empty or holds an incomplete query. The stop flag is looked at between
 * short waits while reading, and is handed to the sending side too.
 */
#include "services/recorder/controle_enregistreur.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

#include "platform/clock.h"
#include "services/recorder/reponses_controle.h"
#include "services/recorder/requete_enregistreur.h"
#include "services/recorder/sortie_client.h"

namespace {

constexpr int PasAttenteControleMs = 20;

// Reads more of the connection into `texte`: false once the client closed or the stand-in stops.
bool litSuite(int fd, std::string& texte, const std::atomic<bool>& arret)
{
    while (!arret.load()) {
        pollfd p{fd, POLLIN, 0};
        // A timeout and a failed poll both go back to the test of `arret`, so a quiet client
        // cannot delay the stop.
        if (::poll(&p, 1, PasAttenteControleMs) <= 0)
            continue;
        char morceau[1024];
        // MSG_DONTWAIT keeps a false readiness from blocking here, out of reach of `arret`; it
        // comes back as EAGAIN and the loop waits again.
        const ssize_t n = ::recv(fd, morceau, sizeof morceau, MSG_DONTWAIT);
        if (n > 0) {
            texte.append(morceau, std::size_t(n));
            return true;
        }
        if (n == 0 || (errno != EAGAIN && errno != EINTR))
            return false;
    }
    return false;
}

} // namespace

void ServeControle(int fd, std::string texte, const ContexteTransferts& c)
{
    SortieClient sortie(fd);
    for (;;) {
        const std::optional<RequeteControle> q = AnalyseRequeteControle(texte, texte.size() >= TailleMaxRequete);
        if (!q || q->etat == RequeteControle::Etat::Rejetee) {
            c.journal.Ecrit("control query dropped (" + std::to_string(texte.size()) + " bytes)");
            return;
        }
        if (q->etat == RequeteControle::Etat::Incomplete) {
            if (!litSuite(fd, texte, c.arret))
                return;
            continue;
        }
        c.journal.Ecrit("control " + texte.substr(0, q->longueur));
        texte.erase(0, q->longueur);
        const ReponseControleServie r = RepondControle(*q, c.cameras, c.disques);
        if (c.retardControleMs > 0)
            (c.horloge ? *c.horloge : zr8::clock()).sleepMs(c.retardControleMs);
        for (const std::string& envoi : r.envois)
            if (!EnvoieTout(sortie, envoi, c.arret))
                return;
        if (r.ferme)
            return;
        // Bytes left after the erase may already hold the next query, so waiting for the client
        // here would leave that one unanswered.
        if (texte.empty() && !litSuite(fd, texte, c.arret))
            return;
    }
}
