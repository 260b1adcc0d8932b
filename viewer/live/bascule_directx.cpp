/*
 * Lets one pane at a time switch to its panel, with a shared byte as the claim.
 */
#include "viewer/live/bascule_directx.h"

#include "viewer/live/sortie_panneau.h"
#include "viewer/shell/sections_critiques.h"

uint8_t BasculeDirectXEnCours = 0;

namespace {
// Sets the byte when it was clear; true when this caller may switch.
bool PrendBascule()
{
    const bool tenu = EntreSectionCritiqueDX() == 0;
    const bool libre = BasculeDirectXEnCours == 0;
    if (libre)
        BasculeDirectXEnCours = 1;
    // The lock is left only if it was entered.
    if (tenu)
        QuitteSectionCritiqueDX();
    return libre;
}

void RendBascule()
{
    const bool tenu = EntreSectionCritiqueDX() == 0;
    BasculeDirectXEnCours = 0;
    if (tenu)
        QuitteSectionCritiqueDX();
}
} // namespace

bool BasculeVersPanneau(SortiePanneau& sortie, int32_t codec, zr8::Clock& horloge,
                        const std::function<bool()>& arret, const std::function<void(int32_t)>& etape)
{
    // The stop test runs only after a refused claim; retries come about 110 ms apart.
    while (!PrendBascule()) {
        if (arret())
            return false;
        horloge.sleepMs(100);
        etape(10);
        horloge.sleepMs(10);
    }
    sortie.BasculePanneau(codec);
    // The claim is held 250 ms past the switch, delaying the next pane; without RendBascule, later
    // callers would retry until stopped.
    horloge.sleepMs(250);
    RendBascule();
    return true;
}
