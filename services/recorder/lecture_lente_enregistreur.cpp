/*
 * Answers two kinds of slow playback request: blocks of a recorded file, and a minute thinned to
 * fewer pictures sent at a steady pace. ServeBlocs loops over requests on one connection, each
 * answered through ServeBloc and ReponseBloc. ServeFluxReduit finds the minute's file, has
 * PrepareFluxReduit build all its JPEG pictures in memory, then sends them by the clock with
 * keep-alives in the gaps. Both first let EnDefaut hold the connection when the camera is set to
 * misbehave, and both end what they send with the same marker.
 */
#include "services/recorder/lecture_lente_enregistreur.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "libs/codec/decodeur_video.h"
#include "libs/codec/photo_jpeg.h"
#include "services/recorder/fichiers_servis.h"
#include "services/recorder/lecture_requete.h"
#include "services/recorder/requete_ponctuelle.h"
#include "services/recorder/sortie_client.h"
#include "libs/recordings/fichier_minute.h"
#include "libs/recordings/fin_transfert.h"
#include "libs/recordings/requetes_lecture_lente.h"
#include "libs/store/enregistrements/octets.h"

namespace fs = std::filesystem;

namespace {

// Passed to each Attend, between two looks at the stop flag and the clock.
constexpr int64_t PasAttenteMs = 20;
constexpr int64_t SilenceBlocsMs = 3600000; // the viewer waits while its store is full

// A file that cannot be opened gives an empty string, not an error.
std::string LitTout(const fs::path& fichier)
{
    std::ifstream entree(fichier, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(entree), {});
}

// The context's clock replaces the process clock when one is set, and all the timing here goes
// through it.
zr8::Clock& Horloge(const ContexteTransferts& c) { return c.horloge != nullptr ? *c.horloge : zr8::clock(); }

// The camera whose storage root holds a recorder path, or whose label is `nom`.
const CameraServie* CameraDuChemin(const ContexteTransferts& c, std::string_view chemin)
{
    // A camera without a storage root is passed over; among roots that both hold the path, the
    // first camera in the list wins.
    for (const CameraServie& camera : c.cameras)
        if (!camera.stockage.empty() && SousUneRacineServie(chemin, {camera.stockage}))
            return &camera;
    return nullptr;
}

const CameraServie* CameraNommee(const ContexteTransferts& c, std::string_view nom)
{
    for (const CameraServie& camera : c.cameras)
        if (camera.libelle == nom)
            return &camera;
    return nullptr;
}

// A camera with a fault option holds the connection: silent, or keep-alives only; true when it
// did.
bool EnDefaut(SortieClient& sortie, const CameraServie* camera, const ContexteTransferts& c)
{
    // A null camera counts as one without fault, so callers pass the result of their search
    // unchecked.
    if (camera == nullptr || (!camera->muette && !camera->gardeSeule))
        return false;
    zr8::Clock& horloge = Horloge(c);
    int64_t derniere = horloge.nowMs();
    while (!c.arret.load() && sortie.Attend(PasAttenteMs)) {
        // A camera that is only silent never enters here; with both options set, keep-alives are
        // sent.
        if (camera->gardeSeule && horloge.nowMs() - derniere >= c.gardeMs) {
            sortie.Ajoute(GardeFluxReduit);
            if (!sortie.Pousse())
                return true;
            derniere = horloge.nowMs();
        }
    }
    return true;
}

// The JPEG pictures of an MJPEG body, each from FF D8 to the first FF D9 after it.
std::vector<std::string_view> ImagesJpeg(std::string_view corps)
{
    std::vector<std::string_view> images;
    std::size_t p = 0;
    for (;;) {
        const std::size_t debut = corps.find("\xFF\xD8", p);
        if (debut == std::string_view::npos)
            return images;
        // A picture whose end is missing, as in a minute cut short, is dropped.
        const std::size_t fin = corps.find("\xFF\xD9", debut + 2);
        if (fin == std::string_view::npos)
            return images;
        images.push_back(corps.substr(debut, fin + 2 - debut));
        p = fin + 2;
    }
}

// Takes the picture the decoder decoded last, converts it at its own size to four bytes a pixel,
// drops the alpha and encodes the rest. Nothing when there is no size yet or when the conversion
// or the encoding fails.
std::optional<std::string> EnJpeg(DecodeurVideo& decodeur)
{
    const Dimensions d = decodeur.TailleDerniere();
    if (d.largeur <= 0 || d.hauteur <= 0)
        return std::nullopt;
    std::vector<uint8_t> argb(std::size_t(d.largeur) * std::size_t(d.hauteur) * 4);
    if (!decodeur.ConvertitDerniere({0, 0, d.largeur, d.hauteur}, d.largeur, d.hauteur, argb.data(), d.largeur * 4))
        return std::nullopt;
    std::vector<uint8_t> rvb(std::size_t(d.largeur) * std::size_t(d.hauteur) * 3);
    for (std::size_t i = 0, n = rvb.size() / 3; i < n; ++i) {
        uint32_t pixel = 0;
        // The four bytes are read as one number, so that the shifts pick the colours: 0xFF102030
        // gives red 0x10, green 0x20, blue 0x30.
        std::copy_n(argb.data() + i * 4, 4, reinterpret_cast<uint8_t*>(&pixel));
        rvb[i * 3] = uint8_t(pixel >> 16);
        rvb[i * 3 + 1] = uint8_t(pixel >> 8);
        rvb[i * 3 + 2] = uint8_t(pixel);
    }
    auto jpeg = EncodeJpegPixels(rvb.data(), d.largeur, d.hauteur, FormatJpeg{});
    if (!jpeg)
        return std::nullopt;
    return std::string(jpeg->begin(), jpeg->end());
}

// Decodes every picture of an H.264 or MPEG-4 body (later pictures refer to earlier ones) and
// encodes as JPEG those that `garde` keeps, by their index in the file.
template <class Garde>
std::vector<std::string> ImagesDecodees(std::string_view corps, bool h264, Garde garde)
{
    std::vector<std::string> images;
    DecodeurVideo decodeur(h264 ? CodecVideo::H264 : CodecVideo::Mpeg4);
    const Classeur classeur = h264 ? ClasseH264 : ClasseMpeg4;
    const auto* octets = reinterpret_cast<const uint8_t*>(corps.data());
    std::size_t p = 0;
    // The index advances for each picture cut from the body, even one that fails to decode, so it
    // stays the picture's rank in the file, which is what the filter expects.
    for (uint32_t i = 0; decodeur.Ouvert() && p < corps.size(); ++i) {
        auto image = DecoupeImage(classeur, octets + p, corps.size() - p, false);
        if (!image)
            image = DecoupeImage(classeur, octets + p, corps.size() - p, true);
        // An end of 0 would leave p where it is and the loop would never finish.
        if (!image || image->fin == 0)
            break;
        const bool decodee =
            decodeur.DecodeEntiere(octets + p + image->debut, int32_t(image->fin - image->debut));
        if (decodee && garde(i))
            if (auto jpeg = EnJpeg(decodeur))
                images.push_back(std::move(*jpeg));
        // The end is counted from p, not from the start of the body.
        p += image->fin;
    }
    return images;
}

void Journal(const ContexteTransferts& c, const std::string& ligne) { c.journal.Ecrit(ligne); }

// One block request answered; false when the client went away.
bool ServeBloc(SortieClient& sortie, const std::vector<std::string>& champs, const ContexteTransferts& c)
{
    std::vector<std::string> racines;
    for (const CameraServie& camera : c.cameras)
        racines.push_back(camera.stockage);
    const FichierServi f = TrouveFichierServi(champs[0], racines, c.disques);
    const int32_t bloc = std::stoi(champs[1]);
    // A path that is refused or not found still gets the end marker, so the client has an answer,
    // and the connection stays open for its next request.
    if (!f.local) {
        Journal(c, "block " + champs[1] + " of " + champs[0] + ": " + f.motif);
        return EnvoieTout(sortie, MarqueurFinTransfert, c.arret);
    }
    const std::string reponse = ReponseBloc(*f.local, bloc);
    Journal(c, "block " + champs[1] + " of " + champs[0] + ": " + std::to_string(reponse.size()) + " bytes sent");
    return EnvoieTout(sortie, reponse, c.arret);
}

} // namespace

