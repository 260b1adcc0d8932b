#pragma once
// A pane's playback decoder: its instance (pane + 17) opened for the minute's codec with the
// channel's trace lines, and one MPEG-4 or H.264 picture decoded on it into a BMP buffer.
#include <cstdint>
#include <functional>
#include <string>

class DecodeurMagneto {
public:
    using Trace = std::function<void(const std::string&)>;

    explicit DecodeurMagneto(int voie);
    ~DecodeurMagneto();
    DecodeurMagneto(const DecodeurMagneto&) = delete;
    DecodeurMagneto& operator=(const DecodeurMagneto&) = delete;

    // Opens the instance for codec 0 (MPEG-4) or 2 (H.264); another codec opens nothing.
    void Ouvre(int32_t codec, const Trace& trace);
    // Closes what was opened.
    void Ferme(const Trace& trace);

    struct Resultat {
        bool appel = false;    // the decoder was called (H.264: a picture start was found)
        bool echec = true;     // nothing decoded and nothing taken
        bool image = false;    // a picture was decoded
        int32_t consomme = 0;  // bytes taken by the decoder (held back pictures too)
        int32_t taille = 0;    // length of the BMP picture
        bool cle = false;      // MPEG-4: a key picture
        int32_t decalage = 0;  // H.264: where the picture started from the data given
    };
    // The first MPEG-4 picture of the data (at most 300,000 bytes of it).
    Resultat Mpeg4(const uint8_t* donnees, int64_t longueur, uint8_t* image);
    // The next H.264 picture: at the data's start right after a key-picture search, else at the
    // next picture found; then at most 900,000 bytes are handed to the decoder. Without `image`
    // the picture is decoded and not written.
    Resultat H264(const uint8_t* donnees, int64_t longueur, bool depuisSynchro, uint8_t* image);
    // The next H.264 picture the decoder still holds back (a stream whose pictures it reorders),
    // written as H264 writes one; no picture once none is left, and the decoder starts afresh.
    Resultat VideH264(uint8_t* image);

private:
    int32_t instance_;
    int32_t ouvert_ = -1; // the codec opened, -1 none
};
