#pragma once
// What a user does through the X server, on a connection of its own to $DISPLAY: the server's own
// pointer moved and clicked (XTest), so that the program gets the events as from a mouse, on
// whatever window the server finds under the pointer; keys pressed on the server's keyboard, to
// the window that has the focus; a window's close box, as a window manager passes it on
// (WM_DELETE_WINDOW). Usable from any thread.
#include <xcb/xcb.h>

#include <cstdint>
#include <string>
#include <vector>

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
    // `bouton`: 1 left, 3 right.
    bool Clique(int x, int y, int bouton = 1);
    bool Deplace(int x, int y);
    // Turns the wheel at (x, y) by `crans` notches: towards the user (down the list) when
    // positive.
    bool Roule(int x, int y, int crans);
    // Types `texte` on the keyboard, a key (with Shift where the character needs it) for each
    // character. A character the keyboard lacks is given a spare key first, as a user's layout
    // would have it.
    bool Tape(const std::u32string& texte);
    // Presses the key of `keysym` (an X key symbol) with Control held when `controle`.
    bool Touche(uint32_t keysym, bool controle = false);
    // Presses the left button at (x1, y1), moves to (x2, y2) in small steps, releases it there.
    bool Glisse(int x1, int y1, int x2, int y2);
    // Asks the top-level window `fenetre` to close, as its close box does.
    bool Ferme(uint32_t fenetre);

private:
    bool Envoie(uint8_t type, uint8_t detail, int x, int y);
    bool Synchronise();
    // The key that gives `keysym`, and whether Shift is needed: from the server's table, else a
    // spare key given that symbol. 0 when there is none.
    uint8_t CleDe(uint32_t keysym, bool& majuscule);
    bool ChargeClavier();

    // The server's keyboard table: symbolesParCle_ symbols for each key from premiereCle_ on.
    std::vector<uint32_t> clavier_;
    uint8_t premiereCle_ = 0;
    int symbolesParCle_ = 0;

    xcb_connection_t* connexion_ = nullptr;
    xcb_window_t racine_ = 0;
};

} // namespace zr8::test
