#include "support/parcours/ecran_virtuel.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <xcb/xcb.h>

namespace zr8::test {

namespace {

// The window manager has announced itself on the display's root window (the property a
// compliant one sets once it manages windows), within ms.
bool GestionnaireAnnonce(const std::string& affichage, int ms)
{
    xcb_connection_t* c = xcb_connect(affichage.c_str(), nullptr);
    bool annonce = false;
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    if (!xcb_connection_has_error(c)) {
        const xcb_window_t racine = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const char nom[] = "_NET_SUPPORTING_WM_CHECK";
        xcb_intern_atom_reply_t* atome = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(nom), nom), nullptr);
        while (atome && !annonce && std::chrono::steady_clock::now() < fin) {
            xcb_get_property_reply_t* p = xcb_get_property_reply(
                c, xcb_get_property(c, 0, racine, atome->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
            annonce = p && xcb_get_property_value_length(p) == 4;
            std::free(p);
            if (!annonce)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::free(atome);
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
