/*
 * Gathers a connection's bytes in `texte` and has AnalyseRequete judge the whole text again on
 * each pass, until it names a kind other than Incomplete, the sender stays silent too long or
 * `arret` is set. The descriptor is left open for the caller.
 */
#include "services/recorder/lecture_requete.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>

Requete LitRequete(int fd, const DelaisRequete& delais, zr8::Clock& horloge, const std::atomic<bool>& arret,
                   std::string& texte)
{
    texte.clear();
    int64_t dernierOctet = horloge.nowMs();
    bool fin = false;
    while (!arret.load()) {
        const bool plein = texte.size() >= TailleMaxRequete;
        const Requete r = AnalyseRequete(texte, fin || plein);
        if (r.genre != GenreRequete::Incomplete)
            return r;
        // A whole direct stream request only waits a moment for its slow-link word.
        const bool fluxComplet = AnalyseRequete(texte, true).genre == GenreRequete::FluxDirect;
        // Each received byte moves the deadline: by default a whole direct request waits 200 ms
        // after the last byte, any other text 5000 ms.
        const int64_t limite = dernierOctet + (fluxComplet ? delais.attenteSuiteMs : delais.silenceMaxMs);
        const int64_t reste = limite - horloge.nowMs();
        if (reste <= 0) // a silent sender's text is dropped, even if it looks whole
            return fluxComplet ? AnalyseRequete(texte, true) : Requete{GenreRequete::Rejetee, {}};
        pollfd p{fd, POLLIN, 0};
        // Waits 20 ms at most, so that `arret` is noticed even when nothing comes.
        if (::poll(&p, 1, int(std::min<int64_t>(reste, 20))) <= 0)
            continue;
        char morceau[1024];
        const ssize_t n =
            ::recv(fd, morceau, std::min(sizeof morceau, TailleMaxRequete - texte.size()), MSG_DONTWAIT);
        if (n > 0) {
            texte.append(morceau, std::size_t(n));
            dernierOctet = horloge.nowMs();
        } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
            // A close or a hard error ends the text, which the next pass analyses as complete.
            fin = true;
        }
    }
    return {GenreRequete::Rejetee, {}};
}
