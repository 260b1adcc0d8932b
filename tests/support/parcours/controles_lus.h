#pragma once
// How the journey driver finds a control as a user does, by what they read on the screen: a
// caption or a hint, the label beside a field, an element's text in a list (program's thread).
#include <QList>
#include <QModelIndex>
#include <QString>
#include <string>

class QAbstractItemView;
class QWidget;

namespace zr8::test {

QString SansRaccourci(QString texte);
// What a user reads on the control: its caption, else its hint.
bool SeLit(const QWidget& w, const QString& legende);
// The program's windows a user can reach first: the modal dialog, then the others.
QList<QWidget*> Fenetres();
// The window is maximised by the window manager: its frame, title bar included, covers its
// screen's available area and ends there.
bool MaximiseeSurEcran(const QWidget& fenetre);
// The modal dialog or box that shows, else null.
QWidget* BoiteOuverte();
// A visible label of `boite` reads `texte` (part of its text).
bool BoiteLit(const QWidget& boite, const QString& texte);
// The first visible control of `dans` (and their children) that reads `legende`.
QWidget* Cherche(const QList<QWidget*>& dans, const QString& legende);
// The visible field (line, number, drop-down list, text) of `dans` whose hint reads `libelle`,
// else the one nearest the right of the visible label that reads so, else the nearest below it.
QWidget* ChercheChamp(const QList<QWidget*>& dans, const QString& libelle);
// What a user reads of an element's text: the text before a wide gap of blanks, which pushes the
// rest out of sight (an id beside a camera's label).
QString TexteVu(const QString& affiche);
// The text a field shows (a drop-down list: its current element).
QString TexteChamp(const QWidget& champ);
// The first element of the visible views of `dans` (a view among them or inside them) whose
// shown text is `texte` (its runs of blanks read as one; or the text before a wide gap of blanks,
// which pushes the rest out of sight); "A > B": the first reading B under the first reading A.
QModelIndex ChercheElement(const QList<QWidget*>& dans, const QString& texte, QAbstractItemView** vue);
std::string Texte(const QString& s);
std::string Nom(const QWidget* w);
// What keeps a user from the point `local` of the control: another control lies there, or it
// lies outside the control's window; empty when nothing does.
std::string ObstacleEn(QWidget& controle, const QPoint& local);

} // namespace zr8::test
