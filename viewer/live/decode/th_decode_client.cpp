#include "viewer/live/decode/th_decode_client.h"

#include <algorithm>
#include <cstring>
#include <random>

#include "libs/codec/decodeurs_visualisateur.h"
#include "libs/codec/zel_mp4.h"
#include "libs/recordings/fichier_minute.h"
#include "viewer/panes/afficheur_voies.h"
#include "libs/codec/cherche_paquets.h"
#include "viewer/panes/etape_jpeg.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/image_voie.h"
#include "viewer/panes/logo_voie.h"
#include "viewer/panes/panneau/sortie_panneau.h"
#include "viewer/panes/panneau/surfaces_voies.h"
#include "viewer/panes/source_voie.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/charge/th_cpu_visu.h"
#include "viewer/live/decode/th_transport_client.h"
#include "viewer/live/decode/transports_voies.h"
#include "viewer/base/attente_arret.h"
#include "viewer/base/etape_thread.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"

namespace {

// A buffer of n bytes, not filled.
std::unique_ptr<uint8_t[]> Alloue(int32_t n) { return std::unique_ptr<uint8_t[]>(new uint8_t[n]); }

// What a pane shows, to tell whether someone else changed it while the decode thread held it off.
struct ContenuVoie {
    std::string Camera, Site;
    int32_t Numero = -1, Index = -1;
    uint8_t Plan = 0;
    bool operator==(const ContenuVoie&) const = default;
};

ContenuVoie Contenu(const FicheVoie& v)
{
    return {v.NomCamera, v.NomSite, v.NumeroCamera, v.IndexCamera, v.AffichePlan};
}

} // namespace

OutilsDecodage OutilsDecodage::Defaut()
{
    OutilsDecodage o;
    o.Hasard = [] {
        thread_local std::minstd_rand generateur{std::random_device{}()};
        return static_cast<int>(generateur() % 100);
    };
    o.ChargeProcessus = [] { return ::ChargeProcessus.load(); };
    o.ChargeSysteme = [] { return ::ChargeSysteme.load(); };
    o.AfficheImageDefaut = AfficheImageDefautVoie;
    o.Panneau = [](int voie) { return SortieVoie(voie); };
    o.DecodeH264 = [](int32_t i, const uint8_t* d, int32_t l, uint8_t* im, int32_t* t, int32_t* u, int32_t a,
                      int32_t* h, int32_t* w) { return ZELH264_DecodePaquet(i, d, l, im, t, u, a, h, w); };
    o.ConvertitH264 = ZELH264_ConvertitImage;
    return o;
}

TH_DecodeClient::TH_DecodeClient(bool createSuspended, int voie, zr8::Clock& horloge, OutilsDecodage outils)
    : Voie(voie), horloge_(horloge), outils_(std::move(outils)), TamponTravail(Alloue(TailleTravail)),
      Jpeg(std::make_unique<EtapeJpeg>(voie, horloge, [this](const std::function<void()>& appel) { Synchronize(appel); })),
      DebutHorloge(horloge.nowMs())
{
    Etape(1);
    Demarre(createSuspended, "TH_DecodeClient");
}

TH_DecodeClient::~TH_DecodeClient()
{
    Arrete();
    Etape(99);
    FermeDecodeur();
    if (Voie >= 0 && Voie < NombreVoies)
        Remise().Libere();
}

TH_TransportClient* TH_DecodeClient::Transport() const { return TransportVoie(Voie); }

TamponsRemise& TH_DecodeClient::Remise() const { return TableVoies[Voie].Remise; }

void TH_DecodeClient::Execute()
{
    horloge_.sleepMs(AttenteDemarrageMs);
    if (Voie < 0 || Voie >= NombreVoies)
        return;
    while (!FenetrePrete.load()) {
        if (ArretDemande())
            return;
        horloge_.sleepMs(AttenteLiberationMs);
    }
    {
        GardeSectionUnitaire garde(Voie);
        const FicheVoie& f = TableVoies[Voie];
        CodecFlux = CodecDuFlux(f.CodecDirect, f.FluxJpeg != 0);
        AlloueImage2(ChoisitRoute(f.CodecDirect, f.FluxJpeg != 0, Visu().Mots.ModeDirectX != 0));
    }
    Etape(2);
    while (!ArretDemande())
        Cycle();
    TamponImage2.reset();
}

