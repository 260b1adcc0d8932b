#pragma once
// What every tab of the event search dialog shares: the language texts by control name, the
// "Effacer la recherche précédente ?" question, the search feedback (label and hourglass), the
// camera table of the dialog, the curves of a chart and the dates of two pickers.
#include <QString>
#include <chrono>
#include <string>
#include <vector>

#include "viewer/search/cameras_recherche.h"
#include "viewer/search/recherche_evenements.h"

class QChart;
class QDateEdit;
class QLineSeries;
class QListWidget;
class QWidget;

// Text number of each control of the dialog that has one (controls of several tabs share a text).
struct TexteControle {
    const char* controle;
    int numero;
};
const std::vector<TexteControle>& TextesRecherche();

// Puts every text of the table on the control of that name under `fenetre`, when the language
// table has it; other controls keep their captions.
void PoseTextesRecherche(QWidget& fenetre);

// Caption of the dialog's boxes.
inline constexpr const char* TitreBoitesRecherche = "quelvoZR8";

// The height of a group box that runs down a whole tab page: the pages are 578 pixels high under
// the tab bar; the box keeps the 8 pixels it has above it below it too.
inline constexpr int HauteurGroupe = 562;

// Asks "Effacer la recherche précédente ?" when `liste` is not empty and empties it on yes.
void QuestionEffaceRecherche(QListWidget& liste);

// While it lives: `label` shown and repainted, the hourglass cursor on the screen.
class RetourRecherche {
public:
    explicit RetourRecherche(QWidget& label);
    ~RetourRecherche();
    RetourRecherche(const RetourRecherche&) = delete;
    RetourRecherche& operator=(const RetourRecherche&) = delete;

private:
    QWidget& label_;
};

// The dialog's camera table, filled once at creation.
TableRecherche& CamerasDialogue();

std::chrono::sys_days JourDe(const QDateEdit& date);

// The table entries of the camera list's selected lines, in list order, at most `maximum`.
std::vector<CameraRecherche> CamerasChoisies(const QListWidget& liste, std::size_t maximum);

// Appends the points' values to a line series, one x step per point.
void AjoutePoints(QLineSeries& serie, const std::vector<PointCourbe>& points);
// The chart's bottom axis labelled with the points' labels (about a dozen, fewer on a narrow
// chart, so that each label shows whole) and its left axis from 0 to the largest value; every
// series of the chart on those axes. A series of one point (one day counted by the day) shows
// that point as a marker with its value, in the middle of the chart.
void PoseAxes(QChart& chart, const std::vector<PointCourbe>& points, int64_t maximum);

// Windows-1252 text for Qt and back.
QString Texte(const std::string& cp1252);
std::string Cp1252(const QString& texte);
