#pragma once
// How a page runs its pickers and dialogs: modally, through one replaceable runner, so that
// tests answer a picker by filling the result block the form would fill (SelectionListe and
// the like) instead of showing it.
#include <functional>

#include "zozivezo/pages/frame/classes_fiches.h"

class QDialog;

// Runs `dialogue` (of form class `classe`) and returns its result code.
using ExecuteurModal = std::function<int(ClasseFiche classe, QDialog& dialogue)>;

int ExecuteModal(ClasseFiche classe, QDialog& dialogue);
// Null: back to QDialog::exec.
void FixeExecuteurModal(ExecuteurModal executeur);
