// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own words (its file dialogs, the buttons of its message boxes, the question before a
// file is replaced, the names of keys in menus) in the desktop's language, from the
// translations Qt ships (Debian's qt6-translations-l10n). Without them Qt speaks English.

class QLocale;

// Installs Qt's translations for locale in the application; false when there are none for it.
bool installQtTranslations(const QLocale& locale);
