/*
 * Turns a camera's values and kind into the rules for reading its interleaved packets, computed
 * once when the session's context is built. For the standard kind neither H.264 nor JPEG is chosen
 * here: EchangeStandard::setup sets one of the two once the SDP is known.
 */
#include "libs/camera/rtsp/contexte_rtp.h"

namespace {

constexpr int32_t TypeMp4Thermovision = 9;
constexpr int32_t TypeMjpegBrickcom = 5;
constexpr int32_t TypeMjpegNg = 8;
constexpr int32_t TypeH264Dynlan = 3;
// Bytes between the RTP header and the payload: the JPEG header of "RTSP_BRICKCOM" MJPEG and
// "RTSP_DYNLAN", the vendor header of "RTSP_ENEO" MPEG-4.
constexpr int32_t SupplementJpeg = 8;
constexpr int32_t SupplementEneo = 36;

} // namespace

// Regles is computed from the member Valeurs, not from the parameter, which has been moved from by
// then; this needs Valeurs to stay declared before Regles.
ContexteRtp::ContexteRtp(ValeursSession valeurs, const ProfilVariante& profil)
    : Valeurs(std::move(valeurs)), Profil(profil), Regles(ReglesDeSession(Valeurs, profil))
{
}

bool TousCanaux(const ValeursSession& v)
{
    return v.SansIdentification || (v.Modele.Famille == FamilleRtspMjpeg && v.Modele.TypeMjpeg == TypeMjpegNg);
}

ReglesEntrelacees ReglesDeSession(const ValeursSession& v, const ProfilVariante& profil)
{
    const ChoixModele& m = v.Modele;
    ReglesEntrelacees r;
    r.h264Dahua = profil.Variante == VarianteRtsp::Dahua;
    r.thermovisionTcp = m.TypeMp4 == TypeMp4Thermovision;
    r.eneoMpeg4 = profil.Variante == VarianteRtsp::Eneo && m.Famille == FamilleRtspMpeg4;
    r.ivs = profil.Variante == VarianteRtsp::Ivs;
    r.tousCanaux = TousCanaux(v);
    r.rtsp2400 = v.Rtsp2400;
    r.rtsp2402 = v.Rtsp2402;
    // The ENEO case is tested first, so its 36 bytes win over the 8 of the other two; the
    // remaining kinds keep 0.
    if (r.eneoMpeg4)
        r.supplementEntete = SupplementEneo;
    else if ((m.Famille == FamilleRtspMjpeg && m.TypeMjpeg == TypeMjpegBrickcom) || m.TypeH264 == TypeH264Dynlan)
        r.supplementEntete = SupplementJpeg;
    r.delaiPerteReinit = v.DelaiPerteReinit;
    return r;
}
