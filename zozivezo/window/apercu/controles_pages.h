#pragma once
// How the preview drawing reaches the analysis pages: the open page of a class, its controls
// by their names, the pictures of one paint decoded once, and the pen and shapes they share.
#include <QImage>
#include <QLabel>
#include <QPen>
#include <QPixmap>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>

#include "zozivezo/acquisition/etat_lignes.h"
#include "zozivezo/analysis/th_affichage_reglage.h"
#include "zozivezo/pages/frame/classes_fiches.h"
#include "zozivezo/pages/frame/donnees_pages.h"

class QPainter;
class QWidget;

inline constexpr int32_t CouleurTache = 0x0000FF; // motion spots and objects: red

// Runs one drawing step; an error (a picture that does not load, a failed save) abandons that
// step only.
void GardeEtape(const std::function<void()>& etape);

// The pen of every drawing of the preview: the colour, 3 pixels wide.
QPen StyloApercu(int32_t couleur);

inline constexpr int RayonPoint = 5;  // a lone region or door point
inline constexpr int RayonTache = 10; // a motion spot or a wrong-way track
// The circle from (x - rayon, y - rayon) to (x + rayon, y + rayon), and a line.
void Cercle(QPainter& peintre, PointLigne centre, int rayon);
void Ligne(QPainter& peintre, PointLigne a, PointLigne b);

// The page of that class while its open flag is set.
QWidget* PageOuverte(ClasseFiche classe);
// The picture control of that name on the page, if any.
QLabel* ImageDePage(QWidget* page, const char* nom);
// The checked state of the check box or radio button of that name; unset when the page has none.
std::optional<bool> Coche(QWidget* page, const char* nom);

// A picture of the paint that does not load: the step that needs it is abandoned.
struct ImageIllisible : std::runtime_error {
    ImageIllisible() : std::runtime_error("picture does not load") {}
};

// The live and detection pictures of one paint, each decoded at most once.
class ImagesDecodees {
public:
    explicit ImagesDecodees(const ImagesApercu& images) : images_(images) {}
    const QImage& Directe() { return decode(directe_, images_.Directe); }
    const QImage& Retour() { return decode(retour_, images_.Retour); }

private:
    const QImage& decode(std::optional<QImage>& image, const std::vector<uint8_t>& octets);
    const ImagesApercu& images_;
    std::optional<QImage> directe_;
    std::optional<QImage> retour_;
};
