/*
 * Keeps the alarm list and the latest input states of the input/output devices up to date from
 * their notifications. TraiteEntreeSortie unpacks the message, asks the device file whether the
 * input belongs in the alarm window, and then records the state whatever the answer. Both lists
 * sit in the single object returned by EntreesSortiesVisu unless the caller passes another.
 */
#include "viewer/shell/alarmes/alarmes_peripheriques.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_peripherique.h"

namespace {

constexpr std::size_t OctetGereFenetreAlarme = 22902;
constexpr std::size_t OctetLibellesEntrees = 7482;
constexpr std::size_t LargeurLibelleEntree = 81;
constexpr int32_t EntreesLibellees = 136;

// The label of the input (80 characters) when the device's record exists and the device is
// managed in the alarm window; an empty label for an input outside 1..135.
std::optional<std::string> LibelleEntreeGeree(const std::filesystem::path& donnees, int32_t peripherique,
                                              int32_t entree)
{
    const auto records = LitEnregistrements<ParametresPeripherique>(donnees / "peripheriques_v2.dat");
    if (!records)
        return std::nullopt;
    for (const ParametresPeripherique& r : *records) {
        if (r.Id() != peripherique)
            continue;
        if (r.octets()[OctetGereFenetreAlarme] == 0)
            return std::nullopt;
        // An empty label differs from no value: it stops an alarm from being added, but still lets
        // a listed one be removed.
        if (entree <= 0 || entree >= EntreesLibellees)
            return std::string();
        // Labels sit in slots of 81 bytes indexed by the input number: that of input 3 starts at
        // byte 7482 + 3 * 81 = 7725.
        const auto* libelle =
            reinterpret_cast<const char*>(r.octets() + OctetLibellesEntrees + entree * LargeurLibelleEntree);
        return std::string(libelle, ::strnlen(libelle, LargeurLibelleEntree - 1));
    }
    return std::nullopt;
}

} // namespace

EntreesSorties& EntreesSortiesVisu()
{
    static EntreesSorties es;
    return es;
}

bool TraiteEntreeSortie(uint32_t wParam, uint32_t lParam, const std::filesystem::path& donnees, EntreesSorties& es)
{
    // For example, wParam 0x00050000 with lParam 0x00010003 is device 5, input 3, state 1.
    const int32_t peripherique = static_cast<int32_t>(wParam >> 16);
    const int32_t entree = static_cast<int32_t>(lParam & 0xFFFF);
    const int32_t etat = static_cast<int32_t>(lParam >> 16);
    bool modifiee = false;
    auto& alarmes = es.AlarmesPeripheriques;
    const auto memeEntree = [&](const auto& e) { return e.Peripherique == peripherique && e.Entree == entree; };
    if (const auto libelle = LibelleEntreeGeree(donnees, peripherique, entree)) {
        const auto trouvee = std::find_if(alarmes.begin(), alarmes.end(), memeEntree);
        // An input already listed is not added twice, and a full list takes no more until an alarm
        // ends.
        if (etat != 0 && trouvee == alarmes.end() && alarmes.size() < MaxAlarmesPeripheriques && !libelle->empty()) {
            alarmes.push_back({peripherique, entree, *libelle});
            modifiee = true;
        } else if (etat == 0 && trouvee != alarmes.end()) {
            alarmes.erase(trouvee);
            modifiee = true;
        }
    }
    auto& etats = es.EtatsEntreesSorties;
    // A known input has its state overwritten in place, so there is one entry per input holding
    // its latest state. When the queue is full, the state of a new input is dropped.
    if (auto e = std::find_if(etats.begin(), etats.end(), memeEntree); e != etats.end())
        e->Etat = etat;
    else if (etats.size() < MaxEtatsEntreesSorties)
        etats.push_back({peripherique, entree, etat});
    return modifiee;
}
