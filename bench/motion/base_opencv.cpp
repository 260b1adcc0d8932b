/*
 * Holds the working images between calls so that their memory can be reused from one picture to
 * the next. Each Analyse compares its picture with the grey one left by the call before, so
 * pictures must come in order and have the size given to the constructor. The first is compared
 * with black.
 */
#include "base_opencv.h"

#include <algorithm>
#include <array>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace zr8::bench {

struct BaseOpenCv::Etat {
    int hauteur;
    int largeur;
    cv::Mat gris, precedent, difference, masque, ouvert, etiquettes, statistiques, centres;
    cv::Mat noyau = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));
};

BaseOpenCv::BaseOpenCv(int hauteur, int largeur) : etat_(std::make_unique<Etat>())
{
    etat_->hauteur = hauteur;
    etat_->largeur = largeur;
    etat_->precedent = cv::Mat::zeros(hauteur, largeur, CV_8UC1);
}

BaseOpenCv::~BaseOpenCv() = default;

int BaseOpenCv::Analyse(const uint8_t* pixels, int seuilGris, int64_t aireMin)
{
    Etat& e = *etat_;
    // Wraps the caller's pixels without copying them, with rows of exactly 3 * largeur bytes; the
    // cast is only for Mat's constructor, as the pixels are just read.
    const cv::Mat bgr(e.hauteur, e.largeur, CV_8UC3, const_cast<uint8_t*>(pixels));
    cv::cvtColor(bgr, e.gris, cv::COLOR_BGR2GRAY);
    cv::absdiff(e.gris, e.precedent, e.difference);
    cv::threshold(e.difference, e.masque, seuilGris, 255, cv::THRESH_BINARY);
    cv::morphologyEx(e.masque, e.ouvert, cv::MORPH_OPEN, e.noyau);
    const int n = cv::connectedComponentsWithStats(e.ouvert, e.etiquettes, e.statistiques, e.centres, 8, CV_32S);
    // Swaps the headers, not the pixels: this grey image becomes the next reference and the old
    // one is overwritten by the next conversion.
    std::swap(e.gris, e.precedent);
    std::array<int, 10> plusGrandes{};
    int nombre = 0;
    for (int i = 1; i < n; ++i) { // 0 is the background
        const int aire = e.statistiques.at<int>(i, cv::CC_STAT_AREA);
        if (aire < aireMin)
            continue;
        int place = std::min(nombre, 9);
        // With ten kept, a blob no larger than the smallest is dropped, so on equal areas the
        // first found stays.
        if (nombre == 10 && aire <= e.statistiques.at<int>(plusGrandes[9], cv::CC_STAT_AREA))
            continue;
        nombre = std::min(nombre + 1, 10);
        // Insertion by falling area: after 50 and 80, an area of 60 moves 50 down and gives 80,
        // 60, 50.
        while (place > 0 && e.statistiques.at<int>(plusGrandes[place - 1], cv::CC_STAT_AREA) < aire) {
            plusGrandes[place] = plusGrandes[place - 1];
            --place;
        }
        plusGrandes[place] = i;
    }
    return nombre;
}

} // namespace zr8::bench
