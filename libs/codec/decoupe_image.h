#pragma once
// Cutting an elementary stream into pictures by its start codes (00 00 01), the same way for
// MPEG-4 part 2 and H.264: a picture is its coded units with the headers that lead it.
#include <cstddef>
#include <cstdint>
#include <optional>

// What a start code opens, as a stream's classifier sees it.
enum class Unite {
    Entete,     // a header that belongs to the next picture (parameter sets, SEI, VOL, GOV...)
    Image,      // the first coded unit of a picture
    SuiteImage, // a further coded unit of the current picture (a later slice)
    Autre,      // neither: skipped
    Incomplete, // the bytes that tell stop at the end of the data
};

struct Classement {
    Unite unite = Unite::Autre;
    bool cle = false;       // a picture decodable on its own (IDR, I-VOP)
    bool reference = false; // a picture that later pictures refer to
    bool ouvre = false;     // a header that only ever opens a picture's headers (AUD, SPS)
};

// Classifies the unit whose start code 00 00 01 stands at pos (pos + 3 < longueur).
using Classeur = Classement (*)(const uint8_t* donnees, std::size_t longueur, std::size_t pos);

// The start of a picture found in the data.
struct DebutImage {
    std::size_t position = 0; // first byte of the picture: its first leading header, or its first
                              // coded unit; a 4-byte start code's leading zero included
    std::size_t suite = 0;    // where the search for the next picture goes on
    bool cle = false;
    bool reference = false;
};

// The first picture start at or after depuis; nullopt when none. dansImage says that depuis
// lies inside a picture's first unit (a search a few bytes past a picture's start for the next
// one): when the first unit met is a header that does not open a picture's headers (a PPS or
// SEI after the SPS the search began in), it and the following headers and coded unit are
// that picture's own.
std::optional<DebutImage> ChercheDebutImage(Classeur classeur, const uint8_t* donnees, std::size_t longueur,
                                            std::size_t depuis, bool dansImage = false);

// True when the data at depuis begins with a start code (after any zero bytes).
bool CommenceParCodeDebut(const uint8_t* donnees, std::size_t longueur, std::size_t depuis);

// The first picture of the data: [debut, fin) with fin the next picture's start, or the end of
// the data when entiere says the data ends with that picture. Bytes before debut are junk that
// the caller drops with the picture (fin counts from the data's start).
struct ImageDecoupee {
    std::size_t debut = 0;
    std::size_t fin = 0;
    bool cle = false;
};
std::optional<ImageDecoupee> DecoupeImage(Classeur classeur, const uint8_t* donnees, std::size_t longueur,
                                          bool entiere);

// The classifiers of the two streams.
Classement ClasseH264(const uint8_t* donnees, std::size_t longueur, std::size_t pos);
Classement ClasseMpeg4(const uint8_t* donnees, std::size_t longueur, std::size_t pos);
