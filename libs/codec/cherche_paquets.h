#pragma once
// Cutting whole pictures out of the recorder's raw streams (H.264 byte stream, MPEG-4 part 2
// planes, JPEG pictures one after the other). Plain functions: no state, no allocation, the
// buffer is only read. Each returns the index of the picture's first byte, or -1, and gives the
// index just past the picture through fin; the caller consumes up to fin.
//
// A picture runs from its start code to the next start code that qualifies as its end. A key
// picture's end is looked for only past a fixed skip (100 bytes after a 4-byte code, 400 after
// a 3-byte one), so that it keeps its parameter sets and first slice together. The recorder's
// in-band marker 00 00 01 "H264" never starts a picture.
#include <cstdint>

// H.264: any picture, or with cleSeulement only the key ones (a sequence parameter set, or for
// a 3-byte code also the IDR header 0x65). suivanteCle tells whether the picture after it is a
// key one. fin and suivanteCle are set to 0 and false first.
int32_t CherchePaquetH264(const uint8_t* tampon, int32_t longueur, bool cleSeulement, int32_t* fin,
                          bool* suivanteCle);

// MPEG-4: a picture starts at a visual object sequence (B0, a key picture with its headers) or
// at a plane (B6, skipped with cleSeulement) and ends at the next plane 00 00 01 B6.
int32_t CherchePaquetMP4(const uint8_t* tampon, int32_t longueur, bool cleSeulement, int32_t* fin);

// JPEG: FF D8 up to and including FF D9; an end marker in the buffer's last two bytes is not
// seen, so a picture is found once one more byte follows it.
int32_t CherchePaquetMJPEG(const uint8_t* tampon, int32_t longueur, int32_t* fin);

// True when the buffer holds at least two MPEG-4 plane starts before its last 1000 bytes.
bool CompteVOP(const uint8_t* tampon, int32_t longueur);

// The video panel's own H.264 search: 3-byte start codes only, no key-only choice. fin is
// written only when a picture is found (the panel keeps its last picture's end otherwise).
int32_t ChercheImageH264(const uint8_t* tampon, int32_t longueur, int32_t* fin);

// The scans' building blocks, for other walks over the same streams. Both return the first
// position i in [de, a) where the pattern stands whole inside the n bytes, or -1.
// A 3-byte start code 00 00 01 at i.
int64_t ProchainCodeDebut(const uint8_t* d, int64_t n, int64_t de, int64_t a);
// The two bytes premier, second at i (a JPEG marker: FF D8, FF D9).
int64_t ProchainMarqueur(const uint8_t* d, int64_t n, int64_t de, int64_t a, uint8_t premier, uint8_t second);
