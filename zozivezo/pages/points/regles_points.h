#pragma once
// The check of an access-control, measurement or face-recognition point before it is saved,
// without a window: a label is needed, no other point may have it (without regard to case, as
// on every other page), and no other access control may have the entry's code.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/casefold.h"
#include "libs/store/enregistrements/parametres_point_evenement.h"

enum class DoublonPoint { Aucun, Libelle, Code };

struct ControlePoint {
    bool LibelleVide = false;
    DoublonPoint Doublon = DoublonPoint::Aucun;
    bool Refuse() const { return LibelleVide || Doublon != DoublonPoint::Aucun; }
};

// Every other point of `table` (the one at `index` is the page's own), in table order, until the
// first whose label equals `libelle` without regard to case or, when `code` is given, whose code
// equals it.
template <class T>
ControlePoint VerifieSaisiePoint(std::span<const T> table, int32_t index, std::string_view libelle,
                                 std::optional<int32_t> code = std::nullopt)
{
    ControlePoint c;
    c.LibelleVide = libelle.empty();
    for (std::size_t j = 0; j < table.size(); ++j) {
        if (int32_t(j) == index)
            continue;
        if (zr8::equalsNoCase(table[j].Libelle(), libelle)) {
            c.Doublon = DoublonPoint::Libelle;
            break;
        }
        if constexpr (requires(const T& t) { t.Code(); }) {
            if (code && table[j].Code() == *code) {
                c.Doublon = DoublonPoint::Code;
                break;
            }
        }
    }
    return c;
}
