#include "viewer/panes/panneau/qj_directx2.h"

#include <QPainter>
#include <algorithm>
#include <thread>

#include "libs/codec/decodeur_video.h"
#include "libs/codec/cherche_paquets.h"
#include "viewer/panes/panneau/images_noires.h"
#include "viewer/base/trace_visu.h"

namespace {

CodecVideo CodecDuMode(int32_t mode)
{
    switch (mode) {
    case ModeMPG4:
        return CodecVideo::Mpeg4;
    case ModeMJPG:
        return CodecVideo::Mjpeg;
    default:
        return CodecVideo::H264;
    }
}

// The size a picture placed at largeur x hauteur is converted to: an odd width one pixel less
// (its last column stays black), as libswscale converts odd widths through a path several times
// slower.
QSize TailleConvertie(int32_t largeur, int32_t hauteur)
{
    return {largeur > 1 ? largeur & ~1 : largeur, hauteur};
}

// Takes the lock within the given time, trying every millisecond (the push in flight ends).
bool VerrouBorne(std::unique_lock<std::mutex>& verrou, std::chrono::milliseconds attente)
{
    const auto limite = std::chrono::steady_clock::now() + attente;
    while (!verrou.try_lock()) {
        if (std::chrono::steady_clock::now() >= limite)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace

TQJDirectX2::TQJDirectX2(QWidget* owner) : QWidget(owner)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TQJDirectX2::~TQJDirectX2()
{
    EnLecture = false;
    std::lock_guard verrou(decodeurVerrou_);
    decodeur_.reset();
}

void TQJDirectX2::CreateGraph()
{
    graphe_ = true;
    EnLecture = false;
    FenetreAttachee = false;
}

bool TQJDirectX2::ConstruitGraph(int32_t mode)
{
    if (EnLecture || !graphe_ || mode < ModeH264 || mode > ModeMJPG)
        return false;
    // Pushed pictures come as the scanners cut them (parameter sets alone, a slice a push):
    // the decoder shows each picture once whole.
    auto decodeur = std::make_unique<DecodeurVideo>(CodecDuMode(mode), true);
    {
        std::lock_guard verrou(decodeurVerrou_);
        ModeCodec = mode;
        if (decodeur->Ouvert())
            decodeur_ = std::move(decodeur); // a decoder that cannot be made is not added
        else
            decodeur_.reset();
        largeurVideo_ = 0;
        hauteurVideo_ = 0;
    }
    // A new graph shows nothing until its first picture: never the last one of a camera before.
    OublieCadre();
    FenetreAttachee = true;
    ChangeTaille();
    return true;
}

void TQJDirectX2::Play()
{
    if (graphe_)
        EnLecture = true;
}

void TQJDirectX2::Stop()
{
    if (!EnLecture.exchange(false))
        return;
    std::unique_lock verrou(decodeurVerrou_, std::defer_lock);
    if (!VerrouBorne(verrou, AttenteArret)) {
        // A push that does not end keeps the decoder; the next build or the panel's end drops it.
        EcritLog("DX : arrêt sans fin de l'image en cours", 0);
        FenetreAttachee = false;
        return;
    }
    FenetreAttachee = false;
    decodeur_.reset();
    decodeurJpeg_.reset();
    verrou.unlock();
    OublieCadre();
}

void TQJDirectX2::Pause()
{
    EnLecture = false;
}

void TQJDirectX2::RemoveAllFilters()
{
    FenetreAttachee = false;
    RetireDecodeur();
}

void TQJDirectX2::RetireDecodeur()
{
    std::lock_guard verrou(decodeurVerrou_);
    decodeur_.reset();
    decodeurJpeg_.reset();
}

// The graph's decoder, or for a whole JPEG picture (FF D8 FF) in a graph of another codec the
// JPEG one. Under decodeurVerrou_.
DecodeurVideo* TQJDirectX2::DecodeurPour(const uint8_t* tampon, std::size_t longueur)
{
    const bool jpeg = longueur > 3 && tampon[0] == 0xFF && tampon[1] == 0xD8 && tampon[2] == 0xFF;
    if (!jpeg || ModeCodec.load() == ModeMJPG)
        return decodeur_.get();
    if (!decodeurJpeg_)
        decodeurJpeg_ = std::make_unique<DecodeurVideo>(CodecVideo::Mjpeg);
    return decodeurJpeg_->Ouvert() ? decodeurJpeg_.get() : nullptr;
}

void TQJDirectX2::SetPointeur(const uint8_t* tampon, const int32_t* longueur, uint64_t source) noexcept
{
    if (!EnLecture || !tampon || !longueur || *longueur <= 0)
        return;
    try {
        Pousse(tampon, static_cast<std::size_t>(*longueur), source);
    } catch (...) {
        // A picture that cannot be shown (no memory for it) is dropped like one that does not decode.
    }
}

void TQJDirectX2::Pousse(const uint8_t* tampon, std::size_t longueur, uint64_t camera)
{
    std::lock_guard verrou(decodeurVerrou_);
    if (!EnLecture || !decodeur_)
        return;
    ++poussees_;
    DecodeurVideo* decodeur = DecodeurPour(tampon, longueur);
    if (decodeur == nullptr || !decodeur->DecodeEntiere(tampon, static_cast<int32_t>(longueur)))
        return;
    dernierJpeg_ = decodeur == decodeurJpeg_.get();
    derniereSource_ = camera;
    const Dimensions video = decodeur->TailleDerniere();
    largeurVideo_ = video.largeur;
    hauteurVideo_ = video.hauteur;
    const QSize panneau(largeurPanneau_, hauteurPanneau_);
    if (panneau.isEmpty())
        return;
    ZoomPourcent zoom;
    {
        std::lock_guard verrouZoom(zoomVerrou_);
        zoom = zoom_;
    }
    const RectangleImage source = SourceZoom(video.largeur, video.hauteur, zoom);
    const RectangleImage place =
        PlaceDansPanneau(source.largeur, source.hauteur, panneau.width(), panneau.height(), etirer_);
    const QSize converti = TailleConvertie(place.largeur, place.hauteur);
    const int largeurImage = (converti.width() + 3) & ~3; // rows of a multiple of 16 bytes
    if (travail_.width() != largeurImage || travail_.height() != converti.height())
        travail_ = QImage(largeurImage, converti.height(), QImage::Format_RGB32);
    if (travail_.isNull() || !decodeur->ConvertitDerniere(source, converti.width(), converti.height(), travail_.bits(),
                                                          static_cast<int32_t>(travail_.bytesPerLine())))
        return;
    {
        std::lock_guard verrouCadre(cadreVerrou_);
        std::swap(cadre_.image, travail_);
        cadre_.panneau = panneau;
        cadre_.position = QPoint(place.gauche, place.haut);
        cadre_.visible = QRect(QPoint(0, 0), converti);
        cadre_.source = camera == SourceBlanche ? 0 : camera;
    }
    MetAJourCadre();
}

// The picture shown goes (a worker thread or the main thread); the panel paints black.
void TQJDirectX2::OublieCadre()
{
    {
        std::lock_guard verrouCadre(cadreVerrou_);
        cadre_.image = QImage();
        cadre_.source = 0;
    }
    MetAJourCadre();
}

// A picture of a camera the window no longer shows on this panel. Main thread.
bool TQJDirectX2::CadrePerime(uint64_t source) const
{
    return source != 0 && SourceValide && !SourceValide(source);
}

void TQJDirectX2::Revalide()
{
    uint64_t source = 0;
    {
        std::lock_guard verrouCadre(cadreVerrou_);
        if (cadre_.image.isNull())
            return;
        source = cadre_.source;
    }
    if (!CadrePerime(source))
        return;
    std::lock_guard verrouCadre(cadreVerrou_);
    if (cadre_.source == source)
        cadre_.image = QImage();
    update();
}

// Asks the main thread once to paint the newest picture.
void TQJDirectX2::MetAJourCadre()
{
    if (!miseAJourDemandee_.exchange(true))
        QMetaObject::invokeMethod(this, [this] { update(); }, Qt::QueuedConnection);
}

void TQJDirectX2::SetZoom(int32_t x, int32_t y, int32_t w, int32_t h)
{
    std::lock_guard verrou(zoomVerrou_);
    zoom_ = {x, y, w, h};
}

void TQJDirectX2::AspectRatio(bool etirer)
{
    if (EnLecture)
        etirer_ = etirer;
}

void TQJDirectX2::GetSize(int32_t* largeur, int32_t* hauteur) const
{
    if (!EnLecture || !largeur || !hauteur)
        return;
    ZoomPourcent zoom;
    {
        std::lock_guard verrou(zoomVerrou_);
        zoom = zoom_;
    }
    const RectangleImage source = SourceZoom(largeurVideo_, hauteurVideo_, zoom);
    *largeur = source.largeur;
    *hauteur = source.hauteur;
}

void TQJDirectX2::Snapshot(QPixmap& image)
{
    image = grab();
}

QImage TQJDirectX2::ImagePhoto()
{
    uint64_t source = 0;
    const QImage image = DerniereImage(source);
    if (!image.isNull())
        return source == SourceBlanche || CadrePerime(source) ? QImage() : image;
    return PeintUneImage() ? grab().toImage() : QImage();
}

bool TQJDirectX2::PeintUneImage()
{
    uint64_t source = 0;
    {
        std::lock_guard verrou(cadreVerrou_);
        if (cadre_.image.isNull())
            return false;
        source = cadre_.source;
    }
    return !CadrePerime(source);
}

QImage TQJDirectX2::DerniereImage(uint64_t& source)
{
    std::lock_guard verrou(decodeurVerrou_);
    DecodeurVideo* decodeur = dernierJpeg_ ? decodeurJpeg_.get() : decodeur_.get();
    source = derniereSource_;
    if (decodeur == nullptr)
        return {};
    const Dimensions video = decodeur->TailleDerniere();
    if (video.largeur <= 0 || video.hauteur <= 0)
        return {};
    QImage image(video.largeur, video.hauteur, QImage::Format_RGB32);
    if (image.isNull() || !decodeur->ConvertitDerniere({0, 0, video.largeur, video.hauteur}, video.largeur,
                                                       video.hauteur, image.bits(),
                                                       static_cast<int32_t>(image.bytesPerLine())))
        return {};
    return image;
}

bool TQJDirectX2::Clear()
{
    if (!EnLecture)
        return false;
    switch (ModeCodec.load()) {
    case ModeH264:
        ClearH264();
        break;
    case ModeMPG4:
        TamponEffacement.assign(BlackMPG4.begin(), BlackMPG4.end());
        PousseEffacement();
        break;
    case ModeMJPG:
        TamponEffacement.assign(BlackMJPG.begin(), BlackMJPG.end());
        PousseEffacement();
        break;
    }
    return false;
}

// Four pushes of the pieces ChercheImageH264 cuts from the blank sequence: the parameter sets
// with the key picture, then the P pictures. The copy stops one byte before the next piece's
// start code (a 4-byte code's leading zero) and never runs past the data.
void TQJDirectX2::ClearH264()
{
    const auto taille = static_cast<int32_t>(BlackH264.size());
    int32_t p = 0;
    for (int i = 0; i < 4 && p < taille; ++i) {
        ChercheImageH264(BlackH264.data() + p, taille - p);
        const int32_t longueur = std::min(FinImage - 1, taille - p);
        if (longueur <= 0)
            return;
        TamponEffacement.assign(BlackH264.begin() + p, BlackH264.begin() + p + longueur);
        p += FinImage;
        PousseEffacement();
    }
}

void TQJDirectX2::PousseEffacement()
{
    const auto longueur = static_cast<int32_t>(TamponEffacement.size());
    SetPointeur(TamponEffacement.data(), &longueur, SourceBlanche);
}

void TQJDirectX2::ChangeTaille()
{
    if (!FenetreAttachee)
        return;
    RectangleFenetre = {0, 0, width(), height()};
    largeurPanneau_ = width();
    hauteurPanneau_ = height();
}

int32_t TQJDirectX2::ChercheImageH264(const uint8_t* tampon, int32_t longueur)
{
    int32_t fin = FinImage;
    const int32_t debut = ::ChercheImageH264(tampon, longueur, &fin);
    if (debut >= 0) {
        DebutImage = debut;
        FinImage = fin;
    }
    return debut;
}

void TQJDirectX2::resizeEvent(QResizeEvent*)
{
    ChangeTaille();
}

void TQJDirectX2::FixeAttente(const QImage& attente)
{
    attente_ = attente;
    update();
}

void TQJDirectX2::paintEvent(QPaintEvent*)
{
    miseAJourDemandee_ = false;
    QPainter peintre(this);
    peintre.fillRect(rect(), Qt::black);
    const auto enAttente = [&] {
        if (!attente_.isNull())
            peintre.drawImage(rect(), attente_);
    };
    uint64_t source = 0;
    {
        std::lock_guard verrou(cadreVerrou_);
        source = cadre_.source;
    }
    // Asked without the picture's lock: the window's answer takes the pane's lock.
    if (CadrePerime(source)) {
        enAttente();
        return;
    }
    std::lock_guard verrou(cadreVerrou_);
    // A newer picture came meanwhile: its own repaint is asked for.
    if (cadre_.source != source || cadre_.panneau != size() || cadre_.image.isNull()) {
        if (cadre_.image.isNull())
            enAttente();
        return;
    }
    peintre.drawImage(cadre_.position, cadre_.image, cadre_.visible);
    ++peintes_;
    if (Peinte)
        Peinte(cadre_.image.copy(cadre_.visible));
}
