/*
 * Turns the device table into list items and back into id and number, and edits the output rows of
 * a scheduled output in a byte copy. Items carry their pair in TAB fields behind the visible text,
 * so IdItem, NumeroItem and IndexItem depend on the format written by item(). Charge fills the
 * copy and Ecrit returns it; in between, rows are reached through a list view. Tasse packs the
 * used rows so that they can be counted from 0.
 */
#include "zozivezo/pages/outputs/sorties_peripheriques.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "libs/store/tables/tables_parametres.h"
#include "libs/store/textes.h"

using namespace zr8;

namespace {

using T = ParametresTelecommande;

const Liste ListeCopie{0, T::TailleSortie, T::CapaciteSorties, 0};

// No device model has more inputs or outputs than a device record has input rows: a larger count
// read from a damaged file lists no more than that.
constexpr int32_t MaxEntreesSorties = 136;

std::string item(const std::string& libelle, const std::string& libelleNumero, int32_t id, int32_t numero)
{
    char texte[160];
    // The label is padded to 20 characters but not cut there; snprintf bounds the whole text to
    // 159. "Hall", "Sortie" and 3 give "Hall", 16 spaces and ", Sortie   3".
    std::snprintf(texte, sizeof texte, "%-20s, %s %3d", libelle.c_str(), libelleNumero.c_str(), numero);
    char ligne[256];
    std::snprintf(ligne, sizeof ligne, "%-*s \t%d\t%d", 100, texte, id, numero);
    return ligne;
}

} // namespace

std::vector<std::string> ItemsEntreesSorties(bool entrees, const std::string& libelleNumero)
{
    const TablesParametres& t = Tables();
    std::vector<std::string> items;
    for (int32_t i = 0; i < std::clamp(t.NbPeripheriques, 0, CapacitePeripheriques); ++i) {
        const ParametresPeripherique& p = t.ParametresPeripheriques[std::size_t(i)];
        const int32_t nombre = std::min(entrees ? p.NbEntrees() : p.NbSorties(), MaxEntreesSorties);
        // Numbers start at 1, and a count of 0 or less adds no item.
        for (int32_t n = 1; n <= nombre; ++n)
            items.push_back(item(p.Libelle(), libelleNumero, p.Id(), n));
    }
    return items;
}

int32_t IdItem(const std::string& item) { return TexteEnEntier(ExtraitChamp(item, "\t", 2)); }
int32_t NumeroItem(const std::string& item) { return TexteEnEntier(ExtraitChamp(item, "\t", 3)); }

int IndexItem(const std::vector<std::string>& items, int32_t id, int32_t numero)
{
    for (std::size_t i = 0; i < items.size(); ++i)
        if (IdItem(items[i]) == id && NumeroItem(items[i]) == numero)
            return int(i);
    return 0;
}

void LignesSorties::Charge(const T& r) { std::memcpy(octets_.data(), r.octets() + T::ChampSorties.offset, Taille); }

void LignesSorties::Ecrit(T& r, int32_t nombre) const
{
    std::memcpy(r.octets() + T::ChampSorties.offset, octets_.data(), Taille);
    // The count is stored beside the rows, so `nombre` must describe the copy as it is now.
    r.FixeNombreSorties(nombre);
}

bool LignesSorties::Differe(const T& r) const
{
    // Loads the record into a second copy and compares decoded rows, so bytes outside the four
    // fields don't count.
    LignesSorties stockees;
    stockees.Charge(r);
    for (std::size_t i = 0; i < Capacite; ++i)
        if (Ligne(i) != stockees.Ligne(i))
            return true;
    return false;
}

SortieProgrammee LignesSorties::Ligne(std::size_t i) const
{
    const auto v = vueListe(octets_.data(), Taille, ListeCopie);
    return {v.entier(i, T::SortieIdPeripherique), v.entier(i, T::SortieNumero), v.octet(i, T::SortieStable),
            v.entier(i, T::SortieDureeImpulsion)};
}

void LignesSorties::FixeLigne(std::size_t i, const SortieProgrammee& s)
{
    auto v = vueListe(octets_.data(), Taille, ListeCopie);
    v.fixeEntier(i, T::SortieIdPeripherique, s.IdPeripherique);
    v.fixeEntier(i, T::SortieNumero, s.NumeroSortie);
    v.fixeOctet(i, T::SortieStable, s.Stable);
    v.fixeEntier(i, T::SortieDureeImpulsion, s.DureeImpulsion);
}

void LignesSorties::Retire(std::size_t i) { vueListe(octets_.data(), Taille, ListeCopie).retire(i); }

int LignesSorties::Tasse(const std::function<bool(int32_t)>& existe)
{
    // A dead or free row before a used one goes (the later rows move up), so that the used rows
    // start at row 0; the free rows after the last used one are no dead rows and stay.
    std::size_t fin = Capacite;
    while (fin > 0 && Ligne(fin - 1).IdPeripherique == 0)
        --fin;
    int nombre = 0;
    for (std::size_t i = 0; i < fin;) {
        // After a removal i stays, since the next row has moved into its place, and fin drops by
        // one. With ids 5, 0, 8 of which only 8 exists, row 0 is removed twice, 8 lands in row 0
        // and the result is 1.
        const int32_t id = Ligne(i).IdPeripherique;
        if (id > 0 && existe(id)) {
            ++nombre;
            ++i;
        } else {
            Retire(i);
            --fin;
        }
    }
    return nombre;
}

int LignesSorties::Doublon(int nombre, int32_t id, int32_t numero, int sauf) const
{
    // Bounded by Capacite as well, in case the caller's count is larger.
    for (int i = 0; i < std::min(nombre, int(Capacite)); ++i) {
        const SortieProgrammee s = Ligne(std::size_t(i));
        if (i != sauf && s.IdPeripherique == id && s.NumeroSortie == numero)
            return i;
    }
    return -1;
}
