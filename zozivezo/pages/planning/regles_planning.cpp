/*
 * Builds and reads back the text lines of the device list, and checks the entered alarm options
 * against the other cameras. The device id and input travel inside each line as TAB fields, so
 * item and EntreeDeItem must keep the same field order. NbEntreesListees sets the limit both for
 * the inputs listed and for those EntreeChargee accepts, so a loaded input of a known device has a
 * line whenever that device has inputs.
 */
#include "zozivezo/pages/planning/regles_planning.h"

#include <algorithm>
#include <cstdio>

#include "platform/casefold.h"
#include "libs/store/textes.h"

namespace {

constexpr int LargeurItem = 100;

std::string item(const std::string& texte, int32_t id, int32_t entree)
{
    // The width of 100 pads short texts but does not cut long ones, so the buffer allows for both.
    // The 32 extra bytes cover the separators, two signed 32-bit numbers and the final zero.
    std::vector<char> ligne(texte.size() + LargeurItem + 32);
    std::snprintf(ligne.data(), ligne.size(), "%-*s \t%d\t%d", LargeurItem, texte.c_str(), id, entree);
    return ligne.data();
}

std::string libelleEntree(const std::string& libelle, const std::string& entree, int n)
{
    // The 40 extra bytes cover a label padded to 20, the punctuation, the number and the final
    // zero.
    std::vector<char> texte(libelle.size() + entree.size() + 40);
    std::snprintf(texte.data(), texte.size(), "%-20s, %s %3d", libelle.c_str(), entree.c_str(), n);
    return texte.data();
}

} // namespace

int NbEntreesListees(const ParametresPeripherique& p)
{
    // The stored count may be negative or exceed the rows of the record, so it is limited before
    // it is used in loops.
    return std::clamp(p.NbEntrees(), 0, int32_t(ParametresPeripherique::ChampLignesEntrees.capacite));
}

std::vector<std::string> ItemsPeripheriques(std::span<const ParametresPeripherique> peripheriques,
                                            const std::string& aucun, const std::string& entree)
{
    std::vector<char> premier(aucun.size() + 24);
    std::snprintf(premier.data(), premier.size(), "%-20s", aucun.c_str());
    // This line is present even without devices, so the fallback index 0 of
    // ChercheEntreePeripherique exists in a list built here.
    std::vector<std::string> items{item(premier.data(), 0, 1)};
    for (const ParametresPeripherique& p : peripheriques)
        for (int n = 1; n <= NbEntreesListees(p); ++n)
            items.push_back(item(libelleEntree(p.Libelle(), entree, n), p.Id(), n));
    return items;
}

LienPeripherique EntreeDeItem(const std::string& texte)
{
    // Field 1 is the visible text, so the id and the input are fields 2 and 3.
    return {TexteEnEntier(ExtraitChamp(texte, "\t", 2)), TexteEnEntier(ExtraitChamp(texte, "\t", 3))};
}

int ChercheEntreePeripherique(const std::vector<std::string>& items, int32_t id, int32_t entree)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        const LienPeripherique e = EntreeDeItem(items[i]);
        if (e.Id == id && e.Entree == entree)
            return int(i);
    }
    return 0;
}

int32_t EntreeChargee(std::span<const ParametresPeripherique> peripheriques, int32_t id, int32_t entree)
{
    if (id == 0)
        return 1;
    const auto p = std::find_if(peripheriques.begin(), peripheriques.end(),
                                [id](const ParametresPeripherique& r) { return r.Id() == id; });
    if (p == peripheriques.end())
        return 1;
    // For a device with 8 inputs, 8 is kept, while 0 and 9 become 1.
    return entree >= 1 && entree <= NbEntreesListees(*p) ? entree : 1;
}

ControlePlanning VerifieSaisiePlanning(std::span<const ParametresCamera> cameras, int32_t index,
                                       const SaisiePlanning& s)
{
    ControlePlanning c;
    // Id 0 stands for no device, which matters only when alarms are both scheduled and set to
    // external.
    c.PeripheriqueManquant = s.AlarmesPlanifiees && s.AlarmeExterne && s.IdPeripherique == 0;
    if (!s.AlarmeFtp || s.PrefixeFtp.empty())
        return c;
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        const ParametresCamera& autre = cameras[i];
        // The page's own record must be skipped, or saving an unchanged prefix would clash with
        // itself. Cameras with their FTP alarm off do not count.
        if (int32_t(i) == index || autre.AlarmeFtp() == 0)
            continue;
        const std::string prefixe = autre.PrefixeFtp();
        if (!prefixe.empty() && zr8::equalsNoCase(prefixe, s.PrefixeFtp)) {
            c.Doublon = autre.Libelle();
            break;
        }
    }
    return c;
}
