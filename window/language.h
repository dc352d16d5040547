// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The language of the program's texts: Czech, in which they are written, or English from the
// translation built into the program. Qt's own texts (dialog buttons and the like) follow.
// Installing a language makes Qt send LanguageChange to every widget, and each window shows
// its texts again in the new language at once.

#include <QString>

#include <string_view>

class QActionGroup;
class QLocale;
class QObject;

enum class Language { Czech, English };

// What the user picked; System follows the locale.
enum class LanguageChoice { System, Czech, English };

// Czech for Czech and Slovak, English for every other language.
Language SystemLanguage(const QLocale& locale);
Language LanguageOf(LanguageChoice choice, const QLocale& system);

Language CurrentLanguage();
void SetLanguage(Language language);

// Kept in the program's settings; System when nothing (or nothing known) is kept.
LanguageChoice StoredLanguageChoice();
void StoreLanguageChoice(LanguageChoice choice);

// At start-up, once the QApplication exists and before the window is built: the stored
// choice, else the system's language.
void StartLanguage();

// "Podle systému", "Čeština" and "English", checkable and exclusive, the stored choice
// checked. Picking one keeps it and switches the language at once. Owned by parent; the
// texts follow the language.
QActionGroup* LanguageActions(QObject* parent);

// Gives an action or a menu its text (title) from the Czech source in the current language and
// keeps the source, so that RetranslateTexts can name it again: neither follows a change of
// language by itself.
void SetTranslatedText(QObject& actionOrMenu, const char* context, const char* text);
// Every action and menu under root that SetTranslatedText named, in the current language.
void RetranslateTexts(const QObject& root);

// A text of the Qt-free code, marked there with TRANSLATABLE(context, text), in the current
// language.
QString Translated(const char* context, std::string_view text);
