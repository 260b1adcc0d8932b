#pragma once
// Colours and fonts of the data-source windows' controls: the memos' and panels' look.
#include <QPlainTextEdit>
#include <cstdint>

// Background (window and base roles) of a control.
void ColoreControle(QWidget* controle, int32_t bgr);
// A read-only memo in Courier New 13 bold on `fond`, without frame.
QPlainTextEdit* MemoDonnees(QWidget* parent, const char* nom, int32_t fond);
