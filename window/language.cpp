// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/language.h"

#include "files/settings_file.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QSettings>
#include <QStringList>
#include <QTranslator>

#include <array>
#include <memory>

namespace {

// The settings key under which the choice is kept, as the stored string of one of the rows below.
const QString ChoiceKey = QStringLiteral("language");

struct ChoiceRow {
    LanguageChoice choice;
    const char* stored;
    const char* caption; // a language's own name is never translated
    bool translated;
};

// The order of these rows fixes the order of the menu's actions, and Rename maps action i back to
// row i, so the two must stay in step. Only the system row is looked up in the "Language" context;
// the others are shown as written.
constexpr std::array<ChoiceRow, 3> ChoiceRows{{
    {LanguageChoice::System, "system", QT_TRANSLATE_NOOP("Language", "Podle systému"), true},
    {LanguageChoice::Czech, "cs", "Čeština", false},
    {LanguageChoice::English, "en", "English", false},
}};

// A translated row goes through the "Language" context; any other row's caption is shown as its
// UTF-8 bytes.
QString CaptionOf(const ChoiceRow& row) {
    return row.translated ? QCoreApplication::translate("Language", row.caption)
                          : QString::fromUtf8(row.caption);
}

// The program's translation and Qt's own, each installed only while its language is on.
struct Translators {
    // Czech until SetLanguage runs; SetLanguage sets it even when no translation file loads.
    Language current = Language::Czech;
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

// A function-local static: one set of translators, made on the first call.
Translators& Installed() {
    static Translators installed;
    return installed;
}

// An empty slot is left alone. The translator is removed from the application before it is
// destroyed.
void Remove(std::unique_ptr<QTranslator>& translator) {
    if (!translator) return;
    QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

// If the file does not load, the new translator is dropped and the slot stays empty, so the texts
// show in their source language.
void Install(std::unique_ptr<QTranslator>& slot, const QString& file, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder)) return;
    QCoreApplication::installTranslator(translator.get());
    slot = std::move(translator);
}

// Renames the texts of the group's actions when the language changes: actions are not widgets
// and get no LanguageChange of their own, but the application gets one. A filter on the
// application sees every event of the program; it lets each pass after one comparison.
class LanguageActionGroup : public QActionGroup {
public:
    explicit LanguageActionGroup(QObject* parent)
        : QActionGroup(parent) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    // Always hands the event on to the base filter, so renaming never swallows the language
    // change.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
            Rename();
        return QActionGroup::eventFilter(watched, event);
    }

    // Relies on the group holding just the actions LanguageActions added, one per row and in row
    // order.
    void Rename() {
        const QList<QAction*> shown = actions();
        for (qsizetype i = 0; i < shown.size(); ++i)
            shown[i]->setText(CaptionOf(ChoiceRows[static_cast<std::size_t>(i)]));
    }
};

} // namespace

// For example, uiLanguages ["sk-SK", "en"] gives Slovak and so Czech. An empty list falls back to
// the locale's own language.
Language SystemLanguage(const QLocale& locale) {
    // Messages follow the languages the user reads (LANGUAGE, LC_MESSAGES), which may differ
    // from the locale of numbers.
    const QStringList read = locale.uiLanguages();
    const QLocale::Language language =
        read.isEmpty() ? locale.language() : QLocale(read.constFirst()).language();
    return language == QLocale::Czech || language == QLocale::Slovak ? Language::Czech
                                                                     : Language::English;
}

// Each explicit choice maps straight to its language; System leaves the switch and asks the
// locale.
Language LanguageOf(LanguageChoice choice, const QLocale& system) {
    switch (choice) {
    case LanguageChoice::Czech:
        return Language::Czech;
    case LanguageChoice::English:
        return Language::English;
    case LanguageChoice::System:
        break;
    }
    return SystemLanguage(system);
}

Language CurrentLanguage() {
    return Installed().current;
}

