#pragma once
// The address change of a maker's camera found on the network: the 74-byte UDP frame that gives
// the camera, named by its MAC address, a new address, mask and gateway.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "libs/store/parametres_ip_camera.h"

inline constexpr std::size_t TailleTrameChangeIP = 74;
using TrameIp = std::array<uint8_t, TailleTrameChangeIP>;

// One byte from two hexadecimal digits, either case; any other character gives its code minus
// 55, as the cameras' tool did.
uint8_t OctetHexa(char fort, char faible);
// A dotted address of exactly four decimal numbers from 0 to 255; nothing otherwise (a camera
// sent a wrong address would be lost on the network).
std::optional<std::array<uint8_t, 4>> DecodeAdresseIP(std::string_view texte);
// "AA-BB-CC-DD-EE-FF": each part's first two characters; a missing part gives 0.
std::array<uint8_t, 6> DecodeAdresseMAC(std::string_view texte);
// The address the dialog proposes as gateway: the camera's address ending in ".254".
std::string PasserelleProposee(const std::string& ip);

// The frame: "PCEdit", 1, "eth1", address, MAC, mask, 1, "gw", gateway, zeros.
TrameIp TrameChangeIP(const std::array<uint8_t, 4>& ip, const std::array<uint8_t, 6>& mac,
                      const std::array<uint8_t, 4>& masque, const std::array<uint8_t, 4>& passerelle);
// The frame from the block's texts; nothing when the address, mask or gateway is not valid.
std::optional<TrameIp> TrameDepuisParametres(const ParametresIpCameraBloc& p);
