#pragma once
// The stand-in's long connections: a camera's live pictures and its live sound.
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "services/recorder/cadence.h"
#include "services/recorder/images_servies.h"
#include "services/recorder/media_camera.h"
#include "services/recorder/requete_enregistreur.h"

// The in-band marker the recorder may put in an H.264 stream: a short start code and "H264".
inline constexpr std::string_view MarqueurH264{"\0\0\1H264", 7};
inline constexpr std::string_view GardeFlux = "BIDON";

class SourceDirecte;

struct CameraServie {
    std::string libelle;
    int32_t id = 0;                   // the record's id: the camera through a rename
    std::optional<MediaCamera> media; // none: the camera is silent
    // Pictures made as they are served, in place of the media's loop; none: the media's loop.
    std::shared_ptr<SourceDirecte> direct;
    std::optional<std::string> son;   // µ-law bytes; none: no sound
    bool muette = false;    // fault: never a byte
    bool gardeSeule = false; // fault: keep-alives only
    bool marqueur = false;  // the in-band marker before each key picture
    CodecFlux codec = CodecFlux::H264;
    std::string stockage;   // the storage root, recorder text; empty: not recorded
};

struct ReglagesFlux {
    int64_t gardeMs = 2000; // a keep-alive after that long without a write
    const std::atomic<bool>* arret = nullptr;
    int64_t coupureSon = 0; // sound: the connection is closed after that many bytes; 0 never
};

// Serves the camera's stream from where it was when the client joined (`jointe`, the pictures'
// position then): from its last key picture, then each picture as it falls due (key pictures
// only for the slow-link form). A client that does not take its pictures loses them up to the
// next key picture. Without pictures the camera is silent. Ends when the client closes or on
// `arret`.
void ServeFlux(int fd, const CameraServie* camera, GenreRequete genre, const ImagesServies* images, int64_t jointe,
               zr8::Clock& horloge, const ReglagesFlux& r);
// Serves the camera's µ-law sound from `jointe` as its bytes fall due (8,000 a second); nothing
// without sound.
void ServeSon(int fd, const CameraServie* camera, const Cadence& octets, int64_t jointe, const ReglagesFlux& r);
