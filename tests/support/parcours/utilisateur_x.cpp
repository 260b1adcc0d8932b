#include "support/parcours/utilisateur_x.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <cstring>
#include <xcb/xtest.h>

namespace zr8::test {

UtilisateurX::UtilisateurX()
{
    int ecran = 0;
    connexion_ = xcb_connect(nullptr, &ecran);
    if (xcb_connection_has_error(connexion_))
        return;
    xcb_screen_iterator_t i = xcb_setup_roots_iterator(xcb_get_setup(connexion_));
    for (; i.rem && ecran > 0; --ecran)
        xcb_screen_next(&i);
    if (i.rem)
        racine_ = i.data->root;
}

UtilisateurX::~UtilisateurX()
{
    if (connexion_)
        xcb_disconnect(connexion_);
}

bool UtilisateurX::Envoie(uint8_t type, uint8_t detail, int x, int y)
{
    const auto cookie = xcb_test_fake_input_checked(connexion_, type, detail, XCB_CURRENT_TIME, racine_,
                                                    static_cast<int16_t>(x), static_cast<int16_t>(y), 0);
    xcb_generic_error_t* erreur = xcb_request_check(connexion_, cookie);
    std::free(erreur);
    return erreur == nullptr;
}

// A round trip: the server has handled every request sent before it.
bool UtilisateurX::Synchronise()
{
    xcb_get_input_focus_reply_t* reponse = xcb_get_input_focus_reply(connexion_, xcb_get_input_focus(connexion_), nullptr);
    std::free(reponse);
    return reponse != nullptr;
}

bool UtilisateurX::Deplace(int x, int y)
{
    return Connectee() && Envoie(XCB_MOTION_NOTIFY, 0, x, y) && Synchronise();
}

// A hand's pace: the pointer rests on the control before the press, the button stays down a
// moment.
bool UtilisateurX::Clique(int x, int y)
{
    if (!Deplace(x, y))
        return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (!Envoie(XCB_BUTTON_PRESS, 1, x, y) || !Synchronise())
        return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return Envoie(XCB_BUTTON_RELEASE, 1, x, y) && Synchronise();
}

namespace {

xcb_atom_t Atome(xcb_connection_t* c, const char* nom)
{
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(nom)), nom), nullptr);
    const xcb_atom_t atome = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(r);
    return atome;
}

} // namespace

bool UtilisateurX::Ferme(uint32_t fenetre)
{
    if (!Connectee())
        return false;
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = fenetre;
    m.type = Atome(connexion_, "WM_PROTOCOLS");
    m.data.data32[0] = Atome(connexion_, "WM_DELETE_WINDOW");
    m.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connexion_, 0, fenetre, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&m));
    return Synchronise();
}

bool UtilisateurX::Glisse(int x1, int y1, int x2, int y2)
{
    constexpr int Pas = 10;
    if (!Deplace(x1, y1) || !Envoie(XCB_BUTTON_PRESS, 1, x1, y1))
        return false;
    for (int i = 1; i <= Pas; ++i)
        if (!Deplace(x1 + (x2 - x1) * i / Pas, y1 + (y2 - y1) * i / Pas))
            return false;
    return Envoie(XCB_BUTTON_RELEASE, 1, x2, y2) && Synchronise();
}

namespace {

// The X keysym of Shift_L.
constexpr xcb_keysym_t ShiftGauche = 0xFFE1;

struct CodeTouche {
    uint8_t code = 0;
    bool majuscule = false;
};

// The key and level that give `symbole` on the server's keyboard map (a printable ASCII
// character's keysym is its code).
CodeTouche ChercheTouche(xcb_connection_t* c, xcb_keysym_t symbole)
{
    const xcb_setup_t* setup = xcb_get_setup(c);
    const uint8_t premier = setup->min_keycode;
    const uint8_t nombre = static_cast<uint8_t>(setup->max_keycode - premier + 1);
    xcb_get_keyboard_mapping_reply_t* carte =
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, premier, nombre), nullptr);
    CodeTouche trouvee;
    if (!carte)
        return trouvee;
    const xcb_keysym_t* symboles = xcb_get_keyboard_mapping_keysyms(carte);
    const int parTouche = carte->keysyms_per_keycode;
    for (int k = 0; k < nombre && trouvee.code == 0; ++k)
        for (int niveau = 0; niveau < std::min(parTouche, 2); ++niveau)
            if (symboles[k * parTouche + niveau] == symbole) {
                trouvee = {static_cast<uint8_t>(premier + k), niveau == 1};
                break;
            }
    std::free(carte);
    return trouvee;
}

} // namespace

bool UtilisateurX::Touche(uint8_t code, bool appui)
{
    return Envoie(appui ? XCB_KEY_PRESS : XCB_KEY_RELEASE, code, 0, 0);
}

bool UtilisateurX::Tape(const std::string& texte)
{
    if (!Connectee())
        return false;
    const uint8_t shift = ChercheTouche(connexion_, ShiftGauche).code;
    for (const char c : texte) {
        const CodeTouche t = ChercheTouche(connexion_, static_cast<unsigned char>(c));
        if (t.code == 0 || (t.majuscule && shift == 0))
            return false;
        const bool ok = (!t.majuscule || Touche(shift, true)) && Touche(t.code, true) && Touche(t.code, false) &&
                        (!t.majuscule || Touche(shift, false));
        if (!ok)
            return false;
        // A hand's pace, so that the program sees each key on its own.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return Synchronise();
}

} // namespace zr8::test
