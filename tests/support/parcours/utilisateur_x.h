#pragma once
// What a user does through the X server, on a connection of its own to $DISPLAY: the server's own
// pointer moved and clicked (XTest), so that the program gets the events as from a mouse, on
// whatever window the server finds under the pointer; the keyboard's keys, which go to the window
// that has the focus (under the pointer without a window manager); a window's close box, as a
// window manager passes it on (WM_DELETE_WINDOW). Usable from any thread.
#include <string>
#include <xcb/xcb.h>

namespace zr8::test {

class UtilisateurX {
public:
    UtilisateurX();
    ~UtilisateurX();
    UtilisateurX(const UtilisateurX&) = delete;
    UtilisateurX& operator=(const UtilisateurX&) = delete;

    bool Connectee() const { return connexion_ && !xcb_connection_has_error(connexion_); }
    // Moves the pointer to (x, y) of the screen, presses and releases the left button there.
    // True once the server has taken the events.
    bool Clique(int x, int y);
    bool Deplace(int x, int y);
    // Presses the left button at (x1, y1), moves to (x2, y2) in small steps, releases it there.
    bool Glisse(int x1, int y1, int x2, int y2);
    // Types the printable ASCII text, each character's key pressed and released, with Shift where
    // the server's keyboard map puts it on the shifted level; false when a character has no key
    // or the server refused.
    bool Tape(const std::string& texte);
    // Asks the top-level window `fenetre` to close, as its close box does.
    bool Ferme(uint32_t fenetre);

private:
    bool Envoie(uint8_t type, uint8_t detail, int x, int y);
    bool Synchronise();
    bool Touche(uint8_t code, bool appui);

    xcb_connection_t* connexion_ = nullptr;
    xcb_window_t racine_ = 0;
};

} // namespace zr8::test
