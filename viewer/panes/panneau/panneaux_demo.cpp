// zr8_panneaux_demo: four video panels side by side, each playing a raw stream file in a loop at
// 25 pictures a second from a thread of its own (.264/.h264 H.264, .m4v MPEG-4, .mjpeg JPEG
// pictures), the fourth zoomed on the middle of its picture.
//   zr8_panneaux_demo A B C D [--capture picture.png]
// With --capture the window is saved after two seconds and the program ends.
#include <QApplication>
#include <QHBoxLayout>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "libs/codec/cherche_paquets.h"
#include "viewer/panes/panneau/qj_directx2.h"

namespace {

struct Lecture {
    std::vector<uint8_t> octets;
    int32_t mode = ModeH264;
};

Lecture Ouvre(const std::string& fichier)
{
    std::ifstream f(fichier, std::ios::binary);
    Lecture l{std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {}), ModeH264};
    if (fichier.ends_with(".m4v"))
        l.mode = ModeMPG4;
    else if (fichier.ends_with(".mjpeg") || fichier.ends_with(".mjpg"))
        l.mode = ModeMJPG;
    return l;
}

// The next picture of the stream from pos: its start, and its end through fin; -1 when none.
int32_t Suivante(const Lecture& l, int32_t pos, int32_t* fin)
{
    const uint8_t* d = l.octets.data() + pos;
    const auto n = static_cast<int32_t>(l.octets.size()) - pos;
    bool cle = false;
    switch (l.mode) {
    case ModeMPG4:
        return CherchePaquetMP4(d, n, false, fin);
    case ModeMJPG:
        return CherchePaquetMJPEG(d, n, fin);
    default:
        return CherchePaquetH264(d, n, false, fin, &cle);
    }
}

void Joue(const Lecture& l, TQJDirectX2& panneau, const std::atomic<bool>& fini)
{
    int32_t pos = 0;
    while (!fini) {
        int32_t fin = 0;
        const int32_t debut = Suivante(l, pos, &fin);
        if (debut < 0) {
            pos = 0; // the end of the file: from the start again
            continue;
        }
        const int32_t longueur = fin - debut;
        panneau.SetPointeur(l.octets.data() + pos + debut, &longueur);
        pos += fin;
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::vector<std::string> fichiers;
    std::string capture;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--capture" && i + 1 < argc)
            capture = argv[++i];
        else
            fichiers.emplace_back(argv[i]);
    }
    if (fichiers.size() != 4) {
        std::fprintf(stderr, "zr8_panneaux_demo A B C D [--capture picture.png]\n");
        return 2;
    }
    QWidget fenetre;
    fenetre.setWindowTitle("Panneaux vidéo");
    auto* rangee = new QHBoxLayout(&fenetre);
    std::vector<Lecture> lectures;
    std::vector<TQJDirectX2*> panneaux;
    for (const auto& fichier : fichiers) {
        lectures.push_back(Ouvre(fichier));
        auto* panneau = new TQJDirectX2(&fenetre);
        // Four 16:9 panels side by side within a 1280-pixel screen.
        panneau->setMinimumSize(288, 162);
        rangee->addWidget(panneau);
        panneaux.push_back(panneau);
    }
    fenetre.show();
    for (std::size_t i = 0; i < panneaux.size(); ++i) {
        panneaux[i]->CreateGraph();
        panneaux[i]->ConstruitGraph(lectures[i].mode);
        panneaux[i]->Play();
        panneaux[i]->AspectRatio(false);
    }
    panneaux[3]->SetZoom(25, 25, 50, 50);
    std::atomic<bool> fini{false};
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < panneaux.size(); ++i)
        threads.emplace_back([&, i] { Joue(lectures[i], *panneaux[i], fini); });
    if (!capture.empty())
        QTimer::singleShot(2000, &fenetre, [&] {
            fenetre.grab().save(QString::fromStdString(capture));
            app.quit();
        });
    const int code = app.exec();
    fini = true;
    for (auto& t : threads)
        t.join();
    for (auto* panneau : panneaux)
        panneau->StopGraph();
    return code;
}