void TH_DecodeClient::Cycle()
{
    // Until the transport hands bytes over (or lets the pane go), the stop, or the bound that
    // keeps the shedding and the pane's state checks on time.
    WaitWake(horloge_, AttenteOctetsMaxMs, 1);
    bool active = false;
    int32_t codecDirect = 0;
    bool fluxJpeg = false;
    uint64_t source = 0;
    {
        GardeSectionUnitaire garde(Voie);
        const FicheVoie& f = TableVoies[Voie];
        active = f.VoieActive != 0;
        codecDirect = f.CodecDirect;
        fluxJpeg = f.FluxJpeg != 0;
        source = SourceVoie(f);
    }
    CodecFlux = CodecDuFlux(codecDirect, fluxJpeg);
    if (!active) {
        Desactive();
        return;
    }
    // The pane changed camera, perhaps without going idle long enough for this thread to see it:
    // what was received for the camera before is never decoded.
    if (SourceTravail != source && SourceTravail != 0)
        OublieTravail();
    if (!Demarree && !AttendPremiere())
        return;
    if (!PrepareDecodeur())
        return;
    Route = ChoisitRoute(codecDirect, fluxJpeg, Visu().Mots.ModeDirectX != 0);
    AlloueImage2(Route);
    if (Delestage(Route))
        return;
    PrendOctets(Route, source);
    if (RemplissageTravail == 0)
        return;
    if (Route == RouteDecodage::Jpeg)
        RouteJpeg();
    else if (Route == RouteDecodage::Panneau)
        RoutePanneau();
    else
        Incrustation();
}

void TH_DecodeClient::Desactive()
{
    Etape(3);
    horloge_.sleepMs(10);
    Demarree = FluxDemarre = ReferenceTrouvee = DepuisReference = false;
    RemplissageTravail = 0;
    SourceTravail = 0;
    DernierScan = -1;
    EchecsConsecutifs = 0;
    EchecsRecherche = 0;
    bool ouvert = false;
    {
        GardeSectionUnitaire garde(Voie);
        FicheVoie& f = TableVoies[Voie];
        f.HauteurImage = f.LargeurImage = 0;
        ouvert = f.DecodeurOuvert != 0;
    }
    // The picture the overlay still draws from stays until a later release.
    Remise().Libere();
    if (ouvert) {
        horloge_.sleepMs(250);
        FermeDecodeur();
    }
    SortiePanneau* sortie = outils_.Panneau(Voie);
    if (Route == RouteDecodage::Panneau && sortie != nullptr && sortie->SurPanneau()) {
        sortie->RetourImage(CodecFlux);
        AffichagePanneau = -1;
        horloge_.sleepMs(500);
    }
    Etape(4);
    DebutHorloge = DebutComptageMs = horloge_.nowMs();
    ImagesPoussees = 0;
    Jpeg->Reinitialise();
    ScansVains = CyclesOctets = 0;
    {
        GardeSectionUnitaire garde(Voie);
        TableVoies[Voie].CompteurImages = 0;
        TableVoies[Voie].DebutComptage = DebutComptageMs;
    }
    horloge_.sleepMs(100);
    Remise().Efface();
}

// TamponImage2 is the copy of the compressed picture on the panel route, a decode target else.
void TH_DecodeClient::AlloueImage2(RouteDecodage route)
{
    const int32_t taille = route == RouteDecodage::Panneau ? TailleImagePanneau : TailleImage;
    if (TailleImage2 >= taille)
        return;
    TamponImage2 = Alloue(taille);
    TailleImage2 = taille;
}

bool TH_DecodeClient::AttendPremiere()
{
    Etape(5);
    horloge_.sleepMs(AttentePremiereMs);
    RemplissageTravail = 0;
    CleRequise = true;
    GardeSectionUnitaire garde(Voie);
    const FicheVoie& f = TableVoies[Voie];
    Demarree = f.VoieActive != 0 && f.AffichePlan == 0;
    return Demarree;
}

bool TH_DecodeClient::PrepareDecodeur()
{
    Etape(6);
    bool nouvelle = false;
    {
        GardeSectionUnitaire garde(Voie);
        nouvelle = TableVoies[Voie].NouvelleConnexion != 0;
        TableVoies[Voie].NouvelleConnexion = 0;
    }
    if (nouvelle) {
        if (RemplissageTravail > 0) {
            RemplissageTravail = 0;
            Demarree = false;
        }
        FermeDecodeur();
        ReferenceTrouvee = DepuisReference = false;
        DernierScan = -1;
        if (!Demarree)
            return false;
    }
    if (ChoisitRoute(CodecFlux, false, Visu().Mots.ModeDirectX != 0) != RouteDecodage::Panneau)
        OuvreDecodeur();
    Remise().Alloue();
    return true;
}

