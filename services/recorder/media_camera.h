#pragma once
// A camera's media as the stand-in serves it: an elementary stream file cut into pictures by
// libavcodec's parser (MPEG-4 part 2, MJPEG or H.264), looped, and an optional µ-law sound file.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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

// The name that stands for a camera whatever its label: "CAM<id>" for a camera with an id, else
// its label. Its media and the fault options name it so.
std::string NomCamera(int32_t id, const std::string& libelle);

// The media file name of a camera for its codec (".m4v", ".mjpeg", ".264"): "CAM<id>" for a
// camera with an id, which stands for the camera itself whatever its label, else its label;
// nullopt for a label that cannot name a file.
std::optional<std::string> NomMedia(int32_t id, const std::string& libelle, CodecFlux codec);
std::optional<std::string> NomSon(int32_t id, const std::string& libelle); // ".ulaw": raw G.711 µ-law, 8 kHz

// Cuts the stream into pictures; nullopt (reason in `erreur`) when it holds no key picture.
std::optional<MediaCamera> DecoupeMedia(std::string octets, CodecFlux codec, std::string& erreur);

// Cuts a stream into pictures as its bytes come, with libavcodec's parser.
class DecoupeurImages {
public:
    using ImageTrouvee = std::function<void(std::string_view image, bool cle)>;
    explicit DecoupeurImages(CodecFlux codec);
    ~DecoupeurImages();
    DecoupeurImages(const DecoupeurImages&) = delete;
    DecoupeurImages& operator=(const DecoupeurImages&) = delete;
    bool Pret() const; // false: no parser for the codec
    // Hands each picture completed by `octets` to `image` (the view lasts for the call); empty
    // `octets` end the stream and hand over the last picture. False when the parser stops.
    bool Ajoute(std::string_view octets, const ImageTrouvee& image);

private:
    struct Parseur;
    CodecFlux codec_;
    std::unique_ptr<Parseur> p_;
};
