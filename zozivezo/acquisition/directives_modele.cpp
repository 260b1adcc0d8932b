/*
 * Turns the lines of a model file into settings on the acquisition object. Each line is searched
 * for the directive texts of one table, in table order, and the matching row's function receives
 * the rest of the line. Small helpers read that rest as text, as a path with placeholders, as a
 * number or as a keyword, and leave the field alone when they get no usable value. The reset has
 * to run before the first line is applied, since it would erase what the lines had set.
 */
#include "zozivezo/acquisition/directives_modele.h"

#include <optional>
#include <string>

#include "platform/numbers.h"
#include "zozivezo/acquisition/modele_camera.h"
#include "zozivezo/acquisition/mots_cles_modele.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace {

constexpr std::size_t Texte20 = 20;
constexpr std::size_t Texte40 = 40;
constexpr std::size_t Texte100 = 100;

// What follows a directive up to the line end, and whether the line had a line end.
struct Valeur {
    // A view into the line's own text, so it must not be kept after the line has been applied.
    std::string_view suite;
    bool finie;
};

// The value cut to its width; none on a line without line end.
std::optional<std::string_view> texteDirectivesModele(const Valeur& v, std::size_t largeur)
{
    if (!v.finie)
        return std::nullopt;
    // Nothing is trimmed: "#H264: RTSP_ENEO_V2" gives a value that starts with a space, which
    // fails the exact comparisons further down. A value shorter than the width is taken whole.
    return v.suite.substr(0, largeur);
}

// The empty optional keeps "no line end" apart from the number 0, so prendNombre can write a real
// 0 and otherwise leave the field as it was.
std::optional<int32_t> nombre(const Valeur& v, std::size_t largeur)
{
    if (auto t = texteDirectivesModele(v, largeur))
        return zr8::atol32(*t);
    return std::nullopt;
}

// A number read from the text that follows, line end or not.
int32_t nombreDirect(const Valeur& v) { return zr8::atol32(v.suite); }

template <std::size_t N>
void prendTexte(TexteFixe<N>& champ, const Valeur& v, std::size_t largeur = Texte100)
{
    // An empty value on a complete line still overwrites the field; only a line without line end
    // leaves it unchanged.
    if (auto t = texteDirectivesModele(v, largeur))
        champ = *t;
}

// Path fields expanded with the placeholders (the H.264 frame-rate rule when asked).
template <std::size_t N>
void prendChemin(TH_RecupVideo& o, TexteFixe<N>& champ, const Valeur& v, bool regleH264)
{
    // The cut comes before the expansion, so the 100 characters limit the text as written in the
    // file, not the expanded path. The expanded result is what is stored, so later changes to the
    // object do not alter it.
    if (auto t = texteDirectivesModele(v, Texte100))
        champ = RemplaceVariables(o, *t, regleH264);
}

void prendNombre(std::atomic<int32_t>& champ, const Valeur& v, std::size_t largeur)
{
    if (auto n = nombre(v, largeur))
        champ = *n;
}

// "#H264:" and "#R264:": "RTSP_ENEO_V2" selects the MPEG-4 kind 8 and leaves the H.264 kind.
void prendTypeH264(TH_RecupVideo& o, std::atomic<int32_t>& champ, const Valeur& v, bool mobotixPermis)
{
    auto t = texteDirectivesModele(v, Texte100);
    if (!t)
        return;
    if (*t == "RTSP_ENEO_V2") {
        o.TypeMp4 = 8;
        return;
    }
    // For "#R264:" this keyword is ignored altogether: neither the kind nor FluxMobotix changes.
    if (*t == "H264_MOBOTIX" && !mobotixPermis)
        return;
    // An unknown keyword yields no kind, and the field keeps its previous value.
    if (auto type = TypeH264DeMotCle(*t)) {
        champ = *type;
        if (*t == "H264_MOBOTIX")
            o.FluxMobotix = 1;
    }
}

void prendTypeMjpeg(TH_RecupVideo& o, const Valeur& v)
{
    auto t = texteDirectivesModele(v, Texte100);
    if (!t)
        return;
    // This keyword selects an MPEG-4 kind although it is written under "#MJPEG:", and TypeMjpeg
    // keeps its value.
    if (*t == "RTSP_DIGITUS") {
        o.TypeMp4 = 5;
        return;
    }
    if (auto type = TypeMjpegDeMotCle(*t)) {
        o.TypeMjpeg = *type;
        if (*t == "CGI_PHOTO")
            o.PhotoCgi = 1;
    }
}

struct Directive {
    std::string_view texte;
    bool arret; // the rest of the line is not examined
    // A plain function pointer, so the rows' lambdas cannot capture anything and must work from
    // the object and the value alone.
    void (*applique)(TH_RecupVideo&, const Valeur&);
};

using O = TH_RecupVideo;
using V = Valeur;

