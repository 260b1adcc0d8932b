// The decode thread's panel route: whole H.264 pictures pushed compressed to the pane's video
// panel, paced, with the serialised switch of the pane to its panel.
#include <algorithm>
#include <cstring>

#include "viewer/panes/panneau/bascule_directx.h"
#include "libs/codec/cherche_paquets.h"
#include "viewer/panes/panneau/sortie_panneau.h"
#include "viewer/panes/table_voies.h"
#include "viewer/live/decode/th_decode_client.h"
#include "viewer/panes/panneau/zoom_panneau.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/sections_critiques.h"

void TH_DecodeClient::RoutePanneau()
{
    SortiePanneau* sortie = outils_.Panneau(Voie);
    bool defaut = false;
    {
        GardeSectionUnitaire garde(Voie);
        defaut = TableVoies[Voie].FluxInterrompu != 0 || TableVoies[Voie].CameraEnDefaut != 0;
    }
    if (sortie == nullptr) {
        // Not bound to a panel (before the display is ready): the pictures are dropped.
        RemplissageTravail = 0;
        return;
    }
    if (!PrepareAffichagePanneau(*sortie, defaut))
        return;
    if (RemplissageTravail != DernierScan) {
        Etape(12);
        BouclePanneau(*sortie);
    }
    SuiviDefaut(*sortie, defaut);
}

// Shows the panel or the image; switches the pane to its panel when the stream flows. False when
// the cycle ends here.
bool TH_DecodeClient::PrepareAffichagePanneau(SortiePanneau& sortie, bool defaut)
{
    if (defaut)
        Etape(8);
    const int voulu = defaut ? 0 : 1;
    if (AffichagePanneau != voulu) {
        sortie.Montre(!defaut);
        AffichagePanneau = voulu;
    }
    if (defaut || sortie.SurPanneau())
        return true;
    Etape(9);
    if (!BasculeVersPanneau(sortie, CodecFlux, horloge_, [this] { return ArretDemande(); },
                            [this](int32_t e) { Etape(e); }))
        return false;
    Etape(11);
    RemplissageTravail = 0;
    CleRequise = true;
    if (Redimensionner) {
        sortie.Dimensionne();
        Redimensionner = false;
    }
    VideTransport();
    return false;
}

void TH_DecodeClient::BouclePanneau(SortiePanneau& sortie)
{
    bool consomme = false;
    while (RemplissageTravail > 0) {
        Etape(13);
        {
            GardeSectionUnitaire garde(Voie);
            if (TableVoies[Voie].VoieActive == 0)
                break;
        }
        if (Delestage(RouteDecodage::Panneau))
            break;
        int32_t fin = 0;
        bool suivanteCle = false;
        const int32_t debut = CherchePaquetH264(TamponTravail.get(), RemplissageTravail, CleRequise, &fin, &suivanteCle);
        if (debut >= 0 && suivanteCle && Lecteur().LiaisonLente.load() != 0) {
            // Slow link: catch up to the newest key picture.
            Consomme(fin);
            consomme = true;
            continue;
        }
        if (debut < 0) {
            Etape(15);
            DernierScan = RemplissageTravail;
            horloge_.sleepMs(ImagesRapides() ? 5 : 25);
            break;
        }
        Etape(14);
        CleRequise = false;
        const bool pousse = PousseImage(sortie, debut, fin);
        Consomme(fin);
        consomme = true;
        if (!pousse)
            break;
    }
    if (consomme || CleRequise) {
        ScansVains = 0;
        return;
    }
    if (++ScansVains > ScansVainsMax) {
        RemplissageTravail = 0;
        CleRequise = true;
        ScansVains = 0;
        Etape(16);
        VideTransport();
    }
}

// Pushes the picture [debut, fin) to the panel; false when it is too large for it.
bool TH_DecodeClient::PousseImage(SortiePanneau& sortie, int32_t debut, int32_t fin)
{
    if (fin > TailleImagePanneau || !sortie.SurPanneau())
        return fin <= TailleImagePanneau;
    const int32_t taille = fin - debut;
    std::memcpy(TamponImage2.get(), TamponTravail.get() + debut, static_cast<std::size_t>(taille));
    std::optional<CadreZoom> zoom;
    {
        GardeSectionUnitaire garde(Voie);
        zoom = ZoomAAppliquer(TableVoies[Voie]);
    }
    if (zoom)
        sortie.Zoom(zoom->gauche, zoom->haut, zoom->largeur, zoom->hauteur);
    sortie.Pousse(TamponImage2.get(), taille, SourceTravail);
    {
        GardeSectionUnitaire garde(Voie);
        ++TableVoies[Voie].CompteurImages;
    }
    ++ImagesPoussees;
    Cadence();
    return true;
}

// The pause after a pushed picture: 8 and 7 ms for fast pictures, else 25 ms, or on a slow link
// after 15 s the rate seen so far, halved while more than 10,000 bytes wait, within 25..100 ms.
// The rate is the pacing's own count over its own start, which the state list never resets.
void TH_DecodeClient::Cadence()
{
    if (ImagesRapides()) {
        PasCourt = !PasCourt;
        horloge_.sleepMs(PasCourt ? 8 : 7);
        return;
    }
    const int64_t ecoule = horloge_.nowMs() - DebutComptageMs;
    int64_t pause = 25;
    if (Lecteur().LiaisonLente.load() != 0 && ecoule > 15000) {
        const int64_t cadence = std::max<int64_t>(1, (ImagesPoussees * 1000 + 500) / ecoule);
        pause = 1000 / cadence - 1;
        if (RemplissageTravail > 10000)
            pause /= 2;
        pause = std::clamp<int64_t>(pause, 25, 100);
    }
    horloge_.sleepMs(pause);
}

// A stalled or faulty stream: back to the image while no byte comes; the fault is cleared after
// more than 10 cycles with bytes.
void TH_DecodeClient::SuiviDefaut(SortiePanneau& sortie, bool defaut)
{
    if (!defaut)
        return;
    if (!OctetsCeCycle) {
        sortie.RetourImage(CodecFlux);
        Redimensionner = true;
    } else if (++CyclesOctets > 10) {
        CyclesOctets = 0;
        GardeSectionUnitaire garde(Voie);
        TableVoies[Voie].CameraEnDefaut = 0;
    }
    horloge_.sleepMs(250);
    RemplissageTravail = 0;
}

bool TH_DecodeClient::ImagesRapides() const
{
    GardeSectionUnitaire garde(Voie);
    return TableVoies[Voie].ImagesRapides != 0;
}
