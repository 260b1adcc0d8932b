#pragma once
// The two multicast probes of the one brand that answers them, and the discovery line of an answer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr std::size_t TailleMinReponseHuatu = 92;

std::vector<uint8_t> SondeHuatu1();
std::vector<uint8_t> SondeHuatu2();
// The line of an answer, with its CR LF; empty for an answer shorter than 92 bytes.
std::string LigneReponseHuatu(const uint8_t* donnees, std::size_t taille, const std::string& expediteur);
