#include "libs/camera/rtsp/consommation_entrelacee.h"

#include <cstring>
#include <string_view>

#include "libs/camera/protocoles/rtp/cadre_entrelace.h"

namespace {

// Room a packet must leave in the output besides its payload (parameter sets, start codes).
constexpr int32_t MargeSortie = 623;
// "RTSP_THERMOVISION" on the RTSP connection hands off a read after its first bytes.
constexpr int32_t SautThermovision = 12;
// "RTSP_ENEO": a read that begins with a channel-2 packet skips that many bytes first.
constexpr int32_t SautEneoCanal2 = 84;
constexpr uint8_t CanalEneoSaute = 2;
// "RTSP_IVS": a payload longer than this ends the session.
constexpr int32_t ChargeMaxIvs = 5000;

std::string_view Texte(const uint8_t* d, int32_t n)
{
    return {reinterpret_cast<const char*>(d), static_cast<std::size_t>(n > 0 ? n : 0)};
}

bool CommenceParReponse(const uint8_t* d, int32_t n)
{
    return Texte(d, n).starts_with("RTSP");
}

// Where the packets resume after a keep-alive reply at the start of the buffer, or -1 when
// everything held is dropped.
int32_t ApresReponse(const ReglesEntrelacees& regles, const uint8_t* d, int32_t n)
{
    if (regles.h264Dahua || regles.jpeg) {
        const int32_t ligneVide = ChercheLigneVide(d, n);
        if (ligneVide < 0)
            return -1;
        const int64_t pos = int64_t(ligneVide) + 4 + regles.delaiPerteReinit;
        return pos >= 0 && pos < n ? static_cast<int32_t>(pos) : -1;
    }
    const std::size_t i = Texte(d, n).rfind(std::string_view("\r\n$\x01", 4));
    return i == std::string_view::npos ? -1 : static_cast<int32_t>(i + 2);
}

int32_t Garde(uint8_t* d, int32_t n, int32_t pos)
{
    const int32_t reste = pos < n ? n - pos : 0;
    if (reste > 0 && pos > 0)
        std::memmove(d, d + pos, static_cast<std::size_t>(reste));
    return reste;
}

// Offsets of a packet's payload from its '$', or false when its header does not fit.
bool Charge(const uint8_t* paquet, const CadreEntrelace& cadre, int32_t supplement, EnteteRtp& entete,
            int32_t& debut, int32_t& fin)
{
    if (!LitEnteteRtp(paquet + TailleEnteteEntrelace, cadre.longueur, entete))
        return false;
    debut = TailleEnteteEntrelace + entete.debutCharge + supplement;
    fin = TailleEnteteEntrelace + entete.finCharge;
    return fin > debut;
}

bool PaquetDuCanal(const ReglesEntrelacees& regles, const EtatEntrelace& etat, uint8_t canal)
{
    return regles.tousCanaux || canal == etat.reference[1];
}

void TraitePaquet(LecteurEntrelace& l, const uint8_t* paquet, const CadreEntrelace& cadre)
{
    if (!PaquetDuCanal(l.regles, l.etat, cadre.canal))
        return;
    EnteteRtp entete;
    int32_t debut = 0;
    int32_t fin = 0;
    if (!Charge(paquet, cadre, l.regles.supplementEntete, entete, debut, fin))
        return; // nothing to take: an empty payload is dropped alone
    const int32_t u = fin - debut;
    if (l.jpeg) {
        l.jpeg->Paquet(paquet + debut, u, entete);
        return;
    }
    if (int64_t(l.sortie.Longueur()) + u + MargeSortie > l.sortie.Capacite())
        return; // the read's output would not fit: the packet is skipped, not split
    if (l.regles.h264Dahua) {
        ContexteH264 contexte{LecteurRtp::Entrelace, l.regles.rtsp2400, l.blocs, l.h264};
        DepaquetiseH264(contexte, paquet + debut, u, entete, l.sortie);
    } else {
        l.sortie.Ajoute(paquet + debut, u);
    }
}

bool FinIvs(const ReglesEntrelacees& regles, const CadreEntrelace& cadre)
{
    const int32_t u = cadre.longueur - TailleEnteteRtpFixe;
    return regles.ivs && (u == 0 || u > ChargeMaxIvs);
}

} // namespace

