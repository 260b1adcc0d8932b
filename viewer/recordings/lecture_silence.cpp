/*
 * Reads a socket in short waits until the sender has been silent long enough, the handler declines
 * more or the connection ends.
 */
#include "viewer/recordings/lecture_silence.h"

#include <algorithm>
#include <vector>

#include "platform/tcp_io.h"

namespace {

// The longest one wait for data lasts before the clock is looked at again.
constexpr int64_t PasAttenteMs = 50;

} // namespace

void RecoitJusquAuSilence(zr8::TcpClient& socket, int64_t silenceMs, zr8::Clock& horloge, std::size_t taille,
                          const std::function<bool(std::string_view)>& morceau)
{
    std::vector<char> tampon(taille);
    int64_t dernier = horloge.nowMs();
    // The remainder is recomputed after every wait, also through continue: a silence of 120 ms is
    // waited as about 50, 50 and 20.
    for (int64_t reste = silenceMs; reste > 0; reste = dernier + silenceMs - horloge.nowMs()) {
        const int pret = zr8::waitReadable(socket, int(std::min(reste, PasAttenteMs)));
        if (pret < 0)
            return;
        if (pret == 0)
            continue;
        const long n = zr8::receiveSome(socket, tampon.data(), tampon.size());
        if (n <= 0 || !morceau(std::string_view(tampon.data(), std::size_t(n))))
            return;
        // Read after the handler returns, so its own running time does not count as silence.
        dernier = horloge.nowMs();
    }
}
