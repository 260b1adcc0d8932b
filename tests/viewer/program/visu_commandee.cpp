// The viewer's own entry driven by a test through its standard input, one command a line,
// answered on its standard output from the viewer's event loop:
//   "etat"  -> "etat " and one letter a pane 1..16 of the mosaic, read from the pane's picture:
//              I  pictures of the stream (decoded within two seconds, the picture not black)
//              D  the fault picture ("DEFAUT CAMERA" in red over white)
//              L  the logo (an all-black picture: the demo has no logo file)
//              ?  anything else
//   "clic"  -> clicks the 16-pane mosaic button, then "clic".
//   "lecture" (started with MAGNETO) -> the 4-pane mosaic, the hour 10 and Play: the recorded
//              minutes of four cameras asked from the recorder, then "lecture".
// Before the first answer the window is opened and its start has ended ("pret" is written).
// The decoding sheds its work for this process's own load only: the machine may be shared.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QSocketNotifier>
#include <QTimer>
#include <QToolButton>
#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "controls/qjv_bouton.h"
#include "platform/qt/fil_principal_qt.h"
#include "tests/support/charge/sources_processus_seul.h"
#include "tools/viewer/pilote_visu.h"
#include "viewer/entree_visu.h"
#include "viewer/shell/application_visu.h"
#include "viewer/base/etape_thread.h"
#include "viewer/shell/voies/groupe_voie.h"

namespace {

constexpr int VoiesPilotees = 16;

bool Rouge(QRgb p) { return qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80; }

// The fault mark: red text over white in the top-left corner of the picture.
bool MarqueDefaut(const QImage& image)
{
    int rouges = 0, blancs = 0;
    for (int y = 10; y < std::min(image.height(), 30); ++y)
        for (int x = 10; x < std::min(image.width(), 110); ++x) {
            const QRgb p = image.pixel(x, y);
            rouges += Rouge(p);
            blancs += p == qRgb(255, 255, 255);
        }
    return rouges > 0 && blancs > 0;
}

bool Noire(const QImage& image)
{
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            if ((image.pixel(x, y) & 0xffffff) != 0)
                return false;
    return true;
}

class Pilote {
public:
    explicit Pilote(QWidget& fenetre) : fenetre_(fenetre) {}

    std::string Etat()
    {
        const auto maintenant = std::chrono::steady_clock::now();
        std::string etat = "etat ";
        for (int voie = 0; voie < VoiesPilotees; ++voie) {
            const int32_t decodees = CompteurThread.Decodage[voie].load();
            if (decodees != decodees_[voie])
                changement_[voie] = maintenant;
            decodees_[voie] = decodees;
            etat += Lettre(voie, maintenant - changement_[voie] < FraicheurImages);
        }
        return etat;
    }

    void Clic() { fenetre_.findChild<QToolButton*>("BoutonMosaique16")->click(); }

    void Lecture()
    {
        fenetre_.findChild<QLineEdit*>("DebutAutoRemplissage")->setText("1");
        fenetre_.findChild<QCheckBox*>("FlagAutoRemplissage")->setChecked(true);
        fenetre_.findChild<QToolButton*>("BoutonMosaique4")->click();
        for (const char* nom : {"H10", "BoutonPlay"})
            if (auto* bouton = fenetre_.findChild<TQJBouton*>(nom); bouton && bouton->OnClick)
                bouton->OnClick(bouton);
    }

private:
    // Pictures decoded this long ago still count as the pane's stream.
    static constexpr std::chrono::seconds FraicheurImages{2};

    char Lettre(int voie, bool nouvelles) const
    {
        auto* image = fenetre_.findChild<TImageVoie*>(QString("Image%1").arg(voie + 1));
        if (!image || !image->isVisible() || image->Picture().isNull())
            return '?';
        const QImage picture = image->Picture().convertToFormat(QImage::Format_RGB32);
        if (MarqueDefaut(picture))
            return 'D';
        if (Noire(picture))
            return 'L';
        return nouvelles ? 'I' : '?';
    }

    QWidget& fenetre_;
    std::array<int32_t, VoiesPilotees> decodees_{};
    std::array<std::chrono::steady_clock::time_point, VoiesPilotees> changement_{};
};

void Ecrit(const std::string& ligne)
{
    std::printf("%s\n", ligne.c_str());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    ApplicationVisu application(argc, argv);
    zr8::installeExecutionFilPrincipalQt();
    zr8::test::SourcesProcessusSeul processusSeul(SourcesCpuSysteme());
    RemplaceSourcesCpuSysteme(&processusSeul);
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);

    std::unique_ptr<Pilote> pilote;
    std::unique_ptr<QSocketNotifier> entree;
    std::string recu;
    QTimer attente;
    SurFenetrePrete(attente, 100, [&](QWidget* fenetre) {
        attente.stop();
        pilote = std::make_unique<Pilote>(*fenetre);
        entree = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(entree.get(), &QSocketNotifier::activated, [&] {
            char octets[256];
            const ssize_t n = read(STDIN_FILENO, octets, sizeof octets);
            if (n <= 0) {
                entree->setEnabled(false);
                return;
            }
            recu.append(octets, static_cast<std::size_t>(n));
            for (auto fin = recu.find('\n'); fin != std::string::npos; fin = recu.find('\n')) {
                const std::string commande = recu.substr(0, fin);
                recu.erase(0, fin + 1);
                if (commande == "etat")
                    Ecrit(pilote->Etat());
                else if (commande == "clic") {
                    pilote->Clic();
                    Ecrit("clic");
                } else if (commande == "lecture") {
                    pilote->Lecture();
                    Ecrit("lecture");
                }
            }
        });
        Ecrit("pret");
    });
    const int statut = WinMain(arguments);
    RemplaceSourcesCpuSysteme(nullptr);
    return statut;
}