CanauxConnus EtatEntrelace::Canaux(const ReglesEntrelacees& regles) const
{
    return {!referencePrise || regles.tousCanaux, static_cast<uint8_t>(reference[1] / 2)};
}

void EtatEntrelace::PrendReference(uint8_t canal)
{
    if (referencePrise)
        return;
    reference[0] = MarqueEntrelace;
    reference[1] = canal;
    referencePrise = true;
}

IssueEntrelacee ConsommeEntrelace(LecteurEntrelace& l, uint8_t* d, int32_t n)
{
    int32_t pos = 0;
    if (CommenceParReponse(d, n)) {
        pos = ApresReponse(l.regles, d, n);
        if (pos < 0)
            return {};
    }
    if (l.regles.thermovisionTcp) {
        if (n - pos > SautThermovision)
            l.sortie.Ajoute(d + pos + SautThermovision, n - pos - SautThermovision);
        return {};
    }
    if (l.regles.eneoMpeg4 && n - pos >= 2 && d[pos] == MarqueEntrelace && d[pos + 1] == CanalEneoSaute) {
        if (n - pos < SautEneoCanal2)
            return {Garde(d, n, pos), false};
        pos += SautEneoCanal2;
    }
    while (!l.interrompu()) {
        CadreEntrelace cadre;
        const EtatCadre etatCadre = LitCadre(d, n, pos, cadre);
        if (etatCadre == EtatCadre::Incomplet)
            break;
        if (etatCadre == EtatCadre::Invalide || !l.etat.Canaux(l.regles).Connu(cadre.canal)) {
            // Not a packet of this stream (a reply, a short length, stray bytes): drop up to
            // the next place where one can start.
            pos = ChercheSynchro(d, n, pos + 1, l.etat.Canaux(l.regles));
            continue;
        }
        l.etat.PrendReference(cadre.canal);
        if (FinIvs(l.regles, cadre))
            return {0, true};
        TraitePaquet(l, d + pos, cadre);
        pos += cadre.Taille();
    }
    return {Garde(d, n, pos), false};
}

bool ConsommeApresPlay(const uint8_t* d, int32_t n, const ReglesEntrelacees& regles, EtatEntrelace& etat,
                       const std::function<bool()>& interrompu,
                       const std::function<void(const uint8_t*, int32_t)>& remet, int32_t& suite)
{
    const int32_t ligneVide = ChercheLigneVide(d, n);
    if (ligneVide < 0)
        return false;
    int32_t pos = ligneVide + 4;
    CadreEntrelace cadre;
    EtatCadre etatCadre = LitCadre(d, n, pos, cadre);
    if (n - pos >= TailleEnteteEntrelace && d[pos] == MarqueEntrelace && cadre.longueur == TailleEnteteRtpFixe)
        return false;
    for (; etatCadre == EtatCadre::Complet && !interrompu(); etatCadre = LitCadre(d, n, pos, cadre)) {
        etat.PrendReference(cadre.canal);
        EnteteRtp entete;
        int32_t debut = 0;
        int32_t fin = 0;
        if (PaquetDuCanal(regles, etat, cadre.canal) && Charge(d + pos, cadre, 0, entete, debut, fin))
            remet(d + pos + debut, fin - debut);
        pos += cadre.Taille();
    }
    suite = pos;
    return true;
}

int32_t RealigneEntrelace(uint8_t* d, int32_t& tenus, int32_t lus, bool rtsp2402, bool rtsp2400, bool& premiereLecture)
{
    if (!premiereLecture || lus <= 0 || !(rtsp2402 || rtsp2400))
        return lus;
    const int32_t total = tenus + lus;
    const char motif[2] = {static_cast<char>(MarqueEntrelace), static_cast<char>(rtsp2402 ? 2 : 0)};
    const std::size_t trouve = Texte(d, total).find(std::string_view(motif, 2));
    const int32_t q = trouve == std::string_view::npos ? -1 : static_cast<int32_t>(trouve);
    if (rtsp2402 && q >= 0)
        premiereLecture = false;
    if (q > 0) {
        tenus = 0;
        return Garde(d, total, q);
    }
    if (rtsp2402 && q < 0) {
        // The stream before the first video packet is thrown away.
        tenus = 0;
        return 0;
    }
    return lus;
}
