#pragma once
// The exchange with the plate engine on its TCP connection (ASCII, no line end, no length):
// a request frame "#<token>#<transformed request>#" and an answer "#<status>#<plate>#".
// One implementation for the settings program's client and for the stand-in engine.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The exchange's key: the token is the wall time in seconds divided by Diviseur, and every
// byte of the request is shifted by Constante. Both sides must use the same values.
struct ClePlaques {
    static constexpr int32_t DiviseurDefaut = 10;
    static constexpr int32_t ConstanteDefaut = 0x35;
    // Between these bounds no printable ASCII byte becomes "#" or NUL.
    static constexpr int32_t ConstanteMin = 4;
    static constexpr int32_t ConstanteMax = 0x81;

    int32_t Diviseur = DiviseurDefaut;
    int32_t Constante = ConstanteDefaut;
};
// A divisor of 1 or more and a constant within its bounds.
bool CleValide(const ClePlaques& cle);
// The key, with the default value for each field that is out of its bounds.
ClePlaques CleCorrigee(const ClePlaques& cle);

constexpr std::size_t LongueurRequeteMax = 100;
constexpr std::size_t LongueurReponseMax = 100;
constexpr std::size_t LongueurChampReponseMax = 20;

int64_t JetonPlaques(int64_t secondes, const ClePlaques& cle);

// The request frame for a request (cut at its first NUL and to 100 bytes, then shifted) at
// the given wall time in seconds.
std::string TramePlaque(std::string_view requete, int64_t secondes, const ClePlaques& cle);

// The engine's side: the number of bytes of the first whole frame at the start of `octets`
// (up to its third "#"), 0 when it is not whole yet.
std::size_t LongueurTramePlaque(std::string_view octets);
// The request of a whole frame whose token is the engine's own (its time divided by the
// divisor, give or take 1); nullopt for a frame of another form or another token.
std::optional<std::string> DecodeTramePlaque(std::string_view trame, int64_t secondes, const ClePlaques& cle);

// An answer as the client reads it: the first byte skipped, the status up to the next "#"
// (20 characters at most) that must read as the number 1, then the plate up to the
// following "#" (20 characters at most).
struct LectureReponsePlaque {
    bool Complete = false; // nothing more is to be read for this answer
    std::string Plaque;    // empty unless the answer gives a plate
};
LectureReponsePlaque LitReponsePlaque(std::string_view reponse);

// The answer the engine writes: "#1#<plate>#" for a plate read, "#0##" for none.
std::string ReponsePlaque(const std::optional<std::string>& plaque);
