/*
 * Picks the configurable cameras out of the discovery lines, words the confirmation, and sends
 * each camera its settings over plain TCP. ConfigureCamera prepares the authorization once, then
 * runs the channels in order on a shared EtatCamera. For an ordinary camera, channel 0 first reads
 * the current rate and resolution, so that a setting the dialog leaves alone can be sent back. A
 * channel that fails does not stop the following ones.
 */
#include "zozivezo/window/decouverte/reglage_cameras.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/tcp_io.h"
#include "libs/camera/protocoles/base64.h"
#include "libs/store/mots_de_passe_defaut.h"
#include "libs/store/texte_visible.h"
#include "zozivezo/window/decouverte/cherche_modele.h"
#include "zozivezo/window/decouverte/ligne_camera.h"

namespace {

constexpr std::size_t MaxConfirmation = 5000;
constexpr std::size_t MaxReponse = 5000;
constexpr int64_t DelaiEcritureMs = 2000;
// These three tables are indexed by the dialog's list positions, so their order must match the
// lists. The default indexes 4, 3 and 4 give "25", "1920x1080" and "17".
constexpr const char* Fps[] = {"5", "10", "15", "20", "25"};
constexpr const char* Resolutions[] = {"640x480", "960x540", "1280x720", "1920x1080", "2688x1520"};
constexpr const char* Vbr[] = {"28", "24", "21", "19", "17", "14", "10", "7", "5", "4"};

template <std::size_t N> void choisit(std::string& valeur, const char* const (&table)[N], int index)
{
    // The sign is tested before the cast, since -1 would become a huge unsigned number. An index
    // outside the table leaves the value as it was.
    if (index >= 0 && std::size_t(index) < N)
        valeur = table[index];
}

bool marqueReglable(const std::string& marque) { return marque == "Kelvaro" || marque == "Brenvik"; }

std::string formate(const char* format, auto... valeurs)
{
    char tampon[1024];
    // snprintf returns the length the full text would have had, so a cut text is limited to the
    // 1023 characters really stored. The values go through C variable arguments: pass c_str(), not
    // a std::string.
    const int n = std::snprintf(tampon, sizeof tampon, format, valeurs...);
    return n < 0 ? std::string() : std::string(tampon, std::min<std::size_t>(std::size_t(n), sizeof tampon - 1));
}

// The value after the key up to the next "<br>", at most 20 characters; nothing without both.
std::optional<std::string> valeurApres(std::string_view reponse, std::string_view cle)
{
    // For example, "Video_Size=1280x720<br>" with the key "Video_Size=" gives "1280x720". An
    // answer cut before its "<br>" gives nothing rather than a partial value.
    const std::size_t debut = reponse.find(cle);
    if (debut == std::string_view::npos)
        return std::nullopt;
    const std::string_view reste = reponse.substr(debut + cle.size());
    const std::size_t fin = reste.find("<br>");
    if (fin == std::string_view::npos)
        return std::nullopt;
    return std::string(reste.substr(0, std::min<std::size_t>(fin, 20)));
}

// The log of a run; every line is UTF-8 and ends in CR LF. Failing to open it only
// disables logging.
class Journal {
public:
    // Binary append mode keeps earlier runs and writes the CR LF of each line unchanged.
    explicit Journal(const std::filesystem::path& chemin)
        : f_(chemin.empty() ? nullptr : std::fopen(chemin.c_str(), "ab"), &fermeFichier)
    {
    }
    bool ouvert() const { return f_ != nullptr; }
    void ecrit(const std::string& ip, int32_t port, const char* quoi, const std::string& valeur)
    {
        if (!f_)
            return;
        // The value is the camera's answer: its control characters are shown, never a line end.
        const std::string ligne = formate("%.20s:%d %s demandée : %.20s\r\n", ip.c_str(), int(port), quoi,
                                          TexteVisible(valeur).c_str());
        const std::string octets = zr8::cp1252ToUtf8(zr8::ansi(ligne));
        std::fwrite(octets.data(), 1, octets.size(), f_.get());
    }

private:
    static void fermeFichier(std::FILE* f)
    {
        if (f)
            std::fclose(f);
    }
    std::unique_ptr<std::FILE, void (*)(std::FILE*)> f_;
};

// Holds references to the arguments of ConfigureCamera, so it must not outlive that call. The rate
// and resolution carry what lecture found into requete; the initial "5" and "640x480" are used
// when the camera gave no answer and no valid index replaces them.
struct EtatCamera {
    const CibleReglage& cible;
    const ChoixReglage& choix;
    const ContexteReglage& contexte;
    Journal& journal;
    std::string autorisation;
    std::string fps = "5";
    std::string resolution = "640x480";
};

bool connecte(zr8::TcpClient& s, const EtatCamera& e)
{
    const int32_t port = e.cible.port;
    // The range is checked before the port is narrowed to 16 bits; otherwise 65616 would connect
    // to port 80.
    return port > 0 && port <= 65535 && s.connect(e.cible.ip, uint16_t(port), e.contexte.delaiConnexionMs);
}

bool envoie(zr8::TcpClient& s, const std::string& requete)
{
    return zr8::sendAll(s, requete.data(), requete.size(), DelaiEcritureMs);
}

// Only the first wait has a delay. After that, the loop takes what has already arrived and stops
// when nothing more is waiting, at the end of the connection, or at MaxReponse bytes. An empty
// text means no answer.
std::string recoit(zr8::TcpClient& s)
{
    std::string reponse;
    if (zr8::waitReadable(s, 500) <= 0)
        return reponse;
    char tampon[MaxReponse];
    while (reponse.size() < MaxReponse) {
        const long n = zr8::receiveSome(s, tampon, MaxReponse - reponse.size());
        if (n <= 0)
            break;
        reponse.append(tampon, std::size_t(n));
        if (zr8::waitReadable(s, 0) <= 0)
            break;
    }
    return reponse;
}

// The main stream's current values, asked to the camera before it is set.
void lecture(zr8::TcpClient& s, EtatCamera& e)
{
    if (!envoie(s, formate("GET /GetMultimedia.cgi?CH=%d HTTP/1.0\r\nAuthorization: Basic %.100s\r\n\r\n", 0,
                           e.autorisation.c_str())))
        return;
    // Leaves the camera time to send its whole answer, because recoit does not wait for later
    // pieces.
    zr8::clock().sleepMs(250);
    const LectureMultimedia lu = LitReponseMultimedia(recoit(s));
    if (lu.resolution) {
        // A valid resolution index replaces this value later, in requete.
        e.resolution = e.contexte.nbProcesseurs < 4 ? "1280x720" : *lu.resolution;
        e.journal.ecrit(e.cible.ip, e.cible.port, "résolution", e.resolution);
    }
    if (lu.fps) {
        e.fps = *lu.fps;
        // An empty rate item keeps the camera's own rate.
        const std::string choisi = e.choix.texteFps.substr(0, 5);
        // The chosen rate can only lower the camera's own here: with a maximum of 30, "15" gives
        // "15"; with a maximum of 10, it stays "10". An empty text reads as 0 and is ignored. A
        // valid rate index still takes over in requete.
        const int nombreChoisi = std::atoi(choisi.c_str());
        if (nombreChoisi >= 1 && std::atoi(e.fps.c_str()) >= nombreChoisi)
            e.fps = choisi;
        e.journal.ecrit(e.cible.ip, e.cible.port, "fps", e.fps);
    }
}

std::string requeteQ(EtatCamera& e)
{
    e.journal.ecrit(e.cible.ip, e.cible.port, "résolution", "1920x1080");
    const std::string choisi = e.choix.texteFps.substr(0, 5);
    // This model kind is not read beforehand, so without a usable rate text there is no camera
    // value to keep and "20" is sent for both streams.
    const std::string fps = std::atoi(choisi.c_str()) >= 1 ? choisi : "20";
    return formate("GET /cgi-bin/action.fcgi?action=set_setup&menu=video.codec&codec0=h264&resolution0=1920x1080"
                   "&bitctrl0=vbr&bitavr0=2000&fps0=%.5s&codec1=mjpeg&resolution1=640x480&bitctrl1=cbr&bitavr1=800"
                   "&fps1=%.5s&ff_mode=50&mirror_mode=hv_mirror&bandon=no&bandwidth=5000&gopsize0=30&gopsize1=30"
                   "&jpegqual=40&boost_mode=yes&bfps0=25&bfps1=25&bgop0=30&bgop1=30 HTTP/1.0\r\n"
                   "Authorization: Basic %.100s\r\n\r\n",
                   fps.c_str(), fps.c_str(), e.autorisation.c_str());
}

std::string requete(EtatCamera& e, int canal)
{
    // The tests go from the most particular case to the general one. The dialog's list indexes
    // count only in the last request; channel 1 of an ordinary camera always gets the same 640x480
    // stream at 10 images per second.
    if (e.cible.modeleQ)
        return requeteQ(e);
    if (e.cible.serv)
        return formate("GET /SetMultimedia.cgi?i_Set_Channel=%d&i_Video_System=2&i_2Stream_Mode=1&i_Video_Type=3"
                       "&i_Resolution=0&i2_Video_Type=2&i2_Resolution=0 HTTP/1.0\r\nAuthorization: Basic %.100s\r\n\r\n",
                       canal, e.autorisation.c_str());
    if (canal == 1)
        return formate("GET /SetMultimedia.cgi?CH=1&Fps=10&Resolution=640x480&Jpeg_Quality=5&Compression_Type=1"
                       "&Mode=h264&StreamMode=1&VBR=17&GOPSelect=2 HTTP/1.0\r\nAuthorization: Basic %.100s\r\n\r\n",
                       e.autorisation.c_str());
    choisit(e.fps, Fps, e.choix.indexFps);
    choisit(e.resolution, Resolutions, e.choix.indexResolution);
    // The quality is not read from the camera, so an index outside the table sends this "17".
    std::string vbr = "17";
    choisit(vbr, Vbr, e.choix.indexQualite);
    return formate("GET /SetMultimedia.cgi?CH=%d&Fps=%.20s&Resolution=%.20s&Jpeg_Quality=3&Compression_Type=1"
                   "&Mode=h264&StreamMode=1&VBR=%.20s&GOPSelect=2&Bitrate=2000 HTTP/1.0\r\n"
                   "Authorization: Basic %.100s\r\n\r\n",
                   canal, e.fps.c_str(), e.resolution.c_str(), vbr.c_str(), e.autorisation.c_str());
}

// One channel: true when its setting request was written.
bool configureCanal(EtatCamera& e, int canal)
{
    if (!e.contexte.acquisitionPresente)
        return false;
    zr8::TcpClient s;
    if (!connecte(s, e))
        return false;
    // Only this case uses the camera's current values, so the other requests skip the reading. The
    // reading takes up its own HTTP/1.0 connection, and a new one is opened for the setting. A
    // failed reading is not fatal, but a failed reconnection gives up the channel.
    if (canal == 0 && !e.cible.serv && !e.cible.modeleQ) {
        lecture(s, e);
        s.close();
        zr8::clock().sleepMs(50);
        if (!connecte(s, e))
            return false;
    }
    // Success here means the request was written; it does not tell whether the camera accepted the
    // settings.
    if (!envoie(s, requete(e, canal)))
        return false;
    zr8::clock().sleepMs(500);
    return true;
}

} // namespace

