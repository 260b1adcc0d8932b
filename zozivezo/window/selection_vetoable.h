#pragma once
// A selection model whose current item moves only when a veto allows it. Qt's views have no
// vetoable selection change: every move (mouse, keys, a selection by code) goes through
// setCurrentIndex here, so the refusal is in one place.
#include <QItemSelectionModel>
#include <functional>

class SelectionVetoable final : public QItemSelectionModel {
public:
    using QItemSelectionModel::QItemSelectionModel;

    // True when the current item may become `index`; unset: every move goes ahead.
    std::function<bool(const QModelIndex& index)> Veto;

    void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override;
    // A selection that leaves out the current item belongs to a refused move: ignored.
    void select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) override;
    using QItemSelectionModel::select;
};