std::string ReponseBloc(const fs::path& fichier, int32_t bloc)
{
    std::error_code erreur;
    const auto taille = int64_t(fs::file_size(fichier, erreur));
    // Widened before the product, since a block number times the block size can exceed 32 bits.
    const int64_t debut = int64_t(bloc) * TailleBlocFichier;
    // A block past the end is answered by the marker alone, as is a negative one or a file whose
    // size cannot be read.
    if (erreur || bloc < 0 || debut >= taille)
        return std::string(MarqueurFinTransfert);
    const int64_t n = std::min<int64_t>(TailleBlocFichier, taille - debut);
    std::string octets(std::size_t(n), '\0');
    std::ifstream entree(fichier, std::ios::binary);
    entree.seekg(debut);
    entree.read(octets.data(), n);
    // Keeps what was really read, should the file have become shorter since its size was taken.
    octets.resize(std::size_t(std::max<std::streamsize>(entree.gcount(), 0)));
    // The marker follows the file's last bytes in the same answer. For a file of exactly two
    // blocks, block 1 is full and carries the marker, and block 2 would be the marker alone.
    if (debut + n >= taille)
        octets.append(MarqueurFinTransfert);
    return octets;
}

// The step between kept pictures: fluidity 5 gives 1, every picture; fluidity 1 gives 5, one in
// five. Values outside 1 to 5 are brought to the nearest bound, so 0 also gives 5.
int32_t PasFluidite(int32_t fluidite) { return 6 - std::clamp(fluidite, 1, 5); }