std::optional<CibleReglage> CibleDepuisLigne(const std::string& ligne, const std::vector<std::string>& lstModeles)
{
    CibleReglage c;
    c.marque = ColonneSansBlancs(ligne, ColonneMarque);
    if (!marqueReglable(c.marque))
        return std::nullopt;
    c.modele = ColonneSansBlancs(ligne, ColonneModele);
    // The replacement must come before the two flags below, which are taken from the final name:
    // an unlisted "ZEL-Q" model is therefore handled as an ordinary camera.
    if (c.modele.find("HYBRID") != std::string::npos || !ChercheModeleListe(lstModeles, c.modele))
        c.modele = "ZEL-K62IR";
    c.serv = c.modele.find("SERV") != std::string::npos;
    c.modeleQ = c.modele.find("ZEL-Q") != std::string::npos;
    c.ip = ColonneSansBlancs(ligne, ColonneIp);
    c.port = PortLigne(ligne);
    return c;
}

std::string TexteConfirmationReglage(const std::vector<std::string>& lignes, bool marqueBrenvik, int* nombre)
{
    std::string texte = zr8::ansi(marqueBrenvik ? "Veuillez confirmer la configuration des caméras Brenvik suivantes:\n"
                                                : "Veuillez confirmer la configuration des caméras Kelvaro suivantes:\n");
    int n = 0;
    for (const std::string& ligne : lignes) {
        if (!marqueReglable(ColonneSansBlancs(ligne, ColonneMarque)))
            continue;
        // The size is tested before adding, so the last line may go past the limit. Later targets
        // are still counted, and the count can exceed the lines shown.
        if (texte.size() <= MaxConfirmation)
            texte += formate("%.20s:%d\n", ColonneSansBlancs(ligne, ColonneIp).c_str(), int(PortLigne(ligne)));
        ++n;
    }
    if (nombre)
        *nombre = n;
    return texte;
}

