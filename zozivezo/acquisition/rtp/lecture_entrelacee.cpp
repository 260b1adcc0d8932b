// The interleaved reader of the RTSP session, the packets that come with the PLAY reply and
// the realignment of the first reads after PLAY, on the acquisition object's buffers.
#include <algorithm>
#include <cstring>

#include "zozivezo/acquisition/ajoute_image.h"
#include "zozivezo/acquisition/rtp/camera_rtp.h"
#include "zozivezo/acquisition/rtsp/rtp_lecteurs.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace {

// "RTSP_IVS" ends its session on an empty or oversized packet through its empty-read count.
constexpr int32_t LecturesVidesFinIvs = 4;

EtatEntrelace EtatDe(const ContexteRtp& contexte)
{
    EtatEntrelace etat;
    etat.referencePrise = contexte.EnTeteReferencePris;
    std::copy(contexte.EnTeteReference.begin(), contexte.EnTeteReference.end(), etat.reference);
    return etat;
}

void RangeEtat(const EtatEntrelace& etat, ContexteRtp& contexte)
{
    contexte.EnTeteReferencePris = etat.referencePrise;
    std::copy(std::begin(etat.reference), std::end(etat.reference), contexte.EnTeteReference.begin());
}

} // namespace

void LectureEntrelacee(TH_RecupVideo& objet, ContexteRtp& contexte)
{
    uint8_t* d = objet.TamponReception.Donnees();
    const int32_t n = std::clamp(objet.LongueurReception.load(), 0, TailleReception(objet));
    if (!contexte.EnTeteReferencePris)
        EtatH264DuFil() = {}; // a new stream
    const ReglesEntrelacees regles = ReglesDeCamera(objet, contexte.Profil);
    EtatEntrelace etat = EtatDe(contexte);
    SortieLecture sortie = SortieDeCamera(objet);
    LecteurEntrelace lecteur{regles, etat, EtatH264DuFil(), BlocsDeCamera(objet), sortie,
                             [&objet] { return CameraInutile(&objet); }};
    const IssueEntrelacee issue = ConsommeEntrelace(lecteur, d, n);
    RangeEtat(etat, contexte);
    LivreSortie(objet, sortie);
    objet.LongueurReception = issue.reste;
    if (issue.finIvs)
        objet.LecturesVides = LecturesVidesFinIvs;
}

int RealigneApresPlay(TH_RecupVideo& objet, ContexteRtp& contexte, int n)
{
    int32_t tenus = std::clamp(objet.LongueurReception.load(), 0, TailleReception(objet));
    const int32_t lus = std::clamp(n, 0, TailleReception(objet) - tenus);
    bool premiere = contexte.PremiereLectureApresPlay;
    const int32_t aAjouter = RealigneEntrelace(objet.TamponReception.Donnees(), tenus, lus, objet.Rtsp2402 != 0,
                                               objet.Rtsp2400 != 0, premiere);
    contexte.PremiereLectureApresPlay = premiere;
    objet.LongueurReception = tenus;
    return aAjouter;
}

bool PaquetsApresPlay(TH_RecupVideo& objet, const uint8_t* octets, int longueur)
{
    ReglesEntrelacees regles;
    regles.tousCanaux = TousCanauxCamera(objet);
    EtatEntrelace etat; // the first packet behind the reply decides for the packets of this read
    int32_t suite = 0;
    const bool demarre = ConsommeApresPlay(
        octets, std::max(longueur, 0), regles, etat, [&objet] { return CameraInutile(&objet); },
        [&objet](const uint8_t* charge, int32_t n) { AjouteImage(&objet, charge, n); }, suite);
    if (!demarre)
        return false;
    // An incomplete packet stays for the interleaved reader.
    const int32_t reste = std::min(longueur - suite, TailleReception(objet));
    if (reste > 0)
        std::memmove(objet.TamponReception.Donnees(), octets + suite, static_cast<std::size_t>(reste));
    objet.LongueurReception = std::max(reste, 0);
    return true;
}
