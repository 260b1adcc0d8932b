#pragma once
// A camera's media as the stand-in serves it: an elementary stream file cut into pictures by
// libavcodec's parser (MPEG-4 part 2, MJPEG or H.264), looped, and an optional µ-law sound file.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

enum class CodecFlux { Mpeg4 = 0, Mjpeg = 1, H264 = 2 }; // the camera record's live codec

struct ImageFlux {
    std::size_t debut = 0;
    std::size_t taille = 0;
    bool cle = false; // decodable on its own, with the headers that lead it
};

struct MediaCamera {
    std::string octets;
    std::vector<ImageFlux> images; // at least one, and the first key picture is known
};

// The media file name of a camera label for its codec (".m4v", ".mjpeg", ".264"); nullopt for a
// label that cannot name a file.
std::optional<std::string> NomMedia(const std::string& libelle, CodecFlux codec);
std::optional<std::string> NomSon(const std::string& libelle); // ".ulaw": raw G.711 µ-law, 8 kHz

// Cuts the stream into pictures; nullopt (reason in `erreur`) when it holds no key picture.
std::optional<MediaCamera> DecoupeMedia(std::string octets, CodecFlux codec, std::string& erreur);
