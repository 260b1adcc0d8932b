// The configuration push as a user meets it on a desktop: the settings program's window in front
// and used, its "Reload" reaches the viewer, whose box "La configuration a été envoyée à
// l'enregistreur." comes in front of the settings window, where the user clicks its OK. The
// settings program's quit sends "Reload" once more while the box is open: that order is taken into
// the push, so one push reaches the recorder and the viewer ends once, with the restart status.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QUdpSocket>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <xcb/xcb.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>

#include "parcours_visu.h"
#include "platform/fichier_octets.h"
#include "support/attente.h"
#include "support/parcours/controles_lus.h"
#include "support/process/child_process.h"
#include "tools/viewer/pilote_visu.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/shell/ecoute_configuration.h"
#include "viewer/shell/lecteur_principale.h"

namespace fs = std::filesystem;

namespace {

// A window of another program on the X display, as the window manager knows it.
class FenetresX {
public:
    FenetresX() : c_(xcb_connect(nullptr, nullptr))
    {
        if (!xcb_connection_has_error(c_))
            racine_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    }
    ~FenetresX() { xcb_disconnect(c_); }

    // The window that has the focus belongs to the process `pid`: its top-left corner on the
    // screen and the height of its title bar, else none.
    std::optional<std::pair<QPoint, int>> ActiveDe(pid_t pid)
    {
        const auto active = Cardinaux(racine_, "_NET_ACTIVE_WINDOW");
        if (active.empty() || active[0] == 0)
            return std::nullopt;
        const auto proprietaire = Cardinaux(active[0], "_NET_WM_PID");
        const auto cadre = Cardinaux(active[0], "_NET_FRAME_EXTENTS");
        if (proprietaire.empty() || pid_t(proprietaire[0]) != pid || cadre.size() < 4)
            return std::nullopt;
        auto* ecran = xcb_translate_coordinates_reply(
            c_, xcb_translate_coordinates(c_, active[0], racine_, 0, 0), nullptr);
        if (!ecran)
            return std::nullopt;
        const QPoint coin(ecran->dst_x, ecran->dst_y);
        free(ecran);
        return std::make_pair(coin, int(cadre[2]));
    }

    // The window `fenetre` lies above every window of the process `pid` in the window manager's
    // stacking order (bottom to top).
    bool AuDessusDe(xcb_window_t fenetre, pid_t pid)
    {
        const auto pile = Cardinaux(racine_, "_NET_CLIENT_LIST_STACKING");
        std::size_t place = 0, plusHaute = 0;
        bool vue = false;
        for (std::size_t i = 0; i < pile.size(); ++i) {
            if (pile[i] == fenetre) {
                place = i;
                vue = true;
            }
            const auto proprietaire = Cardinaux(pile[i], "_NET_WM_PID");
            if (!proprietaire.empty() && pid_t(proprietaire[0]) == pid)
                plusHaute = std::max(plusHaute, i + 1);
        }
        return vue && plusHaute > 0 && place >= plusHaute;
    }

private:
    std::vector<uint32_t> Cardinaux(xcb_window_t fenetre, const char* nom)
    {
        auto* atome = xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, uint16_t(strlen(nom)), nom), nullptr);
        if (!atome)
            return {};
        auto* r = xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, fenetre, atome->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
        free(atome);
        std::vector<uint32_t> valeurs;
        if (r && r->format == 32) {
            const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r));
            valeurs.assign(v, v + xcb_get_property_value_length(r) / 4);
        }
        free(r);
        return valeurs;
    }

    xcb_connection_t* c_;
    xcb_window_t racine_ = 0;
};

void EnvoieOrdre(uint16_t port)
{
    QUdpSocket emetteur;
    emetteur.writeDatagram("Reload", QHostAddress::LocalHost, port);
}

// The listener has read every order sent to it (program's thread).
bool OrdresLus()
{
    auto* fenetre = dynamic_cast<TLecteurPrincipale*>(FenetreVisible());
    return fenetre && fenetre->UDPConfig && !fenetre->UDPConfig->Socket().hasPendingDatagrams();
}

