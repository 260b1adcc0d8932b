#pragma once
// The mosaic buttons of the main window and the optimal-quality view of the pane popup menu.

// Mosaic button of code `code`: the rights test, the choice, the single-pane switch off. The
// two-monitor codes 12 and 13 act only with two monitors or more.
void BoutonMosaiqueClick(int code);

// "Qualité Optimale" of the pane popup menu, on the selected pane.
void MenuQualitOptimaleClick();
