/*
 * Translates the acquisition object's settings and buffers into what the RTP readers take. A
 * reader gets its rules from ReglesDeCamera, appends to the output from SortieDeCamera and ends
 * with LivreSortie; between two reads, LongueurLecture carries the length of an unfinished output.
 */
#include "zozivezo/acquisition/rtp/camera_rtp.h"

#include <algorithm>

#include "zozivezo/acquisition/ajoute_image.h"
#include "libs/camera/rtsp/variante_rtsp.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace {

constexpr int32_t TypeMp4Thermovision = 9;
constexpr int32_t TypeMjpegBrickcom = 5;
constexpr int32_t TypeMjpegNg = 8;
constexpr int32_t TypeH264Dynlan = 3;
constexpr int32_t TypeH264Dahua = 6;
// Bytes between the RTP header and the payload: the JPEG header of "RTSP_BRICKCOM" MJPEG and
// "RTSP_DYNLAN", the vendor header of "RTSP_ENEO" MPEG-4.
constexpr int32_t SupplementJpeg = 8;
constexpr int32_t SupplementEneo = 36;

} // namespace

bool TousCanauxCamera(const TH_RecupVideo& o)
{
    return o.SansIdentification || (o.FamilleFlux == FamilleMjpeg && o.TypeMjpeg == TypeMjpegNg);
}

bool H264DahuaCamera(const TH_RecupVideo& o)
{
    return o.FamilleFlux == FamilleH264 && o.TypeH264 == TypeH264Dahua;
}

ReglesEntrelacees ReglesDeCamera(const TH_RecupVideo& o, const ProfilVariante& profil)
{
    ReglesEntrelacees r;
    r.h264Dahua = profil.Variante == VarianteRtsp::Dahua;
    r.thermovisionTcp = o.TypeMp4 == TypeMp4Thermovision;
    r.eneoMpeg4 = profil.Variante == VarianteRtsp::Eneo && o.FamilleFlux == FamilleMpeg4;
    r.ivs = profil.Variante == VarianteRtsp::Ivs;
    r.tousCanaux = TousCanauxCamera(o);
    r.rtsp2400 = o.Rtsp2400 != 0;
    // Eneo MPEG-4 is tested first, so its 36 bytes win over the 8 of the other kinds.
    if (r.eneoMpeg4)
        r.supplementEntete = SupplementEneo;
    else if ((o.FamilleFlux == FamilleMjpeg && o.TypeMjpeg == TypeMjpegBrickcom) || o.TypeH264 == TypeH264Dynlan)
        r.supplementEntete = SupplementJpeg;
    r.delaiPerteReinit = o.DelaiPerteReinit;
    return r;
}

BlocsH264 BlocsDeCamera(TH_RecupVideo& o)
{
    return {{o.BlocSps, o.LongueurSps}, {o.BlocPps, o.LongueurPps}};
}

SortieLecture SortieDeCamera(TH_RecupVideo& o)
{
    // The smaller limit wins: a capacity of 1000 with a buffer of 4000 gives 1000.
    const int32_t capacite = std::min(o.CapaciteReception.load(), o.TamponLecture.Taille());
    return SortieLecture(o.TamponLecture.Donnees(), capacite, o.LongueurLecture);
}

void LivreSortie(TH_RecupVideo& o, SortieLecture& sortie)
{
    // An empty output is not handed off, but the length is reset either way, so the next
    // SortieDeCamera starts from zero.
    if (sortie.Longueur() > 0)
        AjouteImage(&o, sortie.Donnees(), sortie.Longueur());
    sortie.Vide();
    o.LongueurLecture = 0;
}

int32_t TailleReception(const TH_RecupVideo& o)
{
    // Gives 0 without a buffer or with a negative capacity, so callers can use the result as a
    // bound directly.
    return o.TamponReception.Existe() ? std::clamp(o.CapaciteReception.load(), 0, o.TamponReception.Taille()) : 0;
}

EtatH264& EtatH264DuFil()
{
    // One instance per thread, built at the first call; the reference must not be passed to
    // another thread.
    thread_local EtatH264 etat;
    return etat;
}