LectureMultimedia LitReponseMultimedia(std::string_view reponse)
{
    LectureMultimedia lu;
    // The presence of "Video_Input_Size=" alone decides which key is read; "Video_Size=" is not
    // tried when the first is there without its "<br>".
    lu.resolution = reponse.find("Video_Input_Size=") != std::string_view::npos
                        ? valeurApres(reponse, "Video_Input_Size=")
                        : valeurApres(reponse, "Video_Size=");
    lu.fps = valeurApres(reponse, "FpsMax=");
    // A rate of "60" becomes "30", while a text that is not a number reads as 0 and stays as
    // received.
    if (lu.fps && std::atoi(lu.fps->c_str()) > 30)
        lu.fps = "30";
    return lu;
}

bool ConfigureCamera(const CibleReglage& cible, const ChoixReglage& choix, const ContexteReglage& contexte)
{
    Journal journal(contexte.journal);
    EtatCamera e{cible, choix, contexte, journal, {}};
    e.autorisation = Encode64Texte(cible.modeleQ ? "ADMIN:" + MotDePasseCameraDecouverteChiffres()
                                                 : "admin:" + MotDePasseCameraDecouverte());
    // One request for a "ZEL-Q" model, four channels for a recorder box, two streams for the
    // others.
    const int n = cible.modeleQ ? 1 : cible.serv ? 4 : 2;
    bool resultat = false;
    for (int canal = 0; canal < n; ++canal) {
        try {
            // configureCanal stands on the left of || so that it runs for each channel; on the
            // right, it would be skipped after the first success. If it throws, the earlier result
            // is kept.
            resultat = configureCanal(e, canal) || resultat;
        } catch (const std::exception&) {
            // the next channel and the next camera are still tried
        }
    }
    return resultat;
}
