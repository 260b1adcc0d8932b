// A plain implementation of the RTP readers: RTP payloads go to AjouteImage as they come, those
// of "H264_DAHUA" as an H.264 stream behind start codes (single NAL units, STAP-A and FU-A
// packets). No per-kind skip, realignment or fixed NAL byte list.
#include "zozivezo/acquisition/rtsp/rtp_lecteurs.h"

#include <poll.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/clock.h"
#include "zozivezo/acquisition/ajoute_image.h"
#include "zozivezo/acquisition/attente_thread.h"
#include "zozivezo/acquisition/base64.h"
#include "zozivezo/acquisition/heure_acquisition.h"
#include "zozivezo/acquisition/rapports_defaut.h"
#include "zozivezo/acquisition/requete_camera.h"
#include "zozivezo/acquisition/rtsp/defaut_rtsp.h"
#include "zozivezo/acquisition/rtsp/maintien_rtsp.h"
#include "zozivezo/acquisition/rtsp/reponse_rtsp.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace {

constexpr int TailleDatagramme = 1500;
constexpr int TailleEnteteRtp = 12;
// The '$' sign, the channel byte and a 16-bit length.
constexpr int TailleEnteteEntrelace = 4;
constexpr int DelaiReceptionMs = 100;
constexpr int64_t PauseFinReceptionMs = 1500;
constexpr uint8_t CodeDebut[] = {0, 0, 0, 1};
// The two H.264 packet types that need unpacking: 24 groups several NAL units, 28 carries a
// fragment of one.
constexpr uint8_t NalStapA = 24;
constexpr uint8_t NalFuA = 28;

int taille(const TH_RecupVideo& o, const TamponOctets& t)
{
    return std::min(o.CapaciteReception.load(), t.Taille());
}

// LongueurLecture is the fill mark: payloads gather behind it until livreLecture hands them over
// and resets it.
void ajouteLecture(TH_RecupVideo& o, const uint8_t* octets, int n)
{
    o.TamponLecture.Ajoute(o.LongueurLecture, octets, n, taille(o, o.TamponLecture));
}

void ajouteNal(TH_RecupVideo& o, const uint8_t* nal, int n)
{
    ajouteLecture(o, CodeDebut, sizeof CodeDebut);
    ajouteLecture(o, nal, n);
}

// One H.264 RTP payload into TamponLecture, as an Annex-B stream.
void depaquetiseH264(TH_RecupVideo& o, const uint8_t* p, int n)
{
    // The second byte is read below for a fragment, so a shorter payload is dropped here.
    if (n < 2)
        return;
    // The type is in the low five bits: 0x65 gives 5.
    const uint8_t type = p[0] & 0x1F;
    if (type == NalStapA) {
        // Each unit follows its own 16-bit size, after the one-byte group header. With the 6 bytes
        // 18 00 03 and three of data, the size at 1 is 3, the unit is copied from 3, and i becomes
        // 6, which ends the loop.
        for (int i = 1; i + 2 <= n;) {
            const int taille = p[i] << 8 | p[i + 1];
            // A unit announced longer than the packet stops the walk; those before it are kept.
            if (i + 2 + taille > n)
                break;
            ajouteNal(o, p + i + 2, taille);
            i += 2 + taille;
        }
    } else if (type == NalFuA) {
        // Only the first fragment has this bit, so the start code is written once per NAL unit.
        if (p[1] & 0x80) {
            // The NAL header is not sent as such in fragments: its top three bits come from the
            // first byte and its type from the second. 0x7C and 0x85 give 0x60 | 0x05, that is
            // 0x65.
            const uint8_t entete = uint8_t((p[0] & 0xE0) | (p[1] & 0x1F));
            ajouteNal(o, &entete, 1);
        }
        // Later fragments are added without a start code, so they continue the unit already begun.
        ajouteLecture(o, p + 2, n - 2);
    } else if (type >= 1 && type <= 23) {
        ajouteNal(o, p, n);
    }
}

