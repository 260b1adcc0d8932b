// The title bar's receive rate against a stream of a known rate: a recorder played by the test
// sends 200 kB (200,000 bytes) a second, paced on the steady clock, to the pane's real transport
// thread; the pane's overlay thread writes the caption on the real pane groups. The captions keep
// coming while the stream runs, and they show kilobytes a second of the stream, within 10 %.
#include <gtest/gtest.h>

#include <QWidget>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "environnement_voies.h"
#include "serveur_flux_scripte.h"
#include "support/attente_qt.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"
#include "viewer/live/decode/th_transport_client.h"
#include "viewer/live/decode/th_visu_aff.h"
#include "viewer/live/decode/transports_voies.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/shell/voies/afficheur_groupes.h"
#include "viewer/shell/voies/groupe_voie.h"

namespace live_test {
namespace {

constexpr int64_t OctetsParSeconde = 200000;
constexpr std::size_t Legendes = 10;

// The window's pane groups, keeping each caption written on slot 0.
class LegendesRelevees : public AfficheurGroupes {
public:
    using AfficheurGroupes::AfficheurGroupes;
    void Legende(int emplacement, const std::string& texte) override
    {
        if (emplacement == 0)
            textes.push_back(texte);
        AfficheurGroupes::Legende(emplacement, texte);
    }
    std::vector<std::string> textes;
};

// Sends bytes so that, at any moment, the total sent is the rate times the time since the start
// (a late turn catches up), until stopped.
class FluxCadence {
public:
    explicit FluxCadence(ServeurFluxScripte& serveur)
        : fil_([this, &serveur] {
              zr8::Clock& horloge = zr8::clock();
              const int64_t debut = horloge.nowMs();
              int64_t envoyes = 0;
              while (!arret_) {
                  const int64_t dus = OctetsParSeconde * (horloge.nowMs() - debut) / 1000;
                  for (; envoyes < dus; envoyes += std::min<int64_t>(dus - envoyes, 10000))
                      serveur.envoie(std::string(static_cast<std::size_t>(std::min<int64_t>(dus - envoyes, 10000)), 'J'));
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              }
          })
    {
    }
    ~FluxCadence()
    {
        arret_ = true;
        fil_.join();
    }

private:
    std::atomic<bool> arret_{false};
    std::thread fil_;
};

int Debit(const std::string& legende)
{
    int kos = -1;
    return std::sscanf(legende.c_str(), "CAM1 (%d KB/s)", &kos) == 1 ? kos : -1;
}

TEST(DebitTitre, TheCaptionShowsTheKilobytesASecondOfTheStreamAsLongAsItRuns)
{
    EnvironnementVoies environnement;
    ServeurFluxScripte serveur;
    EnvironnementVoies::Live(serveur.port());
    QWidget fenetre;
    fenetre.resize(800, 600);
    CreeGroupesVoies(&fenetre);
    auto afficheur = std::make_unique<LegendesRelevees>(&fenetre, &fenetre);
    fenetre.show();
    {
        GardeSectionUnitaire garde(0);
        FicheVoie& v = TableVoies[0];
        std::snprintf(v.NomCamera, sizeof v.NomCamera, "CAM1");
        std::snprintf(v.AdresseEnregistreur, sizeof v.AdresseEnregistreur, "127.0.0.1");
        v.PortEnregistreur = serveur.port();
        // A JPEG stream: with no decode thread the transport drops its full buffer and reads on.
        v.CodecDirect = 2;
        v.FluxJpeg = 1;
        v.EmplacementAffichage = 0;
        v.VoieActive = 1;
    }
    NombreVoiesMosaique = 1;
    FenetrePrete = 1;
    {
        TH_TransportClient transport(false, 0);
        PublieTransportVoie(0, &transport);
        Th_VisuAff overlay(false, 0);
        ASSERT_TRUE(zr8::test::attend([&] { return serveur.nombreFlux() == 1; }, 20000));
        {
            FluxCadence flux(serveur);
            EXPECT_TRUE(zr8::test::attend([&] { return afficheur->textes.size() >= Legendes; }, 60000))
                << afficheur->textes.size() << " captions";
        }
        FinApplication = 1;
        overlay.Terminate();
        transport.Terminate();
        EXPECT_TRUE(overlay.WaitFor(10000));
        EXPECT_TRUE(transport.WaitFor(10000));
        PublieTransportVoie(0, nullptr);
        FinApplication = 0;
    }
    // The first two intervals hold the connection's start; the median of the others is the rate.
    std::vector<int> debits;
    for (std::size_t i = 2; i < afficheur->textes.size(); ++i)
        debits.push_back(Debit(afficheur->textes[i]));
    ASSERT_GE(debits.size(), Legendes - 2);
    std::sort(debits.begin(), debits.end());
    const int median = debits[debits.size() / 2];
    EXPECT_GE(median, 180) << afficheur->textes.back();
    EXPECT_LE(median, 220) << afficheur->textes.back();
}

} // namespace
} // namespace live_test
