// Checks of the alarm transmitter, the alarm rules and the alarm recipients.
#include "libs/store/corrections/corrections.h"
#include "libs/store/corrections/regles.h"

using namespace corrections;

namespace {

// Ids above 0 at the given indexes of an id list become 0.
template <class Champ> bool videIds(ParametresAlarme& r, Champ champ, std::size_t nombre, std::size_t pas)
{
    // `nombre` counts entries and `pas` the integers in each. The first integer decides for the
    // whole entry: with pas = 2 and i = 3, index 6 is tested, then 6 and 7 are zeroed. An entry
    // whose first integer is 0 or less stays whole, second integer included.
    bool c = false;
    for (std::size_t i = 0; i < nombre; ++i) {
        if (r.lit(champ, i * pas) <= 0)
            continue;
        for (std::size_t j = 0; j < pas; ++j)
            r.ecrit(champ, i * pas + j, 0);
        c = true;
    }
    return c;
}

} // namespace

bool CorrigeTransmetteur(ParametresTransmetteur& r)
{
    using R = ParametresTransmetteur;
    // The results are joined with |= and not ||, so every rule runs even after an earlier one has
    // corrected something.
    bool c = texteParDefaut(r, R::ChampLibelle, "Transmetteur");
    c |= borne(r, R::ChampDureeAppelTelephone, 1, 1, SansMaximum);
    // Too low gives the default, too high gives the maximum: -1 becomes 10, 2000 becomes 1440, and
    // 0 stays.
    c |= borne(r, R::ChampDelaiEntreAlarmes, 10, 0, 1440);
    c |= borne(r, R::ChampPortAlarmeEs, 60, 1, SansMaximum);
    c |= remplace(r, R::ChampToucheAcquittement, uint8_t(0), uint8_t('*'));
    c |= borne(r, R::ChampEssaisAcquittement, 1, 1, SansMaximum);
    c |= borne(r, R::ChampRepetitionsTelephone, 0, 0, SansMaximum);
    c |= borne(r, R::ChampPortSerieModemSms, 2, 1, SansMaximum);
    c |= borne(r, R::ChampDureeInhibition, 1, 1, SansMaximum);
    return c;
}

// Each "all" choice empties the list it stands for; the list counts stay.
bool CorrigeAlarme(ParametresAlarme& r)
{
    using R = ParametresAlarme;
    bool c = false;
    if (r.ToutesCameras() != 0)
        c |= videIds(r, R::ChampIdsCameras, R::NbMaxCameras, 1);
    if (r.ToutesEntrees() != 0)
        c |= videIds(r, R::ChampEntreesPeripheriques, R::NbMaxEntrees, 2);
    // Recipient ids take one integer each, unlike the device inputs above, which take two.
    if (r.TousDestinataires() != 0)
        c |= videIds(r, R::ChampIdsDestinataires, R::NbMaxDestinataires, 1);
    return c;
}

bool CorrigeDestinataire(ParametresDestinataire& r)
{
    using R = ParametresDestinataire;
    bool c = port(r, R::ChampPortNotification, 1);
    // Default and minimum are equal, so 0 or 1 is raised to 2, and 300 is cut to 255.
    c |= borne(r, R::ChampDureeImpulsionSortie, 2, 2, 255);
    c |= borne(r, R::ChampDureePreset, 5, 5, 3600);
    return c;
}
