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
bool UtilisateurX::Clique(int x, int y, int bouton)
{
    if (!Deplace(x, y))
        return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto b = static_cast<uint8_t>(bouton);
    if (!Envoie(XCB_BUTTON_PRESS, b, x, y) || !Synchronise())
        return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return Envoie(XCB_BUTTON_RELEASE, b, x, y) && Synchronise();
}

// X gives the wheel buttons 4 (away from the user) and 5 (towards).
bool UtilisateurX::Roule(int x, int y, int crans)
{
    if (!Deplace(x, y))
        return false;
    const uint8_t bouton = crans > 0 ? 5 : 4;
    for (int i = 0; i < std::abs(crans); ++i) {
        if (!Envoie(XCB_BUTTON_PRESS, bouton, x, y) || !Envoie(XCB_BUTTON_RELEASE, bouton, x, y) || !Synchronise())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    return true;
}

namespace {

constexpr uint32_t ToucheShift = 0xffe1, ToucheControle = 0xffe3;

// The X key symbol of a character: Latin-1 ones are their own code, others the Unicode range.
uint32_t Symbole(char32_t c)
{
    if ((c >= 0x20 && c <= 0x7e) || (c >= 0xa0 && c <= 0xff))
        return c;
    return 0x01000000u | c;
}

} // namespace

bool UtilisateurX::ChargeClavier()
{
    const xcb_setup_t* setup = xcb_get_setup(connexion_);
    premiereCle_ = setup->min_keycode;
    const auto nombre = static_cast<uint8_t>(setup->max_keycode - setup->min_keycode + 1);
    xcb_get_keyboard_mapping_reply_t* r =
        xcb_get_keyboard_mapping_reply(connexion_, xcb_get_keyboard_mapping(connexion_, premiereCle_, nombre), nullptr);
    if (!r)
        return false;
    symbolesParCle_ = r->keysyms_per_keycode;
    const xcb_keysym_t* symboles = xcb_get_keyboard_mapping_keysyms(r);
    clavier_.assign(symboles, symboles + xcb_get_keyboard_mapping_keysyms_length(r));
    std::free(r);
    return symbolesParCle_ > 0;
}

uint8_t UtilisateurX::CleDe(uint32_t keysym, bool& majuscule)
{
    if (clavier_.empty() && !ChargeClavier())
        return 0;
    const int cles = int(clavier_.size()) / symbolesParCle_;
    for (int colonne = 0; colonne < std::min(2, symbolesParCle_); ++colonne)
        for (int k = 0; k < cles; ++k)
            if (clavier_[size_t(k * symbolesParCle_ + colonne)] == keysym) {
                majuscule = colonne == 1;
                return static_cast<uint8_t>(premiereCle_ + k);
            }
    // A key with no symbol at all, from the top of the table, given this one on both levels.
    for (int k = cles - 1; k >= 0; --k) {
        const auto debut = clavier_.begin() + k * symbolesParCle_;
        if (std::any_of(debut, debut + symbolesParCle_, [](uint32_t s) { return s != 0; }))
            continue;
        std::fill(debut, debut + symbolesParCle_, keysym);
        const auto cle = static_cast<uint8_t>(premiereCle_ + k);
        xcb_change_keyboard_mapping(connexion_, 1, cle, static_cast<uint8_t>(symbolesParCle_), &*debut);
        if (!Synchronise())
            return 0;
        // The program learns the new table from the server's notice before the key comes.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        majuscule = false;
        return cle;
    }
    return 0;
}

bool UtilisateurX::Touche(uint32_t keysym, bool controle)
{
    bool majuscule = false, inutile = false;
    const uint8_t cle = Connectee() ? CleDe(keysym, majuscule) : 0;
    const uint8_t modificateur = controle ? CleDe(ToucheControle, inutile) : majuscule ? CleDe(ToucheShift, inutile) : 0;
    if (cle == 0 || ((controle || majuscule) && modificateur == 0))
        return false;
    if (modificateur && !Envoie(XCB_KEY_PRESS, modificateur, 0, 0))
        return false;
    const bool ok = Envoie(XCB_KEY_PRESS, cle, 0, 0) && Envoie(XCB_KEY_RELEASE, cle, 0, 0);
    const bool relache = !modificateur || Envoie(XCB_KEY_RELEASE, modificateur, 0, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return ok && relache && Synchronise();
}

bool UtilisateurX::Tape(const std::u32string& texte)
{
    for (char32_t c : texte)
        if (!Touche(Symbole(c)))
            return false;
    return true;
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

} // namespace zr8::test
