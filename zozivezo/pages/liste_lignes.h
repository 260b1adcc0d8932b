#pragma once
// ListeLignes: the list box of the pickers. Each item's text is one picker line (Windows-1252
// kept through the Qt text); a sorted list inserts each line at its place by text, ignoring
// case with the suite's Windows-1252 folding, after the lines equal to it. Lines are shown as
// they stand, never elided, without a horizontal scroll bar, as a list box shows them.
#include <QListWidget>
#include <string>
#include <vector>

class ListeLignes final : public QListWidget {
public:
    ListeLignes(bool trie, QWidget* parent);

    bool Triee() const { return trie_; }
    void Ajoute(const std::string& ligne);
    // Single selection (the current line is the selected one) or several lines.
    void FixeSelectionMultiple(bool multiple);
    bool SelectionMultiple() const { return selectionMode() != QAbstractItemView::SingleSelection; }
    // A current line that is selected (a focused list with nothing chosen has none).
    bool AUneLigneCourante() const { return currentItem() && currentItem()->isSelected(); }
    // No current line and no line selected.
    void EffaceLigneCourante();
    // The selected lines in list order (single selection: the current line).
    std::vector<int> LignesSelectionnees() const;

private:
    bool trie_;
};
