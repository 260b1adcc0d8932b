#pragma once
// Camera record fields that the new-camera defaults and the general multi-site file use beside
// those the record type names (offsets in the file record), read and written through the
// record's checked accessors.
#include <cstddef>

namespace champs_camera {

inline constexpr std::size_t Active = 39; // byte
inline constexpr std::size_t IndexModele = 40; // int32: line of modeles.lst
inline constexpr std::size_t Compression = 48; // int32
inline constexpr std::size_t Adresse = 52, LargeurAdresse = 40;
inline constexpr std::size_t Login = 92, MotDePasse = 113, LargeurIdentifiant = 21; // password in clear
inline constexpr std::size_t Pilotable = 412, Audio = 413; // bytes
inline constexpr std::size_t VignetteDynamique = 10928; // byte
inline constexpr std::size_t DoubleFlux = 11268; // byte
inline constexpr std::size_t PortTemperature = 11363; // int32
inline constexpr std::size_t Famille = 11367; // int32: camera family chosen on the camera page

} // namespace champs_camera
