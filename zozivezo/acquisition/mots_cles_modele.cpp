/*
 * Turns the keywords of a model file into kind numbers. Four constant tables, one per family,
 * share one linear search, and an unknown word gives nullopt rather than a number. The numbering
 * is separate in each table: RTSP_NG is 8 for MJPEG, 11 for MPEG-4 and 5 for H.264, so a number
 * can only be read together with its family.
 */
#include "zozivezo/acquisition/mots_cles_modele.h"

#include <utility>

namespace {

struct MotCle {
    std::string_view texte;
    int32_t valeur;
};

// The table comes in by reference so that N follows its length; a new entry needs no count. The
// first match wins.
template <std::size_t N>
std::optional<int32_t> cherche(const MotCle (&table)[N], std::string_view valeur)
{
    for (const MotCle& m : table) {
        if (m.texte == valeur)
            return m.valeur;
    }
    return std::nullopt;
}

// CGI and CGI_PHOTO share 1, so the word cannot be told back from the number.
constexpr MotCle motsMjpeg[] = {
    {"CGI", 1}, {"CGI_PHOTO", 1}, {"CGI_SANYO", 2}, {"DIRECT", 3}, {"RTSP_PLANET", 4},
    {"RTSP_BRICKCOM", 5}, {"RTSP_VIVOTEK", 6}, {"RTSP_IVS", 7}, {"RTSP_NG", 8},
    {"MJPEG_QIHAN", 9}, {"MJPEG_DAHUA", 10}, {"RTSP_ENEO_V2", 11}, {"RTSP_SAMSUNG", 12},
    {"ZEL", 13}, {"BINAIRE", 14}, {"SESSION", 15}, {"MJPEG_RTSP_GENERIC", 16},
};

constexpr MotCle motsMp4[] = {
    {"RTSP", 1}, {"RTSP_PLANET", 2}, {"RTSP_TTLINK", 3}, {"RTSP_BRICKCOM", 4}, {"RTSP_DIGITUS", 5},
    {"RTSP_VIVOTEK", 6}, {"RTSP_ENEO", 7}, {"RTSP_ENEO_V2", 8}, {"RTSP_THERMOVISION", 9},
    {"RTSP_IVS", 10}, {"RTSP_NG", 11}, {"CGI", 12}, {"CGI_RTP", 13}, {"RTSP_SAMSUNG", 14}, {"DIRECT", 15},
};

constexpr MotCle motsH264[] = {
    {"RTSP", 1}, {"RTSP_BRICKCOM", 2}, {"RTSP_DYNLAN", 3}, {"H264_AXIS", 4}, {"H264_MOBOTIX", 4},
    {"RTSP_NG", 5}, {"H264_DAHUA", 6}, {"H264_QIHAN", 7}, {"CGI", 8},
};

// These numbers also index the Genres array of commande_ptz.cpp, which ends at 29; a new kind
// needs an entry there.
constexpr MotCle motsPtz[] = {
    {"PTZ_AXIS", 1}, {"PTZ_241Q_AXIS", 2}, {"PTZ_SONY_RZ25", 3}, {"PTZ_SONY_RZ30", 4},
    {"PTZ_SONY_RX550", 5}, {"PTZ_JVC", 6}, {"PTZ_SANYO", 7}, {"PTZ_PANA_WV", 8}, {"PTZ_PANA_NW", 9},
    {"PTZ_VIVOTEK", 10}, {"PTZ_DIGITUS", 11}, {"PTZ_ZZZZ", 12}, {"PTZ_HIKVISION", 13},
    {"PTZ_TRENDNET", 14}, {"PTZ_VIVOTEK_PZ7121", 15}, {"PTZ_VIVOTEK_IP7361", 16},
    {"PTZ_DYNSERV_1", 17}, {"PTZ_DYNSERV_2", 18}, {"PTZ_DYNSERV_3", 19}, {"PTZ_DYNSERV_4", 20},
    {"PTZ_DYNLAN690", 21}, {"PTZ_IVS", 22}, {"PTZ_DLINK", 23}, {"PTZ_DAHUA", 24}, {"PTZ_DAHUU", 25},
    {"PTZ_GANZ", 26}, {"PTZ_F9821", 27}, {"PTZ_UNIVIEW", 28}, {"PTZ_ZEL", 29},
};

} // namespace

std::optional<int32_t> TypeMjpegDeMotCle(std::string_view valeur) { return cherche(motsMjpeg, valeur); }
std::optional<int32_t> TypeMp4DeMotCle(std::string_view valeur) { return cherche(motsMp4, valeur); }
std::optional<int32_t> TypeH264DeMotCle(std::string_view valeur) { return cherche(motsH264, valeur); }
std::optional<int32_t> TypePtzDeMotCle(std::string_view valeur) { return cherche(motsPtz, valeur); }
