#pragma once
// Colours kept as 32-bit values 0x00BBGGRR (system colours have the top bit set).
#include <QColor>
#include <cstdint>

// The colour to paint; invalid for a system colour, which leaves the platform's own.
QColor CouleurQt(int32_t couleur);
