// The checks on the slots of the tables, as the loaders run them.
#include "libs/store/corrections/corrections.h"
#include "libs/store/tables/controles_chargement.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"

namespace {

// Slot `index` of a table, or null outside it.
template <class R, std::size_t C> R* place(std::array<R, C>& table, int32_t index)
{
    // The sign test comes before the cast, since a negative index turned into size_t would become
    // a huge number. With C = 16, indexes 0 to 15 give a slot, while -1 and 16 give null.
    return index >= 0 && std::size_t(index) < C ? &table[std::size_t(index)] : nullptr;
}

// Raises the flag but does not lower it, so a slot that needed nothing cannot wipe out a change
// noted for an earlier slot.
bool marque(bool corrige)
{
    if (corrige)
        Tables().ConfigModifiee = 1;
    return corrige;
}

template <class R, std::size_t C, class Check> bool corrigePlace(std::array<R, C>& table, int32_t index, Check check)
{
    R* r = place(table, index);
    // The && stops at a null slot: `check` is not called, ConfigModifiee stays as it was and the
    // caller gets false.
    return r != nullptr && marque(check(*r));
}

} // namespace

bool CorrigeEnregistreur(int32_t index, const SourceAdresseIpLocale& adresseIpLocale)
{
    // An empty std::function would throw when called, hence the test. With an empty address the
    // record check leaves empty address fields as they are. The source runs before the index is
    // checked, so it is called even for a slot outside the table.
    const std::string adresse = adresseIpLocale ? adresseIpLocale() : std::string();
    return corrigePlace(Tables().ParametresEnregistreurs, index,
                        [&](ParametresEnregistreur& r) { return CorrigeEnregistreur(r, index, adresse); });
}

bool CorrigeCamera(int32_t index)
{
    return corrigePlace(Tables().ParametresCameras, index, [](ParametresCamera& r) { return CorrigeCamera(r); });
}

bool CorrigeTransmetteur(int32_t index)
{
    return corrigePlace(Tables().ParametresTransmetteurs, index,
                        [](ParametresTransmetteur& r) { return CorrigeTransmetteur(r); });
}

bool CorrigeAlarme(int32_t index)
{
    return corrigePlace(Tables().ParametresAlarmes, index, [](ParametresAlarme& r) { return CorrigeAlarme(r); });
}

bool CorrigeMonitoring(int32_t index)
{
    // The highest id is worked out inside the lambda, so anew for each slot checked. One value
    // shared by several slots would give the same new id to two records that lack one.
    return corrigePlace(Tables().ParametresMonitorings, index,
                        [](ParametresMonitoring& r) { return CorrigeMonitoring(r, CalculeIdMaxMonitorings()); });
}

bool CorrigeDestinataire(int32_t index)
{
    return corrigePlace(Tables().ParametresDestinataires, index,
                        [](ParametresDestinataire& r) { return CorrigeDestinataire(r); });
}

bool CorrigePeripherique(int32_t index)
{
    return corrigePlace(Tables().ParametresPeripheriques, index,
                        [](ParametresPeripherique& r) { return CorrigePeripherique(r); });
}

// These checks ignore the index and leave ConfigModifiee alone; false means that nothing was
// corrected.
bool CorrigePlan(int32_t) { return false; }
bool CorrigeFerie(int32_t) { return false; }
bool CorrigeUtilisateur(int32_t) { return false; }
bool CorrigeCaisse(int32_t) { return false; }
bool CorrigePlaque(int32_t) { return false; }
bool CorrigeAcces(int32_t) { return false; }
bool CorrigeMesure(int32_t) { return false; }
bool CorrigeRecoFace(int32_t) { return false; }
bool CorrigeTelecommande(int32_t) { return false; }

void InstalleCorrections(SourceAdresseIpLocale adresseIpLocale)
{
    ControlesParametres& c = ControlesChargement();
    // The closure owns the address source, because it is called during later loads, after this
    // function has returned.
    c.Enregistreur = [source = std::move(adresseIpLocale)](int32_t i) { return CorrigeEnregistreur(i, source); };
    // CorrigeCamera also has an overload on a record, so the lambda settles on the index form.
    // CorrigePlan and the others assigned by name have a single form.
    c.Camera = [](int32_t i) { return CorrigeCamera(i); };
    c.Plan = CorrigePlan;
    c.Transmetteur = [](int32_t i) { return CorrigeTransmetteur(i); };
    c.Alarme = [](int32_t i) { return CorrigeAlarme(i); };
    c.Utilisateur = CorrigeUtilisateur;
    c.Ferie = CorrigeFerie;
    c.Destinataire = [](int32_t i) { return CorrigeDestinataire(i); };
    c.Peripherique = [](int32_t i) { return CorrigePeripherique(i); };
    c.Monitoring = [](int32_t i) { return CorrigeMonitoring(i); };
    c.Caisse = CorrigeCaisse;
    c.Plaque = CorrigePlaque;
    c.Acces = CorrigeAcces;
    c.Mesure = CorrigeMesure;
    c.RecoFace = CorrigeRecoFace;
    c.Telecommande = CorrigeTelecommande;
}
