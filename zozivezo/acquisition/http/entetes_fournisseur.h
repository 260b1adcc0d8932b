#pragma once
// The two vendor headers that some cameras put before their pictures, removed from the
// received bytes before the hand-off:
// - a 48-byte header that begins with "MJPG" before each JPEG picture;
// - a 20-byte header ("3297", the byte 20, ...) before each H.264 start code 00 00 00 01.
// Each function works in place on held bytes and returns the new count; a header that does
// not yet lie whole in the held bytes stays for the next chunk.
#include <cstdint>
#include <functional>

constexpr int TailleEnteteMjpg = 48;
constexpr int TailleEnteteH264 = 20;
// Bytes each mode keeps back after a hand-off, so that a header split across reads is found.
constexpr int ReserveEnteteMjpg = 48;
constexpr int ReserveEnteteH264 = 30;

// Removes every 48-byte header whose "MJPG" marker starts at least 48 bytes before the end.
int RetireEntetesMjpg(uint8_t* octets, int longueur);

// Removes every 20-byte header that lies whole with its following start code (24 bytes).
int RetireEntetesH264(uint8_t* octets, int longueur);

// Receives the bytes handed over, from the start of the buffer.
using RemiseOctets = std::function<void(const uint8_t* octets, int longueur)>;

// The 48-byte header mode: the chunk joins the held bytes of the work buffer (emptied first
// when it cannot take the chunk), whole headers are removed, and all but the last 48 held
// bytes are handed over. Returns the count now held; a chunk larger than the buffer is dropped.
int TraiteMorceauMjpg(uint8_t* travail, int capacite, int tenus, const uint8_t* morceau, int longueur,
                      const RemiseOctets& remet);

// The 20-byte header mode: tenus bytes are held in the buffer, the last chunk included. From 30
// held bytes on, whole headers are removed; past 30, all but the last 30 are handed over.
// Returns the count now held.
int TraiteMorceauH264(uint8_t* tampon, int tenus, const RemiseOctets& remet);
