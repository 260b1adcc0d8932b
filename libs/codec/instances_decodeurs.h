#pragma once
// The instance numbers of one decoder library: 0 to 63, each an independent decoder with its
// own lock, so that several threads decode on different instances at once.
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

#include "libs/codec/decodeur_video.h"

constexpr int32_t NbInstancesDecodeur = 64;

class InstancesDecodeurs {
public:
    explicit InstancesDecodeurs(CodecVideo codec) : codec_(codec) {}

    // Opens the instance afresh (an open one is closed first). False out of range or when
    // the decoder could not be opened.
    bool Ouvre(int32_t instance);
    void Ferme(int32_t instance);
    // Decodes on the instance; failure (-1, nothing used) out of range or not open.
    ResultatDecodage Decode(int32_t instance, const uint8_t* donnees, int32_t longueur, uint8_t* image,
                            bool convertir, bool entiere);

    // DecodeurVideo::Vide on the instance; failure (-1) out of range or not open.
    ResultatDecodage Vide(int32_t instance, uint8_t* image, bool convertir);

    // DecodeurVideo::ConvertitImage on the instance; false out of range or not open.
    bool ConvertitImage(int32_t instance, int32_t largeur, int32_t hauteur, uint8_t* pixels, int32_t pas);
    // DecodeurVideo::GardeImage on the instance; none out of range or not open.
    std::shared_ptr<const ImageGardee> GardeImage(int32_t instance);

private:
    struct Emplacement {
        std::mutex verrou;
        std::unique_ptr<DecodeurVideo> decodeur;
    };
    Emplacement* Trouve(int32_t instance);
    // f on the instance's decoder under its lock; `sans` out of range or not open.
    template <typename R, typename F>
    R Sur(int32_t instance, R sans, F f);

    const CodecVideo codec_;
    std::array<Emplacement, NbInstancesDecodeur> emplacements_;
};
