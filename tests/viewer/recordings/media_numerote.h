#pragma once
// Numbered media for the playback tests: picture n (from 0) of one flat grey whose brightness
// grows with n (or with n / imagesParNumero), made by ffmpeg with the caller's encoder options,
// and the green level of each picture as ffmpeg decodes it, so that a picture shown anywhere
// tells its number.
#include <filesystem>
#include <string>
#include <vector>

struct FormeNumerotee {
    int largeur = 160;
    int hauteur = 96;
    int imagesSeconde = 25;
    int images = 50;
    int premierGris = 16; // the luma of picture 0; each number is 4 brighter
    int imagesParNumero = 1; // pictures that share a number (a second's worth: the picture's second)
    bool bruit = false;      // noise around a grey centre: pictures of a camera's size in bytes
};

struct MediaNumerote {
    std::filesystem::path flux;
    std::vector<int> verts;
};

// Writes `flux` (ffmpeg's `format`, encoded with `codage`); an ffmpeg failure fails the test.
MediaNumerote FaitMediaNumerote(const std::filesystem::path& flux, const FormeNumerotee& forme,
                                const std::vector<std::string>& codage, const std::string& format);

// The number of the first picture whose green is nearest the level read; -1 when none is within 2.
int NumeroDuVert(const MediaNumerote& m, int vert);

// The green level at the centre of a BMP picture handed to a pane (header, bottom-up rows); -1
// when it is too short.
int VertBmp(const std::string& bmp);