std::size_t Compte(const std::string& texte, const std::string& motif)
{
    std::size_t n = 0;
    for (std::size_t i = texte.find(motif); i != std::string::npos; i = texte.find(motif, i + 1))
        ++n;
    return n;
}

TEST(ParcoursVisu, ThePushsBoxComesInFrontOfTheSettingsWindowAndASecondReloadJoinsThatPush)
{
    parcours_visu::Visu visu;
    ASSERT_TRUE(visu.Pret());
    zr8::test::Parcours& p = visu.P();
    // The settings program's language file, as shipped beside it.
    fs::create_directories(p.Racine() / "langue");
    fs::copy_file(fs::path(ZR8_SOURCE_DIR) / "zozivezo/langue/multilingue.xml", p.Racine() / "langue/multilingue.xml");
    std::unique_ptr<zr8::test::ChildProcess> reglages;
    visu.Lance([&] {
        uint16_t port = 0;
        p.SurProgramme([&] { port = uint16_t(::Visu().PortConfiguration); });
        ASSERT_GT(port, 0);
        // The settings program opens on the same data, in front, and the user works in it: a click
        // on its title bar.
        reglages = std::make_unique<zr8::test::ChildProcess>(std::string(ZR8_TEST_BIN_DIR) + "/zozivezo",
                                                             std::vector<std::string>{});
        FenetresX x;
        std::optional<std::pair<QPoint, int>> active;
        ASSERT_TRUE(zr8::test::waitUntil([&] { return (active = x.ActiveDe(reglages->pid())).has_value(); }, 90000))
            << "the settings window in front, with the focus";
        // Its send: the files written, then "Reload"; the user goes on working in the settings
        // window meanwhile (clicks on its title bar, a few tenths of a second apart, never two at
        // one place, which would be a double click), so that it keeps the focus.
        EnvoieOrdre(port);
        std::atomic<bool> auTravail{true};
        std::thread utilisateur([&] {
            zr8::test::UtilisateurX souris;
            for (int i = 0; auTravail; ++i) {
                souris.Clique(active->first.x() + 200 + 100 * (i % 2), active->first.y() - active->second / 2);
                std::this_thread::sleep_for(std::chrono::milliseconds(150));
            }
        });
        const bool boiteOuverte = p.Attend(
            [] { return qobject_cast<QMessageBox*>(zr8::test::BoiteOuverte()) != nullptr &&
                        zr8::test::BoiteLit(*zr8::test::BoiteOuverte(), "La configuration a"); },
            "the box of the push's end", 90000);
        auTravail = false;
        utilisateur.join();
        ASSERT_TRUE(boiteOuverte);
        xcb_window_t boite = 0;
        p.SurProgramme([&] { boite = xcb_window_t(zr8::test::BoiteOuverte()->winId()); });
        EXPECT_TRUE(zr8::test::waitUntil([&] { return x.AuDessusDe(boite, reglages->pid()); }, 10000))
            << "the box lies above the settings window";
        // Its quit while the box is open: "Reload" again.
        EnvoieOrdre(port);
        ASSERT_TRUE(p.Attend(OrdresLus, "the second order read"));
        // The user clicks the box's OK: the click reaches the viewer only if the box lies in front.
        ASSERT_TRUE(p.Clique("OK"));
        ASSERT_TRUE(zr8::test::waitUntil([&] { return p.Fini(); }, 60000)) << "the viewer closed itself";
    });
    EXPECT_EQ(Lecteur().FermetureApresPoussee, 1) << "the viewer ends with the status that restarts it";
    const std::string journal = zr8::readFileBytes(p.Racine() / "recorder.log").value_or("");
    EXPECT_EQ(Compte(journal, "command FIN_TRF;RELOAD;"), 1u) << "one push: the files had not changed\n" << journal;
}

} // namespace