// The payload of one RTP packet (fixed header, contributing sources and extension skipped).
void traitePaquet(TH_RecupVideo& o, const ContexteRtp* contexte, const uint8_t* rtp, int n)
{
    if (n < TailleEnteteRtp)
        return;
    // Each contributing source takes 4 bytes: a first byte of 0x82 gives 12 + 8 = 20.
    int debut = TailleEnteteRtp + 4 * (rtp[0] & 0x0F);
    // The extension length counts 32-bit words after its own 4 bytes: a length of 3 skips 16
    // bytes. The size test comes first because those length bytes are read from the packet.
    if ((rtp[0] & 0x10) && debut + 4 <= n)
        debut += 4 + 4 * (rtp[debut + 2] << 8 | rtp[debut + 3]);
    // Also catches an extension that claims to reach past the end of the packet.
    if (debut >= n)
        return;
    // Without a context the kind is unknown, so the payload is kept as it came.
    if (contexte && contexte->Profil.Variante == VarianteRtsp::Dahua)
        depaquetiseH264(o, rtp + debut, n - debut);
    else
        ajouteLecture(o, rtp + debut, n - debut);
}

// Resets the fill mark after the hand-off, so the next payloads start from an empty buffer; an
// empty one is not delivered.
void livreLecture(TH_RecupVideo& o)
{
    if (o.LongueurLecture > 0)
        AjouteImage(&o, o.TamponLecture.Donnees(), o.LongueurLecture);
    o.LongueurLecture = 0;
}

// Consumes the interleaved packets (and stray RTSP replies) at the start of `octets`; the count
// of bytes consumed. With a context, only the channel of its reference packet is taken.
int consommeEntrelace(TH_RecupVideo& o, ContexteRtp* contexte, const uint8_t* octets, int n)
{
    int p = 0;
    while (p < n) {
        const std::string_view reste(reinterpret_cast<const char*>(octets + p), std::size_t(n - p));
        if (reste.starts_with("RTSP")) {
            // A length of 0 means the reply is not complete: it stays in the buffer until more
            // bytes arrive.
            const std::size_t reponse = LongueurReponse(reste);
            if (reponse == 0)
                break;
            p += int(reponse);
            continue;
        }
        if (octets[p] != '$') {
            // Out of step with the packets: skips to the next '$', or drops the whole rest when
            // there is none.
            const std::size_t dollar = reste.find('$');
            p = dollar == std::string_view::npos ? n : p + int(dollar);
            continue;
        }
        if (n - p < TailleEnteteEntrelace)
            break;
        const int longueur = octets[p + 2] << 8 | octets[p + 3];
        // With a length of 1000 and 600 bytes held, 1004 are needed: the loop stops and the packet
        // is left for the next read.
        if (n - p < TailleEnteteEntrelace + longueur)
            break;
        // The first packet met sets the reference for the whole session, since nothing here clears
        // the flag.
        if (contexte && !contexte->EnTeteReferencePris) {
            contexte->EnTeteReference = {octets[p], octets[p + 1]};
            contexte->EnTeteReferencePris = true;
        }
        if (!contexte || octets[p + 1] == contexte->EnTeteReference[1])
            traitePaquet(o, contexte, octets + p + TailleEnteteEntrelace, longueur);
        // Packets of other channels are consumed too, without being processed; otherwise the loop
        // would stay on them.
        p += TailleEnteteEntrelace + longueur;
    }
    return p;
}

// Stores "00 00 00 01" and the decoded set; false when the set is empty or too long.
bool stockeSet(const std::string& base64, std::array<uint8_t, 256>& bloc, std::atomic<int32_t>& longueur)
{
    // Decode64 writes its result over the text it reads, so it works on a copy.
    std::string texte = base64;
    const int n = Decode64(texte.data());
    // The block holds 256 bytes, 4 of them for the start code, so a set of 252 bytes is the
    // longest accepted. A refusal comes before any write and leaves the previous set whole.
    if (n <= 0 || n + int(sizeof CodeDebut) > int(bloc.size()))
        return false;
    std::memcpy(bloc.data(), CodeDebut, sizeof CodeDebut);
    std::memcpy(bloc.data() + sizeof CodeDebut, texte.data(), std::size_t(n));
    longueur = n + int(sizeof CodeDebut);
    return true;
}

