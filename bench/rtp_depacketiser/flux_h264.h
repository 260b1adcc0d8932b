#pragma once
// A real H.264 stream for the RTP benchmarks: encoded once by ffmpeg, cut into NAL units and
// packetised as a camera sends it (single NAL units, FU-A fragments), with the interleaved
// framing of the RTSP connection.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zr8::bench {

using Octets = std::vector<uint8_t>;

// `secondes` of 1280x720 at 25 pictures a second, one slice per picture, a key frame every
// second, no B-frames, about `debitKbits` kbit/s; kept in `fichier` and read from there when
// present. nullopt when ffmpeg cannot make it.
std::optional<Octets> FluxH264(const std::filesystem::path& fichier, int secondes, int debitKbits);

// The NAL units of an Annex B stream, without their start codes.
std::vector<Octets> UnitesNal(const Octets& annexeB);

// RTP packets (version 2, payload type 96) of at most `mtu` bytes: a unit that fits travels
// alone, a longer one in FU-A fragments; the marker is set on the last packet of every slice.
std::vector<Octets> PaquetiseRtp(const std::vector<Octets>& nals, int mtu);

// The packets as a camera interleaves them in its RTSP connection: channel 0, with an RTCP
// sender report on channel 1 every `periodeRtcp` packets.
Octets EntrelaceCapture(const std::vector<Octets>& paquets, int periodeRtcp);

// Base64 of the first SPS and PPS found, as "sprop-parameter-sets" carries them.
std::string ParametresSdp(const std::vector<Octets>& nals);

} // namespace zr8::bench