std::optional<FluxReduit> PrepareFluxReduit(const fs::path& minute, int32_t fluidite, int32_t seconde)
{
    const std::string octets = LitTout(minute);
    const auto entete = LitEnteteMinute(octets);
    if (!entete)
        return std::nullopt;
    const auto k = uint32_t(PasFluidite(fluidite));
    FluxReduit flux;
    // Rounded up because picture 0 is kept: 10 pictures with a step of 3 keep 0, 3, 6 and 9, so 4.
    // This counts the whole minute, even when the stream starts at a later second.
    flux.total = (entete->NbImg + k - 1) / k;
    flux.intervalleMs = int64_t(k) * entete->Duree / entete->NbImg;
    // The division comes before the last product, so the start is a multiple of k. For 1500
    // pictures in 60000 ms at fluidity 3, k is 3, total 500 and the interval 120 ms; second 30
    // gives 500 * 30 / 60 * 3 = 750, leaving 250 pictures to send.
    const uint32_t premiere = flux.total * uint32_t(std::clamp(seconde, 0, 59)) / 60 * k;
    const auto garde = [&](uint32_t i) { return i >= premiere && i % k == 0; };
    const std::string_view corps = std::string_view(octets).substr(TailleEnteteMinute);
    std::string extension = minute.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
    if (extension == ExtensionMinute(CodecEnregistre::Mjpeg)) {
        const auto images = ImagesJpeg(corps);
        for (uint32_t i = 0; i < images.size(); ++i)
            if (garde(i))
                flux.images.emplace_back(images[i]);
    } else {
        // Any extension other than the MJPEG and H.264 ones is decoded as MPEG-4.
        flux.images = ImagesDecodees(corps, extension == ExtensionMinute(CodecEnregistre::H264), garde);
    }
    return flux;
}

