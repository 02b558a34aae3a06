/*
 * Makes Russian the default locale and loads Qt's own Russian texts; a catalogue that cannot be
 * loaded is skipped.
 */
#include "app/russian_locale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void installRussianLocale(QCoreApplication &app)
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char *catalogue : {"qtbase_ru", "qtdeclarative_ru"}) {
        // installTranslator() does not take ownership, so the application is made the parent.
        auto *translator = new QTranslator(&app);
        if (translator->load(QString::fromLatin1(catalogue), dir))
            app.installTranslator(translator);
        else
            delete translator;
    }
}
