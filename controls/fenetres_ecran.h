#pragma once
// Dialogs and floating windows that a user can read whole: each one, as it shows, is at least as
// large as its content asks (its size hint), within the screen's available area, and lies inside
// that area; once the window manager has framed it, its frame and title bar do too. Main windows, windows maximised or full screen, frameless ones and pop-ups are left
// to themselves.
class QWidget;

namespace zr8 {

// The width a window needs for its whole title in the window manager's bar (bold text beside the
// bar's icon and buttons), within its screen: the title as the bar shows it, with the program's
// display name that Qt adds after it when the program set one. 0 for a window without a title.
int LargeurPourTitre(const QWidget& fenetre);

// Installs the rule on the application; once, after the QApplication exists.
void GardeFenetresDansEcran();

// What each program's entry sets up before its first window, the first message box included:
// the bundled fonts (so that every text measures the same) and the rule above.
void PrepareEcranBureau();

} // namespace zr8
