/*
 * Runs one Axis-library session per call: the MJPEG and H.264 entry points clear the photo
 * request, raise SessionZelaxis, copy the connection settings and share one helper that starts a
 * reader thread around a blocking library call. SessionZelaxis is the signal between the two
 * threads. It must be set before the reader starts, because the reader's loop runs only while it
 * is set, and it is cleared once the call has returned.
 */
#include <cstdio>
#include <functional>
#include <string>

#include "libs/camera/zelaxis.h"
#include "zozivezo/acquisition/aleatoire.h"
#include "zozivezo/acquisition/attente_thread.h"
#include "zozivezo/acquisition/axis/sessions_bibliotheques.h"
#include "zozivezo/acquisition/axis/th_recup_axis.h"
#include "zozivezo/acquisition/ptz/action_ptz.h"
#include "zozivezo/acquisition/requete_camera.h"
#include "zozivezo/acquisition/rtsp/defaut_rtsp.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace {

constexpr int64_t AttenteEchecMs = 3000;
constexpr int64_t AttenteFinMs = 1500;
constexpr int32_t AttenteAleatoireH264Ms = 250;
constexpr int32_t ImagesParSecondeDefaut = 20;
constexpr int32_t TypePtzCanalZero = 13;
constexpr int32_t TypePtzVideo1 = 21;

// Credentials and target of a connection call, read under the camera lock.
struct Connexion {
    std::string cible;
    std::string utilisateur;
    std::string motDePasse;
};

Connexion LitConnexion(const TH_RecupVideo& o, bool avecPort)
{
    // The cut to 30 characters comes before the port is appended, so a long address never costs
    // the port: with port 554 the target still ends in ":554".
    const std::string adresse = TexteCamera(o, o.AdresseCamera).substr(0, 30);
    return {avecPort ? adresse + ":" + std::to_string(o.PortRtsp.load()) : adresse, TexteCamera(o, o.Utilisateur),
            TexteCamera(o, o.MotDePasse)};
}

// The session around a connection call: the reader runs while the call blocks; a failure is
// fault 2 and 3 s, then 1.5 s in every case. The reader is joined before the next session.
SuiteBoucle SessionSessionsAxis(TH_RecupVideo& o, bool correction, int32_t hauteur, int32_t largeur,
                    const std::function<int()>& appel)
{
    LanceLecteurAxis(o, correction, hauteur, largeur);
    int resultat;
    try {
        resultat = appel();
    } catch (...) {
        // An exception counts as a failed call, so the flag is still cleared and the reader still
        // joined below.
        resultat = -1;
    }
    if (resultat != 0) {
        o.CodeDefaut = DefautSessionAxis;
        o.EnDefaut = 1;
        VideTamponEntree(o);
        DortSaufArret(o, AttenteEchecMs);
    }
    // Cleared before the join: a reader that is disconnecting repeats its request until it sees 0
    // here, so the join would otherwise wait on a thread that waits for this flag.
    o.SessionZelaxis = 0;
    ArreteLecteurAxis(o);
    DortSaufArret(o, AttenteFinMs);
    return SuiteBoucle::Continuer;
}

// The first matching case wins. FluxMobotix comes before TypePtz, and kind 13 asks for channel 0
// at 20 images whatever Canal and ImagesParSecondeH264 hold.
int AppelH264(TH_RecupVideo& o, const Connexion& c)
{
    const int index = o.IndexCamera;
    const char* u = c.utilisateur.c_str();
    const char* m = c.motDePasse.c_str();
    if (o.FluxMobotix)
        return ZELAXIS_ConnectionCameraAutre(index, c.cible.c_str(), u, m, "/mobotix.h264");
    if (o.TypePtz == TypePtzCanalZero)
        return ZELAXIS_ConnectionCamera(index, c.cible.c_str(), u, m, 0, ImagesParSecondeDefaut);
    if (o.TypePtz == TypePtzVideo1)
        return ZELAXIS_ConnectionCameraAutre(index, c.cible.c_str(), u, m, "/video1");
    // The default is stored in the object, so a rate of 0 or less stays replaced by 20 after this
    // session.
    if (o.ImagesParSecondeH264 < 1)
        o.ImagesParSecondeH264 = ImagesParSecondeDefaut;
    const std::string profil = TexteCamera(o, o.ProfilEnregistrement);
    if (!profil.empty())
        return ZELAXIS_ConnectionCameraAvecProfile(index, c.cible.c_str(), u, m, o.Canal, profil.c_str());
    return ZELAXIS_ConnectionCamera(index, c.cible.c_str(), u, m, o.Canal, o.ImagesParSecondeH264);
}

} // namespace

SuiteBoucle SessionAxisMjpeg(TH_RecupVideo& o, const CycleCamera&)
{
    o.DemandePhoto = 0;
    o.SessionZelaxis = 1;
    const Connexion c = LitConnexion(o, false);
    const std::string chemin = TexteCamera(o, o.CheminRtsp);
    return SessionSessionsAxis(o, true, o.HauteurImage, o.LargeurImage, [&] {
        return ZELAXIS_ConnectionCameraAutre(o.IndexCamera, c.cible.c_str(), c.utilisateur.c_str(),
                                             c.motDePasse.c_str(), chemin.c_str());
    });
}

SuiteBoucle SessionAxisH264(TH_RecupVideo& o, const CycleCamera&)
{
    o.DemandePhoto = 0;
    o.SessionZelaxis = 1;
    InitialiseAleatoire();
    DortSaufArret(o, NombreAleatoire(AttenteAleatoireH264Ms));
    // Read after the random wait, so settings changed during it are used.
    const Connexion c = LitConnexion(o, true);
    return SessionSessionsAxis(o, false, 0, 0, [&] { return AppelH264(o, c); });
}