bool TH_DecodeClient::Delestage(RouteDecodage route)
{
    if (!DoitDelester(route, outils_.ChargeProcessus(), outils_.ChargeSysteme()))
        return false;
    {
        GardeSectionUnitaire garde(Voie);
        TableVoies[Voie].DernierDelestage = Secondes();
    }
    if (route == RouteDecodage::Jpeg) {
        RemplissageTravail = 0;
        VideTransport();
    }
    CleRequise = true;
    horloge_.sleepMs(outils_.Hasard() % 100);
    return true;
}

// Drops the work buffer and the decoder's state: the next picture decoded starts on a key picture
// of the bytes taken from now on.
void TH_DecodeClient::OublieTravail()
{
    RemplissageTravail = 0;
    SourceTravail = 0;
    FermeDecodeur();
    ReferenceTrouvee = DepuisReference = false;
    DernierScan = -1;
    CleRequise = true;
    Jpeg->Reinitialise();
    // A picture of the camera before, handed over and not drawn yet, is not drawn.
    Remise().Efface();
}

void TH_DecodeClient::PrendOctets(RouteDecodage route, uint64_t sourceVoie)
{
    OctetsCeCycle = false;
    TH_TransportClient* transport = Transport();
    if (transport == nullptr)
        return;
    int32_t rempli = RemplissageTravail;
    uint64_t source = 0;
    const PriseFlux prise =
        transport->PrendFlux(TamponTravail.get(), rempli, TailleTravail, route == RouteDecodage::Panneau, &source);
    if (prise == PriseFlux::Aucune)
        return;
    if (source != 0 && source != sourceVoie) {
        // Bytes of the camera the pane showed before, taken before the transport left it: the
        // buffer keeps only what it held. (0: bytes no connection named, which are taken.)
        if (prise != PriseFlux::Ajoutee)
            RemplissageTravail = 0;
        return;
    }
    // The buffer held nothing of another camera: a change of camera emptied it (OublieTravail).
    SourceTravail = source;
    Etape(7);
    RemplissageTravail = rempli;
    if (prise != PriseFlux::Ajoutee)
        CleRequise = true;
    // Too far behind: everything dropped, decoding starts again on a key picture.
    if (prise == PriseFlux::Perdue && route != RouteDecodage::Jpeg)
        ReferenceTrouvee = false;
    FluxDemarre = OctetsCeCycle = true;
}

void TH_DecodeClient::Incrustation()
{
    if (!ReferenceTrouvee && !Resynchronise())
        return;
    if (RemplissageTravail == DernierScan)
        return;
    if (CodecFlux == CodecMpeg4 && !CompteVOP(TamponTravail.get(), RemplissageTravail)) {
        DernierScan = RemplissageTravail;
        return;
    }
    BoucleDecodage();
}

bool TH_DecodeClient::Resynchronise()
{
    return CodecFlux == CodecH264 ? ResynchroniseH264() : ResynchroniseMpeg4();
}

bool TH_DecodeClient::ResynchroniseMpeg4()
{
    const int32_t n = RemplissageTravail;
    if (n <= 10000)
        return false;
    const uint8_t* t = TamponTravail.get();
    int32_t i = 0;
    for (; i < n - 5; ++i) {
        if (t[i] != 0 || t[i + 1] != 0 || t[i + 2] != 1)
            continue;
        if (t[i + 3] == 0xB0 || t[i + 3] == 0x00 || (t[i + 3] == 0xB6 && (t[i + 4] & 0xC0) == 0))
            break;
    }
    if (i >= n - 5)
        return false;
    for (int32_t j = i + 400; j + 3 < n - 1000; ++j) {
        if (t[j] == 0 && t[j + 1] == 0 && t[j + 2] == 1 && t[j + 3] == 0xB6) {
            Consomme(i);
            ReferenceTrouvee = true;
            return true;
        }
    }
    return false;
}

bool TH_DecodeClient::ResynchroniseH264()
{
    int32_t passees = 0;
    const int32_t r = ZELH264_ChercheImageRef(TamponTravail.get(), RemplissageTravail, &passees, ImageRefDirect);
    if (r < 0 || r + 20 >= RemplissageTravail)
        return false;
    if (ZELH264_ChercheImage(TamponTravail.get() + r + 20, RemplissageTravail - r - 20) < 0)
        return false;
    HeureReference = horloge_.nowMs();
    Consomme(r);
    ReferenceTrouvee = DepuisReference = true;
    DernierScan = -1;
    return true;
}

