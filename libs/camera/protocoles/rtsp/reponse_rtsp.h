#pragma once
// Reading the replies of an RTSP camera: where a reply ends, and the few values the session
// takes from it. The texts are searched as the camera sent them, up to their first NUL.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Length of the whole reply at the start of `octets`: its header up to the blank line, plus a
// body of its Content-Length; 0 while the reply is not complete.
std::size_t LongueurReponse(std::string_view octets);

// The reply as a text: up to its first NUL.
std::string_view TexteReponse(std::string_view octets);

// The value after the first `cle` followed by a double quote (cle = "realm=" or "nonce="), up
// to the next double quote or line end, at most 100 characters; empty when there is none.
std::string ValeurChallenge(std::string_view reponse, std::string_view cle);

// The header line from "Session: " up to (not including) its first ';' or CR, at most 80
// characters; empty when the reply has none.
std::string LigneSessionReponse(std::string_view reponse);

// The camera's RTCP port: the number between the '-' after "server_port=" and the next CR
// (at most 40 characters); 0 when any of them is missing.
int32_t PortRtcpReponse(std::string_view reponse);

// The parameter sets of "sprop-parameter-sets=" in Base64: the SPS up to the first ',' (at
// most 200 characters), the PPS from there up to the next CR (at most 100). A set whose end is
// missing is not given.
struct ParametresSdp {
    std::optional<std::string> Sps;
    std::optional<std::string> Pps;
};
ParametresSdp ParametresSdpReponse(std::string_view reponse);

// The "a=control:" value of the video media ("m=video", then "a=control:", then CR LF), whole;
// empty when one of them is missing. ControleVideoReponse keeps at most 99 characters of it.
std::string ControleVideoEntier(std::string_view reponse);
std::string ControleVideoReponse(std::string_view reponse);

// The path of an absolute control URL ("rtsp://host:port/path", the scheme in any case): from
// the first '/' after the host and port, empty when there is none; nullopt for a value that is
// not an absolute URL.
std::optional<std::string> CheminUrlAbsolue(std::string_view controle);
