#pragma once
// Test and demo recordings made at once: an elementary stream cut into a camera's minutes of one
// hour, without waiting in real time, with the side files the playback and search code read.
#include "services/recorder/media_camera.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The access point named in the access events of the minutes (".axc").
inline constexpr const char* PorteFixture = "Porte A";

// What one minute of the hour holds.
struct MinuteFixture {
    enum class Genre { Pleine, Partielle, Absente, Coupee } genre = Genre::Pleine;
    uint32_t dureeMs = 60000; // Partielle: the recorded part
};

struct DescriptionFixture {
    std::string racine;              // the camera's storage root, recorder text ("c:\rec\cam1")
    CodecFlux codec = CodecFlux::H264;
    std::filesystem::path flux;      // elementary stream, looped
    std::filesystem::path son;       // raw µ-law at 8 kHz; empty: no ".pcm"
    std::string date;                // "dd-mm-yyyy"
    int heure = 0;
    int premiereMinute = 0;
    int imagesSeconde = 25;
    // The stream starts at second 0 of the hour: each minute takes the pictures of its own time
    // (a partial minute those of its end, where playback places it), so that a clock burnt into
    // the pictures reads the minute's time. Otherwise a minute follows on where the one before
    // it stopped in the stream.
    bool fluxHoraire = false;
    // An MJPEG stream of a picture a second from second 0 of the hour: the minutes' thumbnails
    // (".jpg") and reading pictures come from it, whatever the minutes' codec. Empty: MJPEG
    // minutes take them from their own first picture.
    std::filesystem::path vignettes;
    std::vector<MinuteFixture> minutes; // from premiereMinute on
    std::vector<std::string> annexes;   // side files beside each minute: mvt obj plq rcf cdp cai msr omc dct jpg str crd axc
    std::string motDePasse;             // not empty: protected minutes (".mdp" and shifted bodies)
    // ".crd": minute m moves in rectangle m % count (x1, y1, x2, y2 of a 640 x 480 analysis).
    std::vector<std::array<int32_t, 4>> zonesCrd{{280, 200, 360, 280}, {40, 40, 120, 100}};
};

// Minutes from their text: "F" full, "P<ms>" partial, "-" missing, "C" a full minute whose body
// ends inside its last picture, separated by commas; "F*20" repeats a minute. Nothing when malformed.
std::optional<std::vector<MinuteFixture>> LitMinutesFixture(const std::string& texte);

// Writes the minutes under the drives root; false (reason in erreur) when the root maps outside
// it, the media cannot be read or a file cannot be written.
bool EcritFixture(const DescriptionFixture& description, const std::filesystem::path& racineDisques,
                  std::string& erreur);
