#pragma once
// The known plate page's rules on the plate table, without a window: the Wiegand number proposed
// for a new plate and the check of a plate before it is saved.
//
// Only the low 16 bits of a Wiegand number reach the devices, so a number given to a plate must
// differ from every other plate's in those 16 bits too; numbers stored before that rule (or by
// another program) keep the plain check, so that their plates stay editable.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "libs/store/enregistrements/parametres_plaque.h"

inline constexpr uint32_t PremierNumeroWiegand = 1000;
inline constexpr int NbCamerasPlaque = 10;

// The highest number over every slot of `slots` (the table's 5,000, unused ones hold 0) plus 1,
// at least 1000, then the next one whose low 16 bits no plate in use (the first `nbUtilisees`
// slots, the one at `sauf` excepted, numbers 0 ignored) has.
uint32_t ProchainNumeroWiegand(std::span<const ParametresPlaque> slots, int32_t nbUtilisees, int32_t sauf);

// The number typed in a Wiegand edit: decimal digits only, blanks around them allowed, at most
// 4294967295; an empty edit reads as 0 ("no number"). Any other text is no number at all: it is
// refused rather than stored or sent as 0.
std::optional<uint32_t> LitNumeroWiegand(std::string_view texte);

// The box text that refuses a Wiegand edit holding no such number, in Windows-1252.
std::string TexteNumeroWiegandRefuse();

enum class DoublonPlaque { Aucun, Plaque, Wiegand };

struct ControlePlaque {
    bool TropDeCameras = false; // more than 10 camera rows
    DoublonPlaque Doublon = DoublonPlaque::Aucun;
    bool Refuse() const { return TropDeCameras || Doublon != DoublonPlaque::Aucun; }
};

// The check against every other plate in use (`utilisees`; the one at `index` is the page's
// own), in table order, stopping at the first plate equal to `plaque` (case ignored) or, failing
// that, holding `numero`, or, when `numero` is not the page's stored number, a number with the
// same low 16 bits. A number of 0 stands for "none given yet" and meets no other.
ControlePlaque VerifieSaisiePlaque(std::span<const ParametresPlaque> utilisees, int32_t index, std::string_view plaque,
                                   uint32_t numero, int nbCameras);

// The line that reports a duplicate ("Plaque déjà saisie", "Numéro Wiegand déjà utilisé"), in
// Windows-1252 without a line end; empty for none.
std::string TexteDoublonPlaque(DoublonPlaque doublon);
