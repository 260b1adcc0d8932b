/*
 * Plays one pane from a reduced stream of JPEG pictures over TCP, while the slow link is on and
 * live mode is off. Execute repeats Tour, which claims the channel and calls JoueMinute. That
 * connects, sends the request and loops: Recoit appends bytes to Flux, MontreImage takes the first
 * whole picture off its front and draws it on the panel or the pane. FinMinute then raises
 * MinuteTerminee and waits for it to be cleared. Channel fields are reached here under the
 * channel's lock, except DecodeurLectureOuvert, whose exchange settles who holds the channel.
 */
#include "viewer/recordings/th_magneto_adsl_reduit.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "libs/codec/photo_jpeg.h"
#include "libs/recordings/fichier_minute.h"
#include "platform/tcp_io.h"
#include "platform/texte_formate.h"
#include "viewer/panes/panneau/bascule_directx.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/panneau/graphes_directx.h"
#include "viewer/panes/logo_voie.h"
#include "viewer/panes/source_voie.h"
#include "viewer/panes/panneau/sortie_panneau.h"
#include "viewer/panes/table_voies.h"
#include "viewer/recordings/canal/envoi_panneau_magneto.h"
#include "libs/recordings/fin_transfert.h"
#include "viewer/recordings/canal/image_jpeg_magneto.h"
#include "viewer/recordings/position_magneto.h"
#include "libs/recordings/requetes_lecture_lente.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"
#include "viewer/base/trace_visu.h"
#include "libs/store/enregistrements/octets.h"

namespace {
constexpr int NombreVoiesReduit = 16;
constexpr int64_t DelaiFluxReduitMs = 2000;
constexpr int AttenteDonneesReduitMs = 500;
constexpr int64_t TranchesAttenteReduitMs = 10;

// A failed allocation gives a null pointer, not an exception; Execute tests Flux for it.
std::unique_ptr<uint8_t[]> AlloueReduit(int64_t n) { return std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[n]); }

// f runs with the channel's lock held, so waits and socket work stay outside it. The plain auto
// returns a copy, so no reference to the entry outlives the lock.
template <class F> auto SousVerrouReduit(int voie, F f)
{
    GardeSectionUnitaire garde(voie);
    return f(TableVoies[static_cast<std::size_t>(voie)]);
}
} // namespace

// The minute being streamed: the header's count, the pictures passed over and shown, the time
// of the last picture bytes, the end of the stream.
struct TH_MagnetoADSLReduit::Minute {
    // Second asked for in the request, from which the pictures passed over are estimated.
    int32_t seconde = 0;
    bool entete = false;
    int32_t total = 0;
    int32_t sautees = 0;
    int32_t montrees = 0;
    int64_t derniereDonnee = 0;
    bool fin = false;
};

OutilsReduit OutilsReduit::Defaut()
{
    OutilsReduit o;
    o.AfficheLogo = [](int voie) { AfficheLogoVoie(voie); };
    o.GraphesDirectXCrees = [] { return Graphes().GraphesDirectXCrees.load() != 0; };
    return o;
}

TH_MagnetoADSLReduit::TH_MagnetoADSLReduit(bool createSuspended, int voie, zr8::Clock& horloge, OutilsReduit outils)
    : Voie(voie), horloge_(horloge), outils_(std::move(outils)), Flux(AlloueReduit(TailleFlux + 1))
{
    // The callbacks capture this and Fenetres points into outils_, so the object must stay at its
    // address while the thread runs.
    affichage_.Voie = voie;
    affichage_.Fenetres = &outils_.Fenetres;
    affichage_.Attends = [this](int64_t ms) { return Attends(ms); };
    affichage_.Trace = [this](const std::string& t) { Trace(t); };
    // Comes last, since the thread may run at once and uses what is set above.
    Demarre(createSuspended, "TH_MagnetoADSLReduit");
}

TH_MagnetoADSLReduit::~TH_MagnetoADSLReduit()
{
    // The thread has to be over before Engage is read; a channel it still held is then given back.
    Arrete();
    if (Engage)
        Desengage();
}

void TH_MagnetoADSLReduit::Execute()
{
    // The range test protects the later uses of Voie as an index into TableVoies.
    if (!Attends(1000) || Voie < 0 || Voie >= NombreVoiesReduit || !Flux)
        return;
    while (Tour()) {
    }
}

