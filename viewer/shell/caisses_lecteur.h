#pragma once
// What the main window's start uses of the cash-register ticket windows: the ticket codes of
// "leo.ini" in the program's folder, loaded once.

// Loads the ticket codes into the viewer's table (a missing file leaves it empty); answers how
// many were loaded.
int ChargeCodesLeo();
