#pragma once
// Cutting an H.264 byte stream (Annex B) into access units for the simplified analysis.
// A start code is 00 00 00 01 or 00 00 01; the byte after it is the NAL header, and a header
// whose low four bits are 7 is taken as a sequence parameter set. The recorder's marker
// "H264" right after a three-byte start code is not a NAL.
#include <cstdint>

// Offset of the first SPS that is followed, 400 bytes or more later, by another start code;
// -1 when none qualifies yet.
int32_t ChercheDebutSps(const uint8_t* donnees, int32_t longueur);

// Offset of the first NAL that is itself followed by a further start code (400 bytes on
// after an SPS, 4 after any other NAL); -1 when there is none yet.
int32_t ChercheFinUnite(const uint8_t* donnees, int32_t longueur);

// True when the data begins with an SPS behind a four- or three-byte start code.
bool CommenceParSps(const uint8_t* donnees);
