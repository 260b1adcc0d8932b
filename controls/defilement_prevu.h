#pragma once
// The dynamic property that marks a scroll area meant to scroll at the window's default size (a
// list of rows longer than any screen). Any other scroll area only keeps a window usable when it
// is made smaller: at its default size its content fits.
inline constexpr char kDefilementPrevu[] = "zr8DefilementPrevu";
