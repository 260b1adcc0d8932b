#pragma once
// The width of the settings tree beside the pages: wide enough for its longest label, within a
// third of the window and leaving the pages the room the widest of them needs (in a narrower
// window the tree gives way and its nodes show their whole labels on hover), until the user drags
// the splitter; from then on the user's width, kept in the user's settings file for the next start.
#include <QObject>
#include <functional>
#include <optional>

class QSplitter;
class QTreeWidget;

// The room the tree's labels need: the longest label of every node, expanded or not, with its
// indentation and icon, plus the frame and a vertical scroll bar (so that a scroll bar coming
// with an expanded branch cuts no label).
int LargeurLibellesArbre(const QTreeWidget& arbre);

// The tree panel's width: the user's width when there is one, else what the labels need, at most
// a third of `largeurTotale` and at most what leaves the pages their room.
int LargeurPanneauArbre(int besoin, int largeurTotale, std::optional<int> choixUtilisateur);

class LargeurArbre final : public QObject {
public:
    // `marges`: the panel's room around the tree (its skin border on both sides).
    LargeurArbre(QSplitter* separateur, QTreeWidget* arbre, std::function<int()> marges);

    // Sizes the tree panel again (after the tree was rebuilt, or the window resized).
    void Ajuste();
    // Writes the user's width to the user's settings file, when the user chose one.
    void Retient() const;

    std::optional<int> ChoixUtilisateur() const { return choix_; }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QSplitter* separateur_;
    QTreeWidget* arbre_;
    std::function<int()> marges_;
    std::optional<int> choix_;
};
