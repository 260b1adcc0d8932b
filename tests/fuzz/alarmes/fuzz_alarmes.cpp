// libFuzzer target over the hand-off files the dispatcher writes for the viewer and the sound
// files of the alarm messages: the first byte picks the reader, the rest is the file. Checks that
// an outline never holds more than 10 points and that a sound's samples are whole frames taken
// from the data.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "platform/son/lecteur_wav.h"
#include "viewer/shell/alarmes/fichiers_alarmes.h"
#include "viewer/shell/alarmes/notifications_alarmes.h"

namespace {

void Verifie(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::span<const uint8_t> reste(data + 1, size - 1);
    switch (data[0] % 3) {
    case 0: {
        const ContourAlarme c = LitContour(std::string_view(reinterpret_cast<const char*>(reste.data()), reste.size()));
        Verifie(c.Nombre >= 0 && c.Nombre <= MaxPointsContour);
        break;
    }
    case 1:
        if (const auto son = zr8::parseWav(reste)) {
            Verifie(son->samples.size() < reste.size());
            Verifie(son->samples.size() % (son->channels * son->bitsPerSample / 8) == 0);
        }
        break;
    default: {
        // A run of notifications: every one decoded is a known kind of a known site.
        FiltresNotifications f;
        for (std::size_t i = 0; i + 12 <= reste.size(); i += 12) {
            uint32_t v[3];
            for (int k = 0; k < 3; ++k)
                v[k] = uint32_t(reste[i + 4 * k]) | uint32_t(reste[i + 4 * k + 1]) << 8 |
                       uint32_t(reste[i + 4 * k + 2]) << 16 | uint32_t(reste[i + 4 * k + 3]) << 24;
            const auto n = f.Decode(v[0], v[1], v[2] % 64, v[2] >> 6, (v[2] & 1) != 0, 3);
            if (n)
                Verifie(n->Genre >= 0 && n->Genre <= 18 && n->Site >= -1 && n->Site < 3);
        }
        break;
    }
    }
    return 0;
}
