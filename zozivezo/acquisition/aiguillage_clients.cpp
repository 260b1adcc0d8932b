/*
 * Turns a camera's stream family and kind numbers into the client that connects it, and builds the
 * functions behind those clients. ChoisitClient walks a constant table from the top and returns
 * the client of the first matching row, or Aucun. That value then indexes the ClientsCamera from
 * ClientsParDefaut, whose entry tells the loop whether to go on.
 */
#include "zozivezo/acquisition/aiguillage_clients.h"

#include <initializer_list>

#include "zozivezo/acquisition/axis/sessions_bibliotheques.h"
#include "zozivezo/acquisition/http/clients_http.h"
#include "zozivezo/acquisition/rtsp/session_rtsp.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace {

enum class Champ { Mp4, Mjpeg, H264 };

// A set of kinds (1 to 31) as bits.
constexpr uint32_t Types(std::initializer_list<int> types)
{
    // Kind t sets bit t, so Types({1, 3}) gives 2 + 8 = 10.
    uint32_t bits = 0;
    for (int t : types)
        bits |= 1u << t;
    return bits;
}

struct LigneAiguillageClients {
    int32_t famille;
    Champ champ;
    uint32_t types;
    ClientCamera client;
};

// Order matters where rows of one family read different fields: an MJPEG camera with typeMjpeg 16
// and typeMp4 5 fits the first row and a later Rtsp row, and gets SessionAxisMjpeg.
constexpr LigneAiguillageClients TableAiguillage[] = {
    {FamilleMjpeg, Champ::Mjpeg, Types({16}), ClientCamera::SessionAxisMjpeg},
    {FamilleH264, Champ::H264, Types({4}), ClientCamera::SessionAxisH264},
    {FamilleMjpeg, Champ::Mjpeg, Types({13}), ClientCamera::SessionCgi},
    {FamilleMpeg4, Champ::Mp4, Types({12, 13, 15}), ClientCamera::Http},
    {FamilleMjpeg, Champ::Mjpeg, Types({1, 3, 14, 15}), ClientCamera::Http},
    {FamilleH264, Champ::H264, Types({8}), ClientCamera::Http},
    {FamilleMjpeg, Champ::Mjpeg, Types({2}), ClientCamera::CookieLiveImg},
    {FamilleMpeg4, Champ::Mp4, Types({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14}), ClientCamera::Rtsp},
    {FamilleMjpeg, Champ::Mjpeg, Types({4, 5, 6, 7, 8, 11, 12}), ClientCamera::Rtsp},
    {FamilleMjpeg, Champ::Mp4, Types({5}), ClientCamera::Rtsp},
    {FamilleH264, Champ::H264, Types({2, 3, 5, 6}), ClientCamera::Rtsp},
    {FamilleH264, Champ::Mp4, Types({8}), ClientCamera::Rtsp},
};

bool contientAiguillageClients(uint32_t types, int32_t type)
{
    // The range test comes first because a shift by a negative count, or by 32 and more, is
    // undefined.
    return type > 0 && type < 32 && (types >> type & 1u) != 0;
}

SuiteBoucle clientVide(TH_RecupVideo&, const CycleCamera&)
{
    return SuiteBoucle::Continuer;
}

ClientsCamera clientsDuProgramme()
{
    ClientsCamera clients;
    // Must come before the assignments below; Aucun keeps this do-nothing client, whereas calling
    // an empty std::function would throw.
    clients.sessions.fill(clientVide);
    clients[ClientCamera::Http] = ClientHttp;
    clients[ClientCamera::CookieLiveImg] = ClientCookie;
    clients[ClientCamera::Rtsp] = [](TH_RecupVideo& objet, const CycleCamera& cycle) {
        SessionRtsp(objet, cycle.identifiants);
        return SuiteBoucle::Continuer;
    };
    clients[ClientCamera::SessionAxisMjpeg] = SessionAxisMjpeg;
    clients[ClientCamera::SessionAxisH264] = SessionAxisH264;
    clients[ClientCamera::SessionCgi] = SessionCgi;
    clients.loginDahua = LoginDahua;
    return clients;
}

} // namespace

ClientCamera ChoisitClient(int32_t famille, int32_t typeMp4, int32_t typeMjpeg, int32_t typeH264)
{
    for (const LigneAiguillageClients& ligne : TableAiguillage) {
        const int32_t type = ligne.champ == Champ::Mp4 ? typeMp4 : ligne.champ == Champ::Mjpeg ? typeMjpeg : typeH264;
        if (ligne.famille == famille && contientAiguillageClients(ligne.types, type))
            return ligne.client;
    }
    return ClientCamera::Aucun;
}

ClientCamera ChoisitClient(const TH_RecupVideo& objet)
{
    return ChoisitClient(objet.FamilleFlux, objet.TypeMp4, objet.TypeMjpeg, objet.TypeH264);
}

const ClientsCamera& ClientsParDefaut()
{
    // Built on the first call, and only once even when several threads arrive together.
    static const ClientsCamera clients = clientsDuProgramme();
    return clients;
}
