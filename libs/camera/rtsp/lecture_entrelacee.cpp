// The interleaved reader of the RTSP session, the packets that come with the PLAY reply and
// the realignment of the first reads after PLAY, on the host's buffers.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "libs/camera/rtsp/rtp_lecteurs.h"

namespace {

// "RTSP_IVS" ends its session on an empty or oversized packet through its empty-read count.
constexpr int32_t LecturesVidesFinIvs = 4;

int32_t TenusReception(const TamponRtsp& reception)
{
    return std::clamp(reception.longueur.load(), 0, reception.taille);
}

// Leaves octets[debut, longueur) at the start of the reception buffer.
void GardeReception(const TamponRtsp& reception, const uint8_t* octets, int longueur, int debut)
{
    const int32_t reste = std::min(longueur - debut, reception.taille);
    if (reste > 0)
        std::memmove(reception.octets, octets + debut, static_cast<std::size_t>(reste));
    reception.longueur = std::max(reste, 0);
}

} // namespace

SortieLecture SortieDe(const TamponRtsp& lecture)
{
    return SortieLecture(lecture.octets, lecture.taille, lecture.longueur);
}

void LivreSortie(HoteRtsp& hote, SortieLecture& sortie)
{
    if (sortie.Longueur() > 0)
        hote.Livre(sortie.Donnees(), sortie.Longueur());
    sortie.Vide();
    hote.Lecture().longueur = 0;
}

void LectureEntrelacee(HoteRtsp& hote, ContexteRtp& contexte)
{
    const TamponRtsp reception = hote.Reception();
    SortieLecture sortie = SortieDe(hote.Lecture());
    LecteurEntrelace lecteur{contexte.Regles, contexte.Entrelace, contexte.H264, hote.Blocs(), sortie,
                             [&hote] { return hote.Inutile(); }, contexte.Jpeg.get()};
    const IssueEntrelacee issue = ConsommeEntrelace(lecteur, reception.octets, TenusReception(reception));
    LivreSortie(hote, sortie);
    reception.longueur = issue.reste;
    if (issue.finIvs)
        hote.Compteurs().LecturesVides = LecturesVidesFinIvs;
}

int RealigneApresPlay(HoteRtsp& hote, ContexteRtp& contexte, int n)
{
    const TamponRtsp reception = hote.Reception();
    int32_t tenus = TenusReception(reception);
    const int32_t lus = std::clamp(n, 0, reception.taille - tenus);
    bool premiere = contexte.PremiereLectureApresPlay;
    const int32_t aAjouter = RealigneEntrelace(reception.octets, tenus, lus, contexte.Regles.rtsp2402,
                                               contexte.Regles.rtsp2400, premiere);
    contexte.PremiereLectureApresPlay = premiere;
    reception.longueur = tenus;
    return aAjouter;
}

bool PaquetsApresPlay(HoteRtsp& hote, const ContexteRtp& contexte, const uint8_t* octets, int longueur)
{
    ReglesEntrelacees regles;
    regles.tousCanaux = contexte.Regles.tousCanaux;
    EtatEntrelace etat; // the first packet behind the reply decides for the packets of this read
    int32_t suite = 0;
    const bool demarre = ConsommeApresPlay(
        octets, std::max(longueur, 0), regles, etat, [&hote] { return hote.Inutile(); },
        [&hote](const uint8_t* charge, int32_t n) { hote.Livre(charge, n); }, suite);
    if (!demarre)
        return false;
    // An incomplete packet stays for the interleaved reader.
    GardeReception(hote.Reception(), octets, longueur, suite);
    return true;
}

void RepriseApresPlay(HoteRtsp& hote, const uint8_t* octets, int longueur)
{
    constexpr std::string_view Debut("\r\n\r\n$\0", 6);
    const std::string_view lu(reinterpret_cast<const char*>(octets), std::size_t(longueur));
    const std::size_t p = lu.find(Debut);
    GardeReception(hote.Reception(), octets, longueur, p == std::string_view::npos ? longueur : int(p + 4));
}