// One turn of the loop; false once the thread ends.
bool TH_MagnetoADSLReduit::Tour()
{
    horloge_.sleepMs(1);
    if (Stop())
        return false;
    // Idle: the pane goes back to the minute-file channel at once.
    if (Lecteur().LiaisonLente.load() == 0 || Lecteur().ModeLive.load() != 0) {
        if (Engage)
            Desengage();
        // Live mode gives the panel back without the logo. When only the slow link goes off, the
        // panel stays built.
        if (Lecteur().ModeLive.load() != 0 && PanneauConstruit)
            LiberePanneau(false);
        return Attends(50);
    }
    // The exchange takes the stop request once. With no panel built the flag is not even read and
    // stays as it was.
    if (PanneauConstruit && SousVerrouReduit(Voie, [](FicheVoie& f) { return f.ArretLecture.exchange(0) != 0; }))
        LiberePanneau(true);
    if (!Joue()) {
        if (Engage) {
            Attends(250);
            Desengage();
        }
        return Attends(100);
    }
    if (!Engage) {
        Attends(250);
        // Set and tested in one step: a value already non-zero means the decoder is held
        // elsewhere, so this turn waits and the next one tries again.
        if (TableVoies[static_cast<std::size_t>(Voie)].DecodeurLectureOuvert.exchange(1) != 0)
            return Attends(250);
        Engage = true;
        Trace("Voie prise");
    }
    // Engage stays set from one minute to the next, so the claim is made once for a run of
    // minutes.
    JoueMinute();
    return !Stop();
}

bool TH_MagnetoADSLReduit::Joue() const
{
    return Lecteur().LiaisonLente.load() != 0
        && SousVerrouReduit(Voie, [](FicheVoie& f) { return f.Attente != 0 && f.LectureActive != 0; });
}

void TH_MagnetoADSLReduit::Desengage()
{
    // To be called only while Engage is set, or it would drop a claim held elsewhere.
    TableVoies[static_cast<std::size_t>(Voie)].DecodeurLectureOuvert = 0;
    Engage = false;
    Trace("Voie rendue");
}

// One minute from the position, up to the minute advance.
void TH_MagnetoADSLReduit::JoueMinute()
{
    std::string adresse, camera;
    int32_t port = 0;
    // Copied under the lock, so that the connection and its delays do not hold it.
    SousVerrouReduit(Voie, [&](FicheVoie& f) {
        camera = f.NomCamera;
        affichage_.Source = SourceVoie(f);
        if (Visu().Mots.ModeMultiSites != 0) {
            adresse = f.AdresseEnregistreur;
            port = f.PortEnregistreur;
        }
        return 0;
    });
    if (Visu().Mots.ModeMultiSites == 0) {
        GardeSectionCritique garde;
        adresse = Lecteur().AdresseServeur;
        port = Visu().PortServeur;
    }
    zr8::TcpClient socket;
    std::string erreur;
    // The port is checked before the cast to uint16_t, where 65536 would become 0. A failure does
    // not finish the minute: the next turn tries it again.
    if (port <= 0 || port > 65535 || !socket.connect(adresse, uint16_t(port), DelaiFluxReduitMs, &erreur)) {
        Trace("Connexion impossible : " + adresse + " " + erreur);
        Attends(500);
        return;
    }
    const PositionLecture position = PositionMagneto();
    const std::string requete = RequeteFluxReduit(camera, Live().FluiditeMjpeg.load(), position.DateMagneto,
                                                  position.Heure, position.Minute, position.Seconde);
    Trace(requete);
    Minute m;
    m.seconde = position.Seconde;
    m.derniereDonnee = horloge_.nowMs();
    Remplissage = 0;
    Flux[0] = 0;
    TamponDX = AlloueReduit(TailleTamponDX);
    affichage_.TamponDX = TamponDX.get();
    // A request that cannot be sent counts as an ended stream: the loop breaks at once and the
    // minute is still closed by FinMinute.
    m.fin = !zr8::sendAll(socket, requete.data(), requete.size(), DelaiFluxReduitMs);
    while (!Stop()) {
        if (!Joue())
            break;
        // Known before the read: when a whole picture already waits, Recoit only polls, so drawing
        // is not held up by the 500 ms wait.
        const bool prete = ImageEntiere(m);
        // A full Flux is not read until a picture leaves it. After the end of the stream, the
        // pictures still buffered are shown one per turn before the loop breaks.
        if (!m.fin && Remplissage < TailleFlux && !Recoit(socket, m, prete))
            m.fin = true;
        if (m.entete && MontreImage()) {
            ++m.montrees;
            const int32_t vues = m.montrees + m.sautees;
            SousVerrouReduit(Voie, [&](FicheVoie& f) {
                // Pictures passed over count too: with 300 in the minute, 150 passed and 30 shown,
                // 180 * 100 / 300 = 60. A total of 0 takes the other branch, so nothing is divided
                // by it.
                f.AvancementMinute = vues < m.total ? vues * 100.0 / m.total : 100.0;
                return 0;
            });
            Attends(20);
        } else if (m.fin) {
            break;
        } else if (horloge_.nowMs() - m.derniereDonnee > SilenceMaxMs) {
            Trace("Rien re\xE7u");
            break;
        }
    }
    if (Stop())
        return;
    FinMinute();
    TamponDX.reset();
    // affichage_ only borrows the buffer, so its pointer goes with it.
    affichage_.TamponDX = nullptr;
}

