/*
 * Asks the veto before the current item changes, then drops selections that would leave that item
 * out.
 */
#include "zozivezo/window/selection_vetoable.h"

void SelectionVetoable::setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command)
{
    // An invalid index, or the item already current, goes through without asking the veto.
    if (index.isValid() && index != currentIndex() && Veto && !Veto(index))
        return;
    QItemSelectionModel::setCurrentIndex(index, command);
}

void SelectionVetoable::select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command)
{
    const bool choisit = command & (QItemSelectionModel::Select | QItemSelectionModel::Toggle);
    if (choisit && currentIndex().isValid() && !selection.isEmpty() && !selection.contains(currentIndex()))
        return;
    QItemSelectionModel::select(selection, command);
}
