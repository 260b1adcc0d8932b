#pragma once
// Qt's own texts (file dialogs, standard buttons, edit menus) and the program's dates follow the
// program's language: Qt's translation of its widgets for that language is installed (Debian's
// qt6-translations-l10n) and its locale becomes the default one.
#include <QLocale>

namespace zr8 {

// Replaces the translation installed by an earlier call. A language Qt ships no translation for
// (English among them) keeps Qt's English texts. False when no translation was installed.
bool AppliqueLangueQt(const QLocale& langue);

} // namespace zr8