// One read of the stream behind the fill; false once the stream has ended.
bool TH_MagnetoADSLReduit::Recoit(zr8::TcpClient& socket, Minute& m, bool imagePrete)
{
    const int pret = zr8::waitReadable(socket, imagePrete ? 0 : AttenteDonneesReduitMs);
    if (pret < 0)
        return false;
    // Nothing to read yet; the silence limit in JoueMinute bounds how often this can repeat.
    if (pret == 0)
        return true;
    uint8_t* fin = Flux.get() + Remplissage;
    long n = zr8::receiveSome(socket, fin, std::size_t(TailleFlux - Remplissage));
    // 0 means that the other side has closed. A negative count is taken as nothing read this time.
    if (n == 0)
        return false;
    if (n < 0)
        return true;
    const std::string_view lu(reinterpret_cast<const char*>(fin), std::size_t(n));
    // Not picture data, so it stays out of Flux. It does not renew derniereDonnee either, so a
    // stream that sends nothing else still reaches the silence limit.
    if (lu == GardeFluxReduit)
        return true;
    bool suite = true;
    if (EstFinTransfert(lu.data(), lu.size())) {
        // The marker is cut off the count, while picture bytes that came before it in the same
        // read are kept.
        n -= long(MarqueurFinTransfert.size());
        suite = false;
        Trace("Fin de TRF d\xE9t\xE9" "ct\xE9" "e");
    }
    if (n > 0) {
        m.derniereDonnee = horloge_.nowMs();
        Remplissage += int32_t(n);
    }
    Flux[std::size_t(Remplissage)] = 0;
    // The header may come in several reads, so it is taken once whole. Consomme then brings the
    // picture bytes behind it to the front.
    if (!m.entete && Remplissage >= int32_t(TailleEnteteFluxReduit)) {
        m.entete = true;
        m.total = zr8::lisEntier32(Flux.get());
        Consomme(int32_t(TailleEnteteFluxReduit));
        // An estimate that spreads the pictures evenly over the minute: 400 pictures from second
        // 45 give 400 * 45 / 60 = 300 passed over. The product is taken in 64 bits.
        m.sautees = int32_t(int64_t(m.total) * m.seconde / 60);
        Trace(zr8::formatText("Ent\xEAte : %d images, %d saut\xE9" "es", m.total, m.sautees));
    }
    return suite;
}

bool TH_MagnetoADSLReduit::ImageEntiere(const Minute& m) const
{
    // Before the header is removed, its bytes must not be searched as picture data.
    return m.entete && ChercheBornesJpeg(Flux.get(), Remplissage).debut >= 0;
}

// One picture, on the panel or the pane's picture; the bytes up to its end go. False
// when no whole picture waits.
bool TH_MagnetoADSLReduit::MontreImage()
{
    const BornesJpeg b = ChercheBornesJpeg(Flux.get(), Remplissage);
    if (b.debut < 0)
        return false;
    // b.fin is where the two-byte end marker starts, so + 2 goes past it.
    int32_t consomme = b.fin + 2;
    if (SurPanneau()) {
        // A picture the panel does not take is dropped like one that does not decode.
        if (!MontrePanneau(consomme)) {
            Trace("Image non transmise au panneau");
            // The failed call may have changed consomme through its pointer; this puts back the
            // end of the picture, so that exactly this one is dropped and the loop moves on.
            consomme = b.fin + 2;
        }
    } else {
        MontreImageVoie(b.debut, b.fin + 2);
    }
    // Set for a dropped picture as well.
    SousVerrouReduit(Voie, [](FicheVoie& f) { return f.ImageAffichee = 1; });
    Consomme(consomme);
    return true;
}

// The panel's own JPEG search needs a byte after a picture's end: the zero kept after the fill.
bool TH_MagnetoADSLReduit::MontrePanneau(int32_t& consomme)
{
    if (!PanneauConstruit)
        ConstruitPanneau();
    if (EnvoieImageDX(affichage_, Flux.get(), Remplissage + 1, &consomme, ImageDXJpeg) != 0)
        return false;
    // The added zero is not part of the fill, so a count that includes it is cut back.
    consomme = std::min(consomme, Remplissage);
    Attends(10);
    return true;
}