void TH_DecodeClient::BoucleDecodage()
{
    while (RemplissageTravail > 0 && ReferenceTrouvee) {
        Etape(13);
        if (DecodeUneImage() == Suite::Arrete || CodecFlux == CodecH264)
            return;
        horloge_.sleepMs(10);
    }
}

// One decode call; Arrete when the loop ends for this cycle.
TH_DecodeClient::Suite TH_DecodeClient::DecodeUneImage()
{
    {
        GardeSectionUnitaire garde(Voie);
        const FicheVoie& f = TableVoies[Voie];
        if (f.VoieActive == 0 && f.NouvelleConnexion == 0) {
            RemplissageTravail = 0;
            return Suite::Arrete;
        }
    }
    // A picture the overlay holds or waits for is never written: with both buffers taken the
    // picture is decoded aside and not handed over.
    uint8_t* remise = OverlayOccupe() ? nullptr : Remise().Libre();
    const bool occupe = remise == nullptr;
    bool nonRemise = occupe; // decoded, not handed over
    uint8_t* cible = occupe ? TamponImage2.get() : remise;
    int32_t taille = 0, utilises = 0, hauteur = 0, largeur = 0, code = -1;
    if (CodecFlux == CodecMpeg4) {
        if (!CompteVOP(TamponTravail.get(), RemplissageTravail)) {
            DernierScan = RemplissageTravail;
            return Suite::Arrete;
        }
        uint8_t cle = 0;
        code = ZELMP4_DEC_GetFrame(Voie, TamponTravail.get(), std::min(LongueurMaxGetFrame, RemplissageTravail.load()),
                                   cible, &taille, 0, &utilises, &cle, &largeur, &hauteur);
    } else {
        if (!DepuisReference) {
            const int32_t s = ZELH264_ChercheImage(TamponTravail.get(), RemplissageTravail);
            if (s < 0 || !ImageEntiereH264()) {
                DernierScan = RemplissageTravail;
                return Suite::Arrete;
            }
            Consomme(s);
        }
        DepuisReference = false;
        // A picture for a pane of the window is made at the pane's size, without the BMP.
        const QSize panneau = occupe ? QSize() : TaillePanneauRemise();
        code = outils_.DecodeH264(Voie, TamponTravail.get(), std::min(LongueurMaxDecodePaquet, RemplissageTravail.load()),
                                  cible, &taille, &utilises, occupe || !panneau.isEmpty() ? 1 : 0, &hauteur, &largeur);
        if (!panneau.isEmpty() && LitIssue(code, utilises, taille) == IssueDecodage::Image)
            nonRemise = !EcritImagePanneau(panneau, largeur, hauteur, cible, taille);
    }
    Remet(code, utilises, taille, nonRemise, cible);
    if (CodecFlux == CodecH264) {
        horloge_.sleepMs(10);
        // A camera faster than the pauses would fall behind: skip the second pause while a
        // further whole picture waits.
        if (Lecteur().ModeLive.load() != 0 && !ImageEntiereH264())
            horloge_.sleepMs(30);
    }
    const IssueDecodage issue = LitIssue(code, utilises, taille);
    return issue == IssueDecodage::Image || issue == IssueDecodage::Retenue ? Suite::Continue : Suite::Arrete;
}

// What a decode call answered: counts, consumes and hands the picture over.
void TH_DecodeClient::Remet(int32_t code, int32_t utilises, int32_t taille, bool occupe, uint8_t* cible)
{
    const IssueDecodage issue = LitIssue(code, utilises, taille);
    if (issue == IssueDecodage::Retenue) {
        // A picture held back before the decoder's first key picture: neither shown nor failed.
        Consomme(std::min(utilises, RemplissageTravail.load()));
        return;
    }
    if (issue != IssueDecodage::Image) {
        if (utilises > 0)
            Consomme(std::min(utilises, RemplissageTravail.load()));
        Echec(code);
        return;
    }
    EchecsConsecutifs = 0;
    EchecsRecherche = 0;
    Compte(CompteurThread.Decodage, Voie);
    Consomme(std::min(utilises, RemplissageTravail.load()));
    const bool tropTot = CodecFlux == CodecH264 && horloge_.nowMs() - HeureReference < DelaiReferenceMs;
    GardeSectionUnitaire garde(Voie);
    FicheVoie& f = TableVoies[Voie];
    if (occupe)
        return;
    ++f.CompteurImages;
    if (tropTot || taille < TailleImageMin || taille > TailleImage)
        return;
    const auto genre = CodecFlux == CodecMpeg4 ? OrigineImage::Genre::Mpeg4 : OrigineImage::Genre::H264;
    f.Remise.Remet(cible, taille, OrigineImage::DepuisDecodeur(genre, Voie, SourceTravail));
    f.CameraEnDefaut = 0;
}

