/*
 * Dialogs go through a runner held in a function-local static; while it is empty, ExecuteModal
 * falls back to QDialog::exec.
 */
#include "zozivezo/pages/frame/execution_modale.h"

#include <QDialog>

namespace {

ExecuteurModal& executeur()
{
    static ExecuteurModal e;
    return e;
}

} // namespace

int ExecuteModal(ClasseFiche classe, QDialog& dialogue)
{
    if (executeur())
        return executeur()(classe, dialogue);
    return dialogue.exec();
}

void FixeExecuteurModal(ExecuteurModal e) { executeur() = std::move(e); }