bool donneesEnAttente(const zr8::UdpSocket& socket)
{
    pollfd p{socket.handle(), POLLIN, 0};
    return socket.valid() && ::poll(&p, 1, 0) > 0;
}

} // namespace

void LectureEntrelacee(TH_RecupVideo& objet, ContexteRtp& contexte)
{
    uint8_t* octets = objet.TamponReception.Donnees();
    const int n = std::min(objet.LongueurReception.load(), objet.TamponReception.Taille());
    const int consommes = consommeEntrelace(objet, &contexte, octets, n);
    livreLecture(objet);
    // Source and destination can overlap, hence memmove. With 2000 bytes held and 1800 consumed,
    // the last 200 move to the front and the next read goes behind them.
    std::memmove(octets, octets + consommes, std::size_t(n - consommes));
    objet.LongueurReception = n - consommes;
}

int RealigneApresPlay(TH_RecupVideo&, ContexteRtp& contexte, int n)
{
    // The held bytes are not moved: the session adds all n of them, and the cleared flag marks the
    // first read as done.
    contexte.PremiereLectureApresPlay = false;
    return n;
}

bool PaquetsApresPlay(TH_RecupVideo& objet, const uint8_t* octets, int longueur)
{
    const std::string_view texte(reinterpret_cast<const char*>(octets), std::size_t(longueur));
    const std::size_t reponse = LongueurReponse(texte);
    if (reponse == 0)
        return false;
    const int debut = int(reponse);
    // A packet of 12 bytes is an RTP header alone, so streaming has not begun. With fewer than 4
    // bytes behind the reply there is no length to check and the test is passed over.
    if (longueur - debut >= TailleEnteteEntrelace && (octets[debut + 2] << 8 | octets[debut + 3]) == TailleEnteteRtp)
        return false;
    // The null context takes the packets of every channel and leaves the reference channel unset;
    // LectureEntrelacee chooses it later.
    consommeEntrelace(objet, nullptr, octets + debut, longueur - debut);
    livreLecture(objet);
    objet.LongueurReception = 0;
    return true;
}

void ParametresSdpRecus(TH_RecupVideo& objet, const std::optional<std::string>& sps,
                        const std::optional<std::string>& pps)
{
    // A set that stockeSet refuses leaves the cached one in place, just as an absent set does.
    if (sps)
        stockeSet(*sps, objet.BlocSps, objet.LongueurSps);
    if (pps)
        stockeSet(*pps, objet.BlocPps, objet.LongueurPps);
}

void BoucleReceptionUdp(TH_RecupVideo& objet, zr8::UdpSocket& socket, ContexteRtp& contexte)
{
    objet.EnDefaut = 0;
    objet.LongueurLecture = 0;
    // Both clocks start now, so neither the silence limit nor the keep-alive counts time spent
    // before the loop.
    objet.HeureDerniereDonnee = HeureSecondes();
    int32_t maintien = HeureSecondes();
    const std::string reinit = TexteCamera(objet, objet.CommandeReinit);
    uint8_t* tampon = objet.TamponReception.Donnees();
    const int capacite = std::min(TailleDatagramme, taille(objet, objet.TamponReception));
    while (!objet.Terminated()) {
        // Read once per turn: when the program stops, the receive is skipped and the same turn
        // leaves through the test below.
        const bool fin = FinApplicationDemandee();
        if (!fin) {
            // Waits 100 ms at most, which bounds the delay before the stop, keep-alive and silence
            // tests run again.
            const long n = socket.receive(tampon, std::size_t(capacite), DelaiReceptionMs);
            // A datagram of 12 bytes or fewer has no payload and is not reported as received data.
            if (n > TailleEnteteRtp) {
                DonneesRecues(objet);
                traitePaquet(objet, &contexte, tampon, int(n));
                livreLecture(objet);
            }
        }
        if (MaintienDu(contexte.Profil.Variante, reinit, HeureSecondes() - maintien) == MaintienRtsp::GetParameter) {
            // The clock restarts before the sending, and even when no sender is set, so the
            // request is not due again on the next turn.
            maintien = HeureSecondes();
            if (contexte.EnvoieMaintien)
                contexte.EnvoieMaintien();
        }
        EnvoieEtat(&objet, false);
        if (fin || CameraInutile(&objet)) {
            VideTamponEntree(objet);
            if (contexte.FermeConnexion)
                contexte.FermeConnexion();
            zr8::clock().sleepMs(PauseFinReceptionMs);
            return;
        }
        if (HeureSecondes() - objet.HeureDerniereDonnee > SilenceMaxRtspS) {
            // The closing function is passed along for DefautRtsp to use, unlike the ordinary end
            // above, which closes the connection itself.
            DefautRtsp(objet, DefautSilenceFlux, contexte.FermeConnexion);
            return;
        }
    }
}

