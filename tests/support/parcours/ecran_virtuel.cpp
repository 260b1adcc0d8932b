#include "support/parcours/ecran_virtuel.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <xcb/xcb.h>

namespace zr8::test {

namespace {

// The root window holds the property `nom` of type `type` with at least `longueur` bytes.
bool ProprieteRacine(xcb_connection_t* c, xcb_window_t racine, const char* nom, xcb_atom_t type, int longueur)
{
    xcb_intern_atom_reply_t* atome = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(nom), nom), nullptr);
    if (!atome)
        return false;
    xcb_get_property_reply_t* p = xcb_get_property_reply(c, xcb_get_property(c, 0, racine, atome->atom, type, 0, 4), nullptr);
    const bool presente = p && xcb_get_property_value_length(p) >= longueur;
    std::free(p);
    std::free(atome);
    return presente;
}

// The window manager has announced itself on the display's root window (the property a
// compliant one sets once it manages windows) and published the work area, within ms. Openbox
// announces itself before it has finished starting: a window mapped in between may never be
// framed; the work area comes once it has.
bool GestionnaireAnnonce(const std::string& affichage, int ms)
{
    xcb_connection_t* c = xcb_connect(affichage.c_str(), nullptr);
    bool annonce = false;
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    if (!xcb_connection_has_error(c)) {
        const xcb_window_t racine = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        while (!annonce && std::chrono::steady_clock::now() < fin) {
            annonce = ProprieteRacine(c, racine, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, 4)
                      && ProprieteRacine(c, racine, "_NET_WORKAREA", XCB_ATOM_CARDINAL, 16);
            if (!annonce)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    xcb_disconnect(c);
    return annonce;
}

} // namespace

EcranVirtuel::EcranVirtuel(int largeur, int hauteur)
{
    // -displayfd: the server takes the first free display number and writes it on its output, so
    // that tests running side by side never share a display.
    const std::string ecran = std::to_string(largeur) + "x" + std::to_string(hauteur) + "x24";
    serveur_ = std::make_unique<ChildProcess>(
        "/usr/bin/Xvfb", std::vector<std::string>{"-displayfd", "1", "-screen", "0", ecran, "-nolisten", "tcp"});
    const std::string numero = serveur_->readLine(20000).value_or("");
    if (numero.empty() || numero.find_first_not_of("0123456789") != std::string::npos)
        return;
    display_ = std::make_unique<ScopedEnv>("DISPLAY", ":" + numero);
    // Without a session manager: the window manager keeps no state between runs.
    gestionnaire_ = std::make_unique<ChildProcess>("/usr/bin/openbox", std::vector<std::string>{"--sm-disable"});
    if (!GestionnaireAnnonce(":" + numero, 20000))
        return;
    affichage_ = ":" + numero;
    plateforme_ = std::make_unique<ScopedEnv>("QT_QPA_PLATFORM", "xcb");
}

EcranVirtuel::~EcranVirtuel()
{
    for (ChildProcess* p : {gestionnaire_.get(), serveur_.get()}) {
        if (!p)
            continue;
        p->signal(SIGTERM);
        p->waitExit(5000);
    }
}

} // namespace zr8::test
