/*
 * Turns the model's family and kind numbers into the profile a session follows. ProfilRtsp settles
 * the path and the kind first, because the start, the transport and the handling of the PLAY reply
 * are derived from those fields. ProfilStandard looks at no model: it sets three fields and leaves
 * the rest at the defaults of ProfilVariante, hence interleaved transport and state 2 after the
 * first request.
 */
#include "libs/camera/rtsp/variante_rtsp.h"

namespace {

// Model kind numbers of the keywords.
constexpr int32_t Mp4Planet = 2, Mp4Ttlink = 3, Mp4Brickcom = 4, Mp4Digitus = 5, Mp4Vivotek = 6, Mp4Eneo = 7,
                  Mp4EneoV2 = 8, Mp4Thermovision = 9, Mp4Ivs = 10, Mp4Ng = 11, Mp4Samsung = 14;
constexpr int32_t MjpegNg = 8;
constexpr int32_t H264Brickcom = 2, H264Ng = 5, H264Dahua = 6;

VarianteRtsp varianteMpeg4(const ChoixModele& m)
{
    // Tested before the other kinds, on either number: TypeMp4 9 with TypeH264 2 gives Brickcom,
    // not Thermovision.
    if (m.TypeMp4 == Mp4Brickcom || m.TypeH264 == H264Brickcom)
        return VarianteRtsp::Brickcom;
    if (m.TypeMp4 == Mp4Thermovision)
        return VarianteRtsp::Thermovision;
    if (m.Famille == FamilleRtspMjpeg && m.TypeMjpeg == MjpegNg)
        return VarianteRtsp::NgMjpeg;
    switch (m.TypeMp4) {
    case Mp4Planet: return VarianteRtsp::Planet;
    case Mp4Ttlink: return VarianteRtsp::Ttlink;
    case Mp4Digitus: return VarianteRtsp::Digitus;
    case Mp4Vivotek: return VarianteRtsp::Vivotek;
    case Mp4Eneo: return VarianteRtsp::Eneo;
    case Mp4EneoV2: return VarianteRtsp::EneoV2;
    case Mp4Ivs: return VarianteRtsp::Ivs;
    case Mp4Ng: return VarianteRtsp::NgMp4;
    case Mp4Samsung: return VarianteRtsp::Samsung;
    default: return VarianteRtsp::AutreMpeg4;
    }
}

VarianteRtsp varianteH264(const ChoixModele& m)
{
    switch (m.TypeH264) {
    case H264Brickcom: return VarianteRtsp::Brickcom;
    case H264Ng: return VarianteRtsp::NgH264;
    case H264Dahua: return VarianteRtsp::Dahua;
    default: return VarianteRtsp::AutreH264;
    }
}

ApresPlay apresPlay(const ProfilVariante& p, const ChoixModele& m)
{
    switch (p.Variante) {
    case VarianteRtsp::Brickcom: return p.CheminH264 ? ApresPlay::Flux : ApresPlay::Images;
    case VarianteRtsp::Planet:
    case VarianteRtsp::Vivotek:
    case VarianteRtsp::Eneo:
    case VarianteRtsp::NgMp4:
    case VarianteRtsp::AutreMpeg4: return ApresPlay::Images;
    case VarianteRtsp::EneoV2: return m.Famille == FamilleRtspH264 ? ApresPlay::Flux : ApresPlay::Images;
    case VarianteRtsp::NgH264:
        // TypeMp4 had no part in choosing NgH264, yet it decides here what becomes of the PLAY
        // read: 10 gives Flux, 3 gives Images.
        switch (m.TypeMp4) {
        case 2: case 4: case 6: case 7: case 10: case 11: return ApresPlay::Flux;
        default: return ApresPlay::Images;
        }
    case VarianteRtsp::Dahua: return ApresPlay::Resync;
    default: return ApresPlay::Flux;
    }
}

Demarrage demarrage(const ProfilVariante& p)
{
    if (p.Variante == VarianteRtsp::Brickcom || p.Variante == VarianteRtsp::Thermovision)
        return Demarrage::Options;
    return p.CheminH264 ? Demarrage::DescribeH264 : Demarrage::DescribeMpeg4;
}

TransportRtp transport(const ProfilVariante& p, const ChoixModele& m)
{
    if (p.Variante == VarianteRtsp::Thermovision)
        return TransportRtp::UdpEvenement;
    if (p.Variante == VarianteRtsp::Ttlink || (p.Variante == VarianteRtsp::Dahua && m.RtspSurUdp))
        return TransportRtp::UdpBoucle;
    return TransportRtp::Entrelace;
}

} // namespace

ProfilVariante ProfilRtsp(const ChoixModele& m)
{
    ProfilVariante p;
    // TypeMp4 8 leaves the H.264 path even in the H.264 family, since only varianteMpeg4 can
    // return EneoV2. apresPlay then looks at the family again to give that combination Flux.
    p.CheminH264 = m.Famille == FamilleRtspH264 && m.TypeMp4 != Mp4EneoV2;
    p.Variante = p.CheminH264 ? varianteH264(m) : varianteMpeg4(m);
    p.Mjpeg = m.Famille == FamilleRtspMjpeg;
    p.Depart = demarrage(p);
    // The conditional operator binds last, so either test alone selects 1: Samsung gets 1 although
    // it starts with DESCRIBE.
    p.EtatApresPremiere = p.Depart == Demarrage::Options || p.Variante == VarianteRtsp::Samsung ? 1 : 2;
    p.Transport = transport(p, m);
    p.ApresLecturePlay = apresPlay(p, m);
    const bool eneoMpeg4 = p.Variante == VarianteRtsp::Eneo && m.Famille == FamilleRtspMpeg4;
    p.LimiteLecturesVides = eneoMpeg4 || p.Variante == VarianteRtsp::Ivs;
    // A kind with a limit must also count, or the limit would have nothing to compare; AutreH264
    // counts without being limited.
    p.CompteLecturesVides = p.LimiteLecturesVides || p.Variante == VarianteRtsp::AutreH264;
    return p;
}

ProfilVariante ProfilStandard()
{
    ProfilVariante p;
    p.Variante = VarianteRtsp::Standard;
    p.Depart = Demarrage::Standard;
    p.ApresLecturePlay = ApresPlay::Resync;
    return p;
}