// Decoded at full size; a picture that does not decode is dropped with its bytes.
void TH_MagnetoADSLReduit::MontreImageVoie(int32_t debut, int32_t fin)
{
    auto image = DecodeJpeg(Flux.get() + debut, std::size_t(fin - debut), 1);
    if (!image) {
        Trace("Image illisible");
        return;
    }
    affichage_.ImageJpeg = std::move(*image);
    // A negative answer means that the channel has no pane slot: the picture is not drawn, but the
    // caller still consumes it.
    if (LieAffichage(affichage_, outils_.Fenetres) == 0) {
        affichage_.OrigineJpeg = OrigineImage::DepuisJpeg(Flux.get() + debut, fin - debut, affichage_.Source);
        AfficheImageGDI(affichage_);
    }
}

void TH_MagnetoADSLReduit::Consomme(int32_t n)
{
    // Keeps the move and the new fill in bounds whatever count is given.
    n = std::clamp(n, 0, Remplissage);
    // Source and destination can overlap, which memmove allows and memcpy does not.
    std::memmove(Flux.get(), Flux.get() + n, std::size_t(Remplissage - n));
    Remplissage -= n;
    Flux[std::size_t(Remplissage)] = 0;
}

// The minute is done; wait until the minute advance clears the flag.
void TH_MagnetoADSLReduit::FinMinute()
{
    SousVerrouReduit(Voie, [](FicheVoie& f) { return f.MinuteTerminee = 1; });
    Trace("Minute termin\xE9" "e");
    // The lock is released between two tests, so the flag can be cleared meanwhile. A playback
    // that stops ends the wait too.
    while (SousVerrouReduit(Voie, [](FicheVoie& f) { return f.LectureActive != 0 && f.MinuteTerminee != 0; }))
        if (!Attends(10))
            return;
    Attends(70);
}

// The pane draws on its video panel: DirectX mode, and an H.264 recording or no graphs built
// for the picture route.
bool TH_MagnetoADSLReduit::SurPanneau() const
{
    if (Visu().Mots.ModeDirectX == 0)
        return false;
    const int32_t codec = SousVerrouReduit(Voie, [](FicheVoie& f) { return f.CodecEnregistre; });
    return codec == CodecH264 || !outils_.GraphesDirectXCrees();
}

// The pane's panel built for JPEG pictures by the main thread, one pane switching at a time.
void TH_MagnetoADSLReduit::ConstruitPanneau()
{
    // Set before the attempt and kept if it fails, so that MontrePanneau does not try again at
    // each picture until LiberePanneau resets it.
    PanneauConstruit = true;
    if (LieAffichage(affichage_, outils_.Fenetres) != 0 || affichage_.PanneauCible == nullptr)
        return;
    const int32_t mode = Graphes().ModeGraphe[static_cast<std::size_t>(Voie)].load();
    // A graph in another codec's mode gets 1000 ms before the switch and 500 ms after it; mode -1
    // or the JPEG mode needs neither.
    const bool differe = mode != -1 && mode != ModeGrapheCodec(CodecJpeg);
    if (differe)
        Attends(1000);
    if (BasculeVersPanneau(*affichage_.PanneauCible, CodecJpeg, horloge_, [this] { return Stop(); }, [](int32_t) {}))
        ++PanneauxConstruits;
    if (differe)
        Attends(500);
    Trace("DX : Connexion");
}

void TH_MagnetoADSLReduit::LiberePanneau(bool logo)
{
    PanneauConstruit = false;
    // The build may have found no panel, and then there is nothing to give back.
    if (affichage_.PanneauCible == nullptr)
        return;
    affichage_.PanneauCible->RetourImage(CodecJpeg);
    Trace("DX : D\xE9" "connexion");
    Attends(150);
    if (logo)
        Synchronize([this] { outils_.AfficheLogo(Voie); });
}

bool TH_MagnetoADSLReduit::Attends(int64_t ms)
{
    // Sleeps in slices of at most 10 ms so that a stop is seen quickly: 25 ms becomes 10, 10 and
    // 5. False means that the thread must end.
    for (; ms > 0; ms -= TranchesAttenteReduitMs) {
        if (Stop())
            return false;
        horloge_.sleepMs(std::min(ms, TranchesAttenteReduitMs));
    }
    return !Stop();
}

bool TH_MagnetoADSLReduit::Stop() const { return Terminated() || FinApplication.load() != 0; }

void TH_MagnetoADSLReduit::Trace(const std::string& texte) const
{
    EcritLogHorloge(texte, Voie, UniteTrace, horloge_.nowMs());
}
