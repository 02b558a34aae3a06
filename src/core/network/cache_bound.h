#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

// How much of the response cache outlives a start: a month of details and searches must not
// make every later start slower and the process larger.
struct CacheBound
{
    // Entries saved longer ago go. The longest time-to-live of an answer is a day; two weeks past
    // it nobody is served that answer before a fresh one replaces it.
    std::chrono::milliseconds maxAge = std::chrono::days(15);
    // The stored texts together stay under this many characters (the store keeps them all in
    // memory, two bytes each); the oldest go first. About thirty launch details besides the
    // lists, so the ones looked at lately still open offline.
    qint64 maxCharacters = 2 * 1024 * 1024;
};

// One stored answer as the bound sees it.
struct StoredAnswer
{
    QString key;
    std::optional<QDateTime> savedAt; // none for a text that is not an entry
    qint64 characters = 0;
    bool kept = false; // the lists the sections show first are never dropped
};

// The keys to drop: unreadable entries, entries past the age, then the oldest of the rest until
// the total fits. Kept entries count towards the total but never go.
QStringList answersToDrop(QList<StoredAnswer> answers, const QDateTime &now, const CacheBound &bound);
