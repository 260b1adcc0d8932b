#pragma once
// What sets the access-control, measurement and face-recognition pages apart on their tables:
// the table itself (lookup, records, sort), the save check, the count of points per camera and
// the text of that refusal.
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "zozivezo/pages/cameras/liste_cameras_travail.h"
#include "zozivezo/pages/frame/source_fiche.h"
#include "zozivezo/pages/points/regles_points.h"

struct TablePoints {
    SourceFiche source;
    std::function<ControlePoint(int32_t index, std::string_view libelle, std::optional<int32_t> code)> verifie;
    // Points of the table but the one at `sauf` that hold camera `id`, counted past `plafond` at most.
    std::function<int(int32_t sauf, int32_t id, int plafond)> compteAvecCamera;
    std::string texteParCamera; // Windows-1252, the per-camera refusal made with 10
};

template <class T, std::size_t N>
TablePoints TableDePoints(std::array<T, N>& table, int32_t& nb, int32_t (*cherche)(int32_t), void (*trie)(),
                          std::string texteParCamera)
{
    auto utilises = [&table, &nb] { return std::span<const T>(table.data(), std::size_t(std::clamp<int32_t>(nb, 0, N))); };
    TablePoints t;
    t.source = SourceDe(table, cherche, trie);
    t.verifie = [utilises](int32_t index, std::string_view libelle, std::optional<int32_t> code) {
        return VerifieSaisiePoint(utilises(), index, libelle, code);
    };
    t.compteAvecCamera = [utilises](int32_t sauf, int32_t id, int plafond) {
        return CompteListesAvecCamera(utilises(), sauf, id, plafond);
    };
    t.texteParCamera = std::move(texteParCamera);
    return t;
}
