#pragma once
// What the main window uses of the cash-register ticket windows: the ticket codes of "leo.ini"
// loaded at start and the window positions saved at close. The ticket windows are not built
// yet: there are no codes to load and no position to save.

// Loads the ticket codes; answers how many were loaded.
int ChargeCodesLeo();
// Saves the position of ticket window `numero` (1 to 32).
void SauvePositionCaisse(int numero);
