/*
 * Builds the cached parameter-set blocks that the depacketiser copies into its output, start codes
 * included. A set too long for its block is cut rather than refused.
 */
#include "libs/camera/protocoles/rtp/blocs_parametres.h"

#include <algorithm>
#include <cstring>

#include "libs/camera/protocoles/rtp/sortie_lecture.h"

namespace {

constexpr int32_t TailleBloc = static_cast<int32_t>(std::tuple_size_v<OctetsBloc>);
constexpr uint8_t EntetePpsNri1 = 0x28;
constexpr uint8_t EnteteIdrNri1 = 0x25;
constexpr uint8_t EnteteIdrNri3 = 0x65;

} // namespace

int32_t BlocH264::Longueur() const
{
    const int32_t n = longueur.load();
    return n > 0 && n <= TailleBloc ? n : 0;
}

void StockeSps(BlocH264& bloc, const uint8_t* nal, int32_t n)
{
    const int32_t k = std::clamp(n, 0, TailleBloc - 4);
    std::memcpy(bloc.octets.data(), CodeDebut, 4);
    std::memcpy(bloc.octets.data() + 4, nal, static_cast<std::size_t>(k));
    bloc.longueur = k + 4;
}

void StockePps(BlocH264& bloc, const uint8_t* nal, int32_t n)
{
    const int32_t k = std::clamp(n, 0, TailleBloc - 4 - FinBlocPps);
    uint8_t* d = bloc.octets.data();
    std::memcpy(d, CodeDebut, 4);
    std::memcpy(d + 4, nal, static_cast<std::size_t>(k));
    std::memcpy(d + 4 + k, CodeDebut, 4);
    // A 6-byte PPS takes bytes 4 to 9, the second start code 10 to 13 and this header byte 14, for
    // a length of 15. The k > 0 test keeps nal[0] unread when the PPS is empty.
    d[8 + k] = k > 0 && nal[0] == EntetePpsNri1 ? EnteteIdrNri1 : EnteteIdrNri3;
    bloc.longueur = k + 4 + FinBlocPps;
}