void ReceptionRTP(TH_RecupVideo& objet)
{
    // The silence clock moves on every call, even when nothing waits. receptionThermovision
    // therefore calls this only once enAttente has seen something; a call without that test would
    // hide a silent camera.
    objet.HeureDerniereDonnee = HeureSecondes();
    if (!donneesEnAttente(objet.SocketRtp))
        return;
    uint8_t* tampon = objet.TamponReception.Donnees();
    const long n = objet.SocketRtp.receive(tampon, std::size_t(std::min(TailleDatagramme, taille(objet, objet.TamponReception))), 0);
    // Any datagram clears the fault, even one without a payload, unless AucuneImage is set.
    if (n > 0 && !objet.AucuneImage)
        objet.EnDefaut = 0;
    if (n > TailleEnteteRtp) {
        traitePaquet(objet, nullptr, tampon, int(n));
        livreLecture(objet);
    }
    // The reception buffer served only as a work area, so it is left marked empty.
    objet.LongueurReception = 0;
}

void EnvoiRapportRTCP(TH_RecupVideo& objet)
{
    // Receiver report without report blocks, then a source description with a CNAME.
    static constexpr char Cname[] = "zozivezo@poste-de-reglage-1\r\nMORVANE ZR8 1.0";
    static constexpr uint8_t Ssrc[] = {0x14, 0x0A, 0x02, 0xD2};
    // Version 2 with no report block, type 201, and a length of 1, which counts 32-bit words less
    // one: 8 bytes with the identifier that follows.
    std::string rapport = {char(0x80), char(201), 0, 1};
    rapport.append(reinterpret_cast<const char*>(Ssrc), sizeof Ssrc);
    rapport += {char(0x81), char(202), 0, 14};
    rapport.append(reinterpret_cast<const char*>(Ssrc), sizeof Ssrc);
    rapport += {1, 27};
    rapport.append(Cname, sizeof Cname - 1);
    rapport += {8, 4, 2, 'P', 'S', '1', 0, 0, 0, 0, 0};
    const int32_t port = objet.PortRtpBase + objet.NumeroCamera + 1;
    // Copied once, so the value tested is the value used for the sending.
    const int32_t portCamera = objet.PortRtcpCamera;
    // No usable port is known for the camera: the report is dropped, and the cast to 16 bits below
    // cannot cut the number.
    if (portCamera <= 0 || portCamera > 65535)
        return;
    // From the local RTCP port: its socket when the session holds it, else one of our own.
    zr8::UdpSocket propre;
    zr8::UdpSocket* socket = &objet.SocketRtcp;
    if (objet.SocketRtcp.localPort() != port) {
        // If the port cannot be taken, no report leaves this time; a later call tries again.
        if (!propre.open() || !propre.bind("0.0.0.0", uint16_t(port)))
            return;
        socket = &propre;
    }
    // The socket opened here lives until the end of the function, so the pointer is still valid
    // for this call.
    socket->sendTo(TexteCamera(objet, objet.AdresseCamera), uint16_t(portCamera), rapport.data(), rapport.size());
}
