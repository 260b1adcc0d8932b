#pragma once
// What a camera model offers, for the camera page of the settings window: read from the model
// file (in the DEVICES folder) by a small reader of its own. A line is split at ":": its key is
// the first field with ":" added back and must be the whole first field; its value is the
// second field, so "#MP4:RTSP:" gives the value "RTSP" and "#CHANNELS:4" the value "4". A last
// line without line end counts; a line of more than 254 characters ends the reading.
#include <cstdint>
#include <string>

struct CapacitesModele {
    // Reset by every LitModeleCamera.
    bool ModeleAudio = false; // "#CGI_AUDIO:" with a value
    bool ModelePtz = false; // "#PTZ:" with a value
    bool ModeleMp4 = false; // "#MP4:" with a value
    bool ModeleMjpeg = false; // "#MJPEG:" with a value
    bool ModeleH264 = false; // "#H264:" with a value
    bool ModeleDoubleFlux = false; // "#DOUBLE_FLUX:", value or not
    bool ModeleCarteSD = false; // "#CARTESD:" with a value
    int32_t ModeleNombreCanaux = 1; // "#CHANNELS:": 1 when below 1 or not a number
    // Kept from one read to the next: "#DECALAGE_SON:", 1 when not a number, within 0..5000.
    int32_t ModeleDecalageSon = 0;
};

// The program's results, read and written on the main thread.
CapacitesModele& Capacites();

// Resets the results, then reads the model file into them. False when the file cannot be
// opened or reading fails (the results then hold what was set before the failure).
bool LitModeleCamera(const std::string& fichierModele);
// True when a line has the key "#MP4:" and the value "RTSP_THERMOVISION"; false otherwise and
// when the file cannot be opened.
bool EstModeleThermique(const std::string& fichierModele);
