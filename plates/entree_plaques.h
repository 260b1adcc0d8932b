#pragma once
// The entry of the plates editor ZR8_ReglagePlaques, on the application object that exists
// already: reads its INI, then shows the main window until it closes.
// Returns 0 after the window closed, 1 when the INI was missing or wrong (a box said so).
int WinMain();
