#pragma once
// The joystick's arithmetic without a thread: axis values with their dead zone, the speed
// classes of the stick and the move values of a deflection.
#include <cstdint>

// An axis position over its range as -50 .. 50, truncated towards 0; |v| < 5 gives 0.
int ValeurAxe(uint32_t position, uint32_t minimum, uint32_t maximum);

// The stick's step q = v / 4 and its class: fast when |4q| > 25 (|v| >= 28).
inline int PasManche(int v) { return v / 4; }
inline bool PasRapide(int q) { return 4 * (q < 0 ? -q : q) > 25; }

inline constexpr int32_t VitesseRapideJoystick = 40;
inline constexpr int32_t VitesseLenteJoystick = 20;

struct MouvementJoystick {
    int32_t X = 0, Y = 0, H = 1, W = 1;
    bool Rapide = false; // either axis asked fast
};

// The move of the stick's steps: right is +X, towards the user is -Y; each axis at the speed of
// its own class; H = 2|X| + 1, W = 2|Y| + 1.
MouvementJoystick MouvementManche(int qX, int qY);