// The order of the rows matters when one line holds several directives. "#MEGAPIXEL:2 #PTZ:x"
// applies the size and stops, so the PTZ part is not looked at, whereas a row with false lets the
// rows below it search the same line. A text without a final colon passes on everything behind it,
// including a colon if the line has one there.
const Directive directives[] = {
    {"#MJPEG_HTTP", false, [](O& o, const V&) { o.MjpegHttp = 1; }},
    {"#CHANNEL_PTZ:", false, [](O& o, const V& v) {
         const int32_t n = nombreDirect(v);
         // A number outside 0 to 16, such as 17 or -1, is ignored and CanalPtz keeps its value.
         if (n >= 0 && n <= 16)
             o.CanalPtz = n;
     }},
    {"#MEGAPIXEL:", true, [](O& o, const V& v) { AppliqueTailleImage(o, nombreDirect(v)); }},
    {"#FORCE_CNX", true, [](O& o, const V&) { o.ForceConnexion = 1; }},
    {"#SANS_ENTETE:", true, [](O& o, const V&) { o.SansEntete = 1; }},
    {"#AVEC_ENTE_H264:", true, [](O& o, const V&) { o.AvecEnteteH264 = 1; }},
    {"#PROFILE_LIVE:", true, [](O& o, const V& v) { prendTexte(o.ProfilDirect, v, Texte20); }},
    {"#PROFILE_RECORD:", true, [](O& o, const V& v) { prendTexte(o.ProfilEnregistrement, v, Texte20); }},
    {"#ENTETE_AUDIO:", true, [](O& o, const V& v) { o.EnteteAudio = nombreDirect(v); }},
    {"#CMD_NOIDENT", false, [](O& o, const V&) { o.SansIdentification = 1; }},
    {"#RTSP_2402", false, [](O& o, const V&) { o.Rtsp2402 = 1; }},
    {"#RTSP_2400", false, [](O& o, const V&) { o.Rtsp2400 = 1; }},
    {"#CMD_RTSP", false, [](O& o, const V& v) { prendChemin(o, o.CommandeRtsp, v, true); }},
    {"#RMD_RTSP", false, [](O& o, const V& v) { prendChemin(o, o.CommandeRtspEnregistrement, v, true); }},
    {"#CMD_TRACK", false, [](O& o, const V& v) { prendTexte(o.CommandeSuivi, v); }},
    {"#CMD_PARAM", false, [](O& o, const V& v) { prendChemin(o, o.CommandeParametres, v, true); }},
    {"#RMD_PARAM", false, [](O& o, const V& v) { prendChemin(o, o.CommandeParametresEnregistrement, v, true); }},
    {"#LOST_REINIT:", false, [](O& o, const V& v) { prendNombre(o.DelaiPerteReinit, v, Texte100); }},
    {"#CMD_REINIT", false, [](O& o, const V& v) { prendTexte(o.CommandeReinit, v); }},
    {"#R264:", true, [](O& o, const V& v) { prendTypeH264(o, o.TypeR264, v, false); }},
    {"#H264:", true, [](O& o, const V& v) { prendTypeH264(o, o.TypeH264, v, true); }},
    {"#MP4:", true, [](O& o, const V& v) {
         if (auto t = texteDirectivesModele(v, Texte100))
             if (auto type = TypeMp4DeMotCle(*t))
                 o.TypeMp4 = *type;
     }},
    {"#CHANNEL_MP4:", true, [](O& o, const V& v) { prendNombre(o.CanalMp4, v, Texte20); }},
    {"#CHANNEL_MJPEG:", true, [](O& o, const V& v) { prendNombre(o.CanalMjpeg, v, Texte20); }},
    {"#CHANNEL_H264:", true, [](O& o, const V& v) { prendNombre(o.CanalH264, v, Texte20); }},
    {"#CGI_H264:", true, [](O& o, const V& v) { prendChemin(o, o.CheminCgiH264, v, false); }},
    {"#CGI_R264:", true, [](O& o, const V& v) { prendChemin(o, o.CheminCgiR264, v, false); }},
    {"#CGI_MP4:", true, [](O& o, const V& v) { prendChemin(o, o.CheminCgiMp4, v, false); }},
    {"#CGI_MP4_STOP:", true, [](O& o, const V& v) { prendChemin(o, o.CheminCgiMp4Stop, v, false); }},
    {"#PHOTO_LENT:", false, [](O& o, const V& v) {
         // The flag is set even when the line has no line end; in that case only the delay stays
         // as it was.
         o.PhotoLente = 1;
         prendNombre(o.DelaiPhotoLente, v, Texte20);
     }},
    {"#HEIGHT:", false, [](O& o, const V& v) { prendNombre(o.HauteurImage, v, Texte100); }},
    {"#WIDTH:", false, [](O& o, const V& v) { prendNombre(o.LargeurImage, v, Texte100); }},
    {"#CHEMIN_RTSP:", false, [](O& o, const V& v) { prendTexte(o.CheminRtsp, v); }},
    {"#MJPEG:", true, [](O& o, const V& v) { prendTypeMjpeg(o, v); }},
    {"#TRANSP_RTSP_UDP", true, [](O& o, const V&) { o.RtspSurUdp = 1; }},
    {"#CGI_REBOOT:", true, [](O& o, const V& v) { prendTexte(o.CheminCgiReboot, v); }},
    {"#CGI_MJPEG:", true, [](O& o, const V& v) { prendChemin(o, o.CheminCgiMjpeg, v, false); }},
    {"#SESSION1:", true, [](O& o, const V& v) { prendChemin(o, o.CheminSession1, v, false); }},
    {"#SESSION2:", true, [](O& o, const V& v) { prendChemin(o, o.CheminSession2, v, false); }},
    {"#SESSION3:", true, [](O& o, const V& v) { prendChemin(o, o.CheminSession3, v, false); }},
    {"#POST_LOGIN", true, [](O& o, const V&) { o.LoginPost = 1; }},
    {"#LOGIN_RTSP", true, [](O& o, const V&) { o.LoginRtsp = 1; }},
    {"#CGI_AUDIO:", true, [](O& o, const V& v) { prendTexte(o.CheminCgiAudio, v); }},
    {"#PTZ:", true, [](O& o, const V& v) {
         // Cut at 40 characters, where the other keyword directives allow 100.
         if (auto t = texteDirectivesModele(v, Texte40))
             if (auto type = TypePtzDeMotCle(*t))
                 o.TypePtz = *type;
     }},
    {"#PELCO_13:", true, [](O& o, const V& v) { prendTexte(o.CommandePelco13, v); }},
    {"#PELCO_14:", true, [](O& o, const V& v) { prendTexte(o.CommandePelco14, v); }},
    {"#PELCO_15:", true, [](O& o, const V& v) { prendTexte(o.CommandePelco15, v); }},
    {"#PELCO_16:", true, [](O& o, const V& v) { prendTexte(o.CommandePelco16, v); }},
};

} // namespace