// Both translators come off first, so at most one is installed afterwards. English needs only the
// program's translation from the resources. Czech needs only Qt's Czech, because the program's
// texts are Czech already.
void SetLanguage(Language language) {
    Translators& installed = Installed();
    Remove(installed.program);
    Remove(installed.qt);
    installed.current = language;
    if (language == Language::English) {
        // Qt's own texts are English already.
        Install(installed.program, QStringLiteral("pohybovnik_en"), QStringLiteral(":/i18n"));
    } else {
        Install(installed.qt, QStringLiteral("qtbase_cs"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
}

// A missing or unknown stored value gives System, and so does settings that cannot be opened.
LanguageChoice StoredLanguageChoice() {
    if (const std::unique_ptr<QSettings> settings = OpenProgramSettings()) {
        const QString stored = settings->value(ChoiceKey).toString();
        for (const ChoiceRow& row : ChoiceRows)
            if (stored == QLatin1String(row.stored)) return row.choice;
    }
    return LanguageChoice::System;
}

// If the settings cannot be opened, nothing is kept.
void StoreLanguageChoice(LanguageChoice choice) {
    const std::unique_ptr<QSettings> settings = OpenProgramSettings();
    if (!settings) return;
    for (const ChoiceRow& row : ChoiceRows)
        if (row.choice == choice) settings->setValue(ChoiceKey, QLatin1String(row.stored));
}

void StartLanguage() {
    SetLanguage(LanguageOf(StoredLanguageChoice(), QLocale::system()));
}

// Each lambda copies its row's choice. The choice is stored before the language switches, and the
// switch's LanguageChange renames the actions through the filter.
QActionGroup* LanguageActions(QObject* parent) {
    auto* group = new LanguageActionGroup(parent);
    group->setExclusive(true);
    const LanguageChoice stored = StoredLanguageChoice();
    for (const ChoiceRow& row : ChoiceRows) {
        QAction* action = group->addAction(CaptionOf(row));
        action->setCheckable(true);
        action->setChecked(row.choice == stored);
        const LanguageChoice choice = row.choice;
        QObject::connect(action, &QAction::triggered, group, [choice] {
            StoreLanguageChoice(choice);
            SetLanguage(LanguageOf(choice, QLocale::system()));
        });
    }
    return group;
}

namespace {

// The dynamic property that holds the pair [context, Czech source text].
constexpr char SourceKey[] = "pohybovnikSourceText";

// A value without exactly two entries is ignored, as is an object that is neither an action nor a
// menu. The context goes to Latin-1 and the text to UTF-8 for translate's char* arguments.
void ShowSource(QObject& object, const QStringList& source) {
    if (source.size() != 2) return;
    const QString shown = QCoreApplication::translate(source[0].toLatin1().constData(),
                                                      source[1].toUtf8().constData());
    if (auto* action = qobject_cast<QAction*>(&object))
        action->setText(shown);
    else if (auto* menu = qobject_cast<QMenu*>(&object))
        menu->setTitle(shown);
}

} // namespace

void SetTranslatedText(QObject& actionOrMenu, const char* context, const char* text) {
    const QStringList source{QString::fromLatin1(context), QString::fromUtf8(text)};
    // The source is kept before the text is shown, so a later RetranslateTexts finds it.
    actionOrMenu.setProperty(SourceKey, source);
    ShowSource(actionOrMenu, source);
}

// findChildren searches all descendants, but root itself is not visited.
void RetranslateTexts(const QObject& root) {
    for (QObject* object : root.findChildren<QObject*>())
        if (const QVariant source = object->property(SourceKey); source.isValid())
            ShowSource(*object, source.toStringList());
}

QString Translated(const char* context, std::string_view text) {
    // Copying into a QByteArray gives translate a NUL-terminated string, which a string_view need
    // not end with.
    const QByteArray source(text.data(), static_cast<qsizetype>(text.size()));
    return QCoreApplication::translate(context, source.constData());
}
