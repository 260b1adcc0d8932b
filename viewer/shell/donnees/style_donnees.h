#pragma once
// Colours and fonts of the data-source windows' controls: Windows colours (0x00BBGGRR) made Qt's,
// the memos' and panels' look.
#include <QColor>
#include <QPlainTextEdit>
#include <cstdint>

QColor CouleurWindows(int32_t bgr);
// Background (window and base roles) of a control.
void ColoreControle(QWidget* controle, int32_t bgr);
// A read-only memo in Courier New 13 bold on `fond`, without frame.
QPlainTextEdit* MemoDonnees(QWidget* parent, const char* nom, int32_t fond);
