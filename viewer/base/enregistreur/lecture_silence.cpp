/*
 * Reads a socket in a loop under two limits: a silence that starts again after each piece handled,
 * and a total duration fixed at the start. The reason for leaving the loop is the result.
 */
#include "viewer/base/enregistreur/lecture_silence.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/tcp_io.h"

namespace {

// The longest one wait for data lasts before the clock is looked at again.
constexpr int64_t PasAttenteMs = 50;

} // namespace

FinLecture RecoitJusquAuSilence(zr8::TcpClient& socket, int64_t silenceMs, zr8::Clock& horloge, std::size_t taille,
                                const std::function<bool(std::string_view)>& morceau, int64_t dureeMaxMs)
{
    std::vector<char> tampon(taille);
    const int64_t debut = horloge.nowMs();
    // The default duration is the largest int64_t, and adding it to the start time would overflow,
    // so the deadline stops at that maximum.
    const int64_t fin = dureeMaxMs > std::numeric_limits<int64_t>::max() - debut ? std::numeric_limits<int64_t>::max()
                                                                                 : debut + dureeMaxMs;
    int64_t dernier = debut;
    // A silence of 0 or less returns Silence without reading anything.
    for (int64_t reste = silenceMs; reste > 0; reste = dernier + silenceMs - horloge.nowMs()) {
        const int64_t maintenant = horloge.nowMs();
        if (maintenant >= fin)
            return FinLecture::HorsDelai;
        // With 2000 ms of silence left but 30 ms to the deadline, this waits 30 ms.
        const int pret = zr8::waitReadable(socket, int(std::min({reste, PasAttenteMs, fin - maintenant})));
        if (pret < 0)
            return FinLecture::Fermee;
        if (pret == 0)
            continue;
        const long n = zr8::receiveSome(socket, tampon.data(), tampon.size());
        if (n <= 0)
            return FinLecture::Fermee;
        if (!morceau(std::string_view(tampon.data(), std::size_t(n))))
            return FinLecture::Arretee;
        // Taken after morceau returns, so the time it spends on the data does not count as
        // silence.
        dernier = horloge.nowMs();
    }
    return FinLecture::Silence;
}
