/*
 * Converts axis positions to signed values and stick steps to move values, with no state kept
 * between calls.
 */
#include "viewer/live/regles_joystick.h"

#include <cstdlib>

int ValeurAxe(uint32_t position, uint32_t minimum, uint32_t maximum)
{
    // Subtracting as doubles keeps a maximum below the minimum negative instead of wrapping, so it
    // returns 0.
    const double etendue = static_cast<double>(maximum) - static_cast<double>(minimum);
    if (etendue <= 0)
        return 0;
    const int v = static_cast<int>(static_cast<double>(position) / etendue * 100.0 - 50.0);
    return std::abs(v) < 5 ? 0 : v;
}

namespace {

int32_t Vitesse(int q)
{
    const int32_t v = PasRapide(q) ? VitesseRapideJoystick : VitesseLenteJoystick;
    return q > 0 ? v : q < 0 ? -v : 0;
}

} // namespace

MouvementJoystick MouvementManche(int qX, int qY)
{
    MouvementJoystick m;
    m.X = Vitesse(qX);
    m.Y = -Vitesse(qY);
    // Step 7 is fast (28 > 25), so X = 40 and H = 81.
    m.H = 2 * std::abs(m.X) + 1;
    m.W = 2 * std::abs(m.Y) + 1;
    m.Rapide = (qX != 0 && PasRapide(qX)) || (qY != 0 && PasRapide(qY));
    return m;
}