// The size the overlay shows this pane's pictures at, when the decode thread may hand them at
// that size: live, a pane of the window bound to a slot of a known size that fits a hand-over
// buffer. Empty otherwise: the thumbnail, the search dialog and playback take BMPs.
QSize TH_DecodeClient::TaillePanneauRemise() const
{
    if (Voie >= VoieApercu || Lecteur().ModeLive.load() == 0)
        return {};
    int emplacement = -1;
    {
        GardeSectionUnitaire garde(Voie);
        emplacement = TableVoies[Voie].EmplacementAffichage;
    }
    if (!AffichageLie(emplacement))
        return {};
    const QSize taille = TailleEmplacement(emplacement);
    const int32_t longueur = LongueurImagePanneau(taille);
    return longueur > 0 && longueur <= TailleImage ? taille : QSize();
}

// Converts the picture just decoded into cible at the pane's size; taille becomes its length.
bool TH_DecodeClient::EcritImagePanneau(QSize panneau, int32_t largeur, int32_t hauteur, uint8_t* cible,
                                        int32_t& taille)
{
    if (outils_.ConvertitH264(Voie, panneau.width(), panneau.height(), cible + EntetePanneau, panneau.width() * 4) != 0)
        return false;
    EcritEntetePanneau(cible, panneau, QSize(largeur, hauteur));
    taille = LongueurImagePanneau(panneau);
    return true;
}

// A picture waits for the overlay or the overlay still draws one: the next few pictures are
// decoded aside rather than handed over.
bool TH_DecodeClient::OverlayOccupe()
{
    if (!Remise().Occupee()) {
        ChecksOccupe = 0;
        return false;
    }
    return ++ChecksOccupe <= VerificationsOccupe;
}

bool TH_DecodeClient::ImageEntiereH264() const
{
    const int32_t s = ZELH264_ChercheImage(TamponTravail.get(), RemplissageTravail);
    if (s < 0 || s + 20 >= RemplissageTravail)
        return false;
    return ZELH264_ChercheImage(TamponTravail.get() + s + 20, RemplissageTravail - s - 20) >= 0;
}

void TH_DecodeClient::RouteJpeg()
{
    if (RemplissageTravail == DernierScan || RemplissageTravail <= 1000)
        return;
    EtapeJpeg::Entree entree;
    entree.Travail = TamponTravail.get();
    entree.Remplissage = RemplissageTravail;
    entree.Source = SourceTravail;
    if (TH_TransportClient* transport = Transport())
        entree.RemplissageTransport = transport->EnAttente();
    uint8_t* remise = Voie == VoieApercu && !OverlayOccupe() ? Remise().Libre() : nullptr;
    entree.Cible = remise;
    EtapeJpeg::Sortie sortie;
    if (Jpeg->Execute(entree, sortie) < 0) {
        DernierScan = RemplissageTravail;
        if (++EchecsRecherche > ScansVainsMax) {
            RemplissageTravail = 0;
            EchecsRecherche = 0;
        }
        return;
    }
    EchecsRecherche = 0;
    EchecsConsecutifs = 0;
    if (sortie.Consommes > 0)
        Compte(CompteurThread.Decodage, Voie);
    if (sortie.Consommes == 0)
        DernierScan = RemplissageTravail; // a start waits for its end: scan again on new bytes
    Consomme(sortie.Consommes);
    if (remise && sortie.TailleImage > 0)
        RemetApercu(sortie.TailleImage, remise);
}

// Pane record 16's half-scale BMP goes to the thumbnail as the overlay route hands its pictures.
void TH_DecodeClient::RemetApercu(int32_t taille, uint8_t* image)
{
    GardeSectionUnitaire garde(Voie);
    FicheVoie& f = TableVoies[Voie];
    ++f.CompteurImages;
    f.Remise.Remet(image, taille);
    f.CameraEnDefaut = 0;
}