// The first request comes already read; LitRequete puts each later one in the same string. Any
// other kind of request, a client gone or a stop ends the loop.
void ServeBlocs(int fd, std::string requete, const ContexteTransferts& c)
{
    SortieClient sortie(fd);
    for (;;) {
        const auto r = AnalyseRequetePonctuelle(requete, true);
        if (!r || r->etat != GenreRequete::Ponctuelle || r->genre != GenrePonctuel::Bloc)
            return;
        if (EnDefaut(sortie, CameraDuChemin(c, r->champs[0]), c) || !ServeBloc(sortie, r->champs, c))
            return;
        if (LitRequete(fd, {SilenceBlocsMs, 0}, Horloge(c), c.arret, requete).genre != GenreRequete::Ponctuelle)
            return;
    }
}

void ServeFluxReduit(int fd, std::string_view requete, const std::vector<std::string>& champs,
                     const ContexteTransferts& c)
{
    Journal(c, "request " + std::string(requete));
    SortieClient sortie(fd);
    const CameraServie* camera = CameraNommee(c, champs[0]);
    if (EnDefaut(sortie, camera, c))
        return;
    std::optional<FluxReduit> flux;
    // The request does not name the codec, so each extension is tried in this order and the first
    // file found is used, even if its header then proves unreadable.
    for (CodecEnregistre codec : {CodecEnregistre::Mjpeg, CodecEnregistre::H264, CodecEnregistre::Mpeg4}) {
        if (camera == nullptr || camera->stockage.empty())
            break;
        const std::string nom = NomMinuteLecture(camera->stockage, champs[2], std::stoi(champs[3]),
                                                 std::stoi(champs[4]), ExtensionMinute(codec));
        if (const FichierServi f = TrouveFichierServi(nom, {camera->stockage}, c.disques); f.local) {
            flux = PrepareFluxReduit(*f.local, std::stoi(champs[1]), std::stoi(champs[5]));
            break;
        }
    }
    if (!flux) {
        Journal(c, "reduced-rate stream of " + champs[0] + ": no minute");
        EnvoieTout(sortie, MarqueurFinTransfert, c.arret);
        return;
    }
    std::string entete(TailleEnteteFluxReduit, '\0');
    // The count fills the first four bytes; the rest of the header stays zero.
    zr8::ecritEntier32(reinterpret_cast<uint8_t*>(entete.data()), int32_t(flux->total));
    if (!EnvoieTout(sortie, entete, c.arret))
        return;
    zr8::Clock& horloge = Horloge(c);
    const int64_t debut = horloge.nowMs();
    int64_t derniere = debut;
    for (std::size_t j = 0; j < flux->images.size() && !c.arret.load();) {
        const int64_t maintenant = horloge.nowMs();
        // Each picture is due at a time counted from the start, not from the one before, so delays
        // do not add up: at 120 ms, picture 5 is due at 600 ms. Late pictures go out one after
        // another without waiting.
        if (maintenant >= debut + int64_t(j) * flux->intervalleMs) {
            if (!EnvoieTout(sortie, flux->images[j++], c.arret))
                return;
            // Pictures count as traffic too, so a keep-alive goes out after gardeMs without any
            // sending.
            derniere = maintenant;
        } else if (maintenant - derniere >= c.gardeMs) {
            if (!EnvoieTout(sortie, GardeFluxReduit, c.arret))
                return;
            derniere = maintenant;
        } else if (!sortie.Attend(PasAttenteMs)) {
            return;
        }
    }
    Journal(c, "reduced-rate stream of " + champs[0] + ": " + std::to_string(flux->images.size()) + " pictures of " +
                   std::to_string(flux->total) + " sent");
    if (!EnvoieTout(sortie, MarqueurFinTransfert, c.arret))
        return;
    // After the marker, stays until the client leaves or a stop is asked, sending nothing more.
    while (!c.arret.load() && sortie.Attend(PasAttenteMs)) {
    }
}