void AppliqueTailleImage(TH_RecupVideo& o, int valeur)
{
    // These starting values serve every class other than 1, 2 and 3, including 0 and negative
    // numbers. Classes 1 and 2 share the capacity 1048576 and differ only in the decoded size.
    int32_t capacite = 4194304;
    int32_t image = 15728694;
    if (valeur == 1) {
        capacite = 1048576;
        image = 3145782;
    } else if (valeur == 2) {
        capacite = 1048576;
        image = 6291510;
    } else if (valeur == 3) {
        capacite = 2097152;
        image = 9437238;
    }
    o.CapaciteTampon = capacite;
    // PlaceReception takes the smaller of this and the buffer's real size, so a larger value here
    // does not by itself allow a longer read.
    o.CapaciteReception = capacite;
    o.TailleImageDecodee = image;
}

void AppliqueLigneModele(TH_RecupVideo& objet, const zr8::TextLine& ligne)
{
    const std::string_view texteLigne = ligne.text;
    for (const Directive& d : directives) {
        // The first occurrence counts, wherever it stands in the line, and what precedes it is
        // ignored. For "#CHANNEL_PTZ:3" the position is 0 and the text has 13 characters, so the
        // value is "3". A directive at the very end of the line gives an empty value.
        const std::size_t position = texteLigne.find(d.texte);
        if (position == std::string_view::npos)
            continue;
        d.applique(objet, Valeur{texteLigne.substr(position + d.texte.size()), ligne.ended});
        if (d.arret)
            return;
    }
}

void ReinitialiseModele(TH_RecupVideo& o)
{
    // The loop goes through pointers because atomics cannot be copied. All entries of such a list
    // must have one type, so the flags have their own list below.
    for (auto* type : {&o.TypeMjpeg, &o.TypeMp4, &o.TypeH264, &o.TypePtz, &o.EnteteAudio, &o.DelaiPerteReinit,
                       &o.DelaiPhotoLente, &o.CanalPtz})
        *type = 0;
    o.CommandeSuivi.clear();
    o.CommandeParametres.clear();
    o.CommandeReinit.clear();
    o.ProfilDirect.clear();
    o.ProfilEnregistrement.clear();
    o.CheminCgiReboot.clear();
    o.CheminCgiH264.clear();
    o.CheminCgiMp4.clear();
    o.CheminCgiMp4Stop.clear();
    o.CheminCgiMjpeg.clear();
    o.CheminSession1.clear();
    o.CheminSession2.clear();
    o.CheminSession3.clear();
    // No row of the table writes this field; clearing it keeps an earlier session identifier from
    // being carried over to the newly loaded model.
    o.IdentifiantSession.clear();
    o.CheminCgiAudio.clear();
    for (auto* drapeau : {&o.SansIdentification, &o.Rtsp2400, &o.Rtsp2402, &o.RtspSurUdp, &o.LoginPost, &o.SansEntete,
                          &o.ForceConnexion, &o.AvecEnteteH264, &o.PhotoLente, &o.FluxMobotix})
        *drapeau = 0;
    // These sizes hold for a model without "#MEGAPIXEL:"; a line with that directive replaces all
    // three through AppliqueTailleImage.
    o.CapaciteTampon = CapaciteTamponDefaut;
    o.CapaciteReception = CapaciteTamponDefaut;
    o.TailleImageDecodee = TailleImageDecodeeDefaut;
}