void TH_DecodeClient::Echec(int32_t code)
{
    if (++EchecsConsecutifs == EchecsAbandon && FluxDemarre) {
        Abandonne();
        return;
    }
    if (CodecFlux == CodecH264) {
        EchecH264(code);
    } else if (CodecFlux == CodecMpeg4 && EchecsConsecutifs > 3) {
        FermeDecodeur();
        horloge_.sleepMs(500);
        OuvreDecodeur();
        RemplissageTravail = 0;
    }
}

void TH_DecodeClient::EchecH264(int32_t code)
{
    if (code == -2) {
        GardeSectionUnitaire garde(Voie);
        TableVoies[Voie].VoieActive = 0;
        TableVoies[Voie].CameraEnDefaut = 1;
        RemplissageTravail = 0;
    } else if (RemplissageTravail > 10) {
        int32_t passees = 0;
        const int32_t r =
            ZELH264_ChercheImageRef(TamponTravail.get() + 10, RemplissageTravail - 10, &passees, ImageRefDirect);
        if (r >= 0) {
            Consomme(r + 10);
            DepuisReference = true;
        } else if (++EchecsRecherche == 10) {
            RemplissageTravail = 0;
            ReferenceTrouvee = false;
            horloge_.sleepMs(500);
        } else if (EchecsRecherche >= 21 && Lecteur().ModeLive.load() != 0) {
            VideTransport();
            {
                GardeSectionUnitaire garde(Voie);
                TableVoies[Voie].DemandeRelance = 1;
            }
            RemplissageTravail = 0;
            EchecsRecherche = 0;
            horloge_.sleepMs(250);
        }
    }
    horloge_.sleepMs(30);
}

// The stream is given up once: placeholder, the pane off for a moment so that the transport
// reconnects, then on again with the camera marked faulty, unless the pane was changed meanwhile
// (emptied, given another camera, switched on again): it stays as it was left. The stop ends
// the cut at once and leaves the pane to whoever stops the thread.
void TH_DecodeClient::Abandonne()
{
    const std::filesystem::path image = Visu().Dossiers.DossierBase / "Skins" / "badstream.jpg";
    Synchronize([&] { outils_.AfficheImageDefaut(Voie, image); });
    ContenuVoie avant;
    {
        GardeSectionUnitaire garde(Voie);
        TableVoies[Voie].VoieActive = 0;
        avant = Contenu(TableVoies[Voie]);
    }
    if (!AttendSaufArret(horloge_, CoupureAbandonMs, [this] { return ArretDemande(); }))
        return;
    {
        GardeSectionUnitaire garde(Voie);
        FicheVoie& v = TableVoies[Voie];
        if (v.VoieActive == 0 && Contenu(v) == avant) {
            v.VoieActive = 1;
            v.CameraEnDefaut = 1;
        }
    }
    RemplissageTravail = 0;
    ReferenceTrouvee = DepuisReference = false;
    DernierScan = -1;
}

void TH_DecodeClient::Consomme(int32_t octets)
{
    if (octets <= 0)
        return;
    const int32_t avant = RemplissageTravail;
    octets = std::min(octets, avant);
    std::memmove(TamponTravail.get(), TamponTravail.get() + octets, avant - octets);
    RemplissageTravail -= octets;
}

void TH_DecodeClient::VideTransport()
{
    if (TH_TransportClient* transport = Transport())
        transport->ViderTampon();
}

void TH_DecodeClient::OuvreDecodeur()
{
    const int32_t codec = CodecFlux;
    if (CodecOuvert >= 0 || codec == CodecJpeg)
        return;
    const int32_t r = codec == CodecH264 ? ZELH264_InitDecodeur(Voie) : ZELMP4_DEC_Init(Voie);
    if (r != 0)
        return;
    CodecOuvert = codec;
    GardeSectionUnitaire garde(Voie);
    TableVoies[Voie].DecodeurOuvert = 1;
}

void TH_DecodeClient::FermeDecodeur()
{
    if (CodecOuvert < 0)
        return;
    if (CodecOuvert == CodecH264)
        ZELH264_FermeDecodeur(Voie);
    else
        ZEVED4_ADE_Reziriv(Voie);
    CodecOuvert = -1;
    GardeSectionUnitaire garde(Voie);
    TableVoies[Voie].DecodeurOuvert = 0;
}

void TH_DecodeClient::Etape(int32_t etape) { EcritEtape(EtapeThread.Decodage, Voie, etape); }

int32_t TH_DecodeClient::Secondes() const { return static_cast<int32_t>(horloge_.nowMs() / 1000); }
