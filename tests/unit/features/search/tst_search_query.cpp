/*
 * Drives SearchQuery through its two ways of committing a query. edit() leaves the text pending
 * until typing has paused, while apply() and submit() commit at once. The tests also follow the
 * highlight over the suggestions, which submit() turns into a query. Signal spies count the
 * commits, so a second commit of the same typing would show up even where the final text is right.
 */
#include "features/search/presentation/search_query.h"

#include <QSignalSpy>
#include <QTest>

class TestSearchQuery : public QObject {
    Q_OBJECT
private slots:
    void offersThePopularQueriesInOrder()
    {
        QCOMPARE(SearchQuery::suggestions(),
                 QStringList({"Starship", "Falcon 9", "Artemis", "Soyuz", "Ariane 6", "Electron", "Starlink", "ISS"}));
    }

    void typedTextCommitsOnlyAfterThePause()
    {
        SearchQuery query;
        QSignalSpy committed(&query, &SearchQuery::committedChanged);
        query.edit("Falcon");
        QVERIFY(query.pending());
        QTest::qWait(450); // a timer never fires early: 450 ms in, nothing is committed yet
        QCOMPARE(query.committed(), QString());
        // Polls for up to 3 seconds, so a slow machine may commit late without failing the test.
        QTRY_COMPARE_WITH_TIMEOUT(query.committed(), QString("Falcon"), 3000);
        QVERIFY(!query.pending());
        QCOMPARE(committed.count(), 1);
    }

    void steadyTypingCommitsOnceAtTheEnd()
    {
        SearchQuery query;
        QSignalSpy committed(&query, &SearchQuery::committedChanged);
        const QString word = "Falcon 9";
        // Types "F", "Fa" and so on up to the whole word, 8 edits at least 60 ms apart. That takes
        // 480 ms or more, so the wait has to start afresh with an edit for the commits to stay at
        // zero.
        for (qsizetype n = 1; n <= word.size(); ++n) {
            query.edit(word.left(n));
            QTest::qWait(60);
        }
        QCOMPARE(committed.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(committed.count(), 1, 3000);
        QCOMPARE(query.committed(), word);
    }

    void committedQueryIsTrimmed_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("committed");
        QTest::addColumn<bool>("showsResults");
        QTest::newRow("empty") << "" << "" << false;
        QTest::newRow("only spaces") << "    " << "" << false;
        // Length is judged after trimming: four characters typed, one left, and one is too short
        // to show results. Two letters, as in the next row, are enough.
        QTest::newRow("one letter with spaces") << "  a " << "a" << false;
        QTest::newRow("two letters") << "ab" << "ab" << true;
        QTest::newRow("spaces around") << "  Falcon 9\t" << "Falcon 9" << true;
    }
    void committedQueryIsTrimmed()
    {
        QFETCH(QString, typed);
        QFETCH(QString, committed);
        QFETCH(bool, showsResults);
        SearchQuery query;
        query.apply(typed);
        QCOMPARE(query.committed(), committed);
        QCOMPARE(query.showsResults(), showsResults);
        // Only the committed query is trimmed; the text keeps its spaces as typed.
        QCOMPARE(query.text(), typed);
    }

    void applyCommitsAtOnceAndCancelsThePendingTyping()
    {
        SearchQuery query;
        QSignalSpy committed(&query, &SearchQuery::committedChanged);
        QSignalSpy applied(&query, &SearchQuery::textApplied);
        // Leaves a commit pending, which apply() then has to replace.
        query.edit("Fa");
        query.apply("Falcon 9");
        QCOMPARE(query.committed(), QString("Falcon 9"));
        QVERIFY(!query.pending());
        QCOMPARE(applied.count(), 1);
        QCOMPARE(applied.at(0).at(0).toString(), QString("Falcon 9"));
        QTest::qWait(800); // the cancelled timer must not bring "Fa" back
        QCOMPARE(query.committed(), QString("Falcon 9"));
        QCOMPARE(committed.count(), 1);
    }

    void clearingShowsTheSuggestionsAtOnce()
    {
        SearchQuery query;
        query.apply("Starlink");
        // Gives the empty apply() both a committed query and a pending edit to clear.
        query.edit("Starlink 6");
        query.apply("");
        QCOMPARE(query.committed(), QString());
        QVERIFY(!query.showsResults());
        QVERIFY(!query.pending());
    }

    void arrowsAndEnterChooseASuggestion()
    {
        SearchQuery query;
        QSignalSpy applied(&query, &SearchQuery::textApplied);
        // The highlight starts at -1, meaning none, so two moves lead to 0 and then 1, which is
        // "Falcon 9" in the list.
        query.moveHighlight(1);
        query.moveHighlight(1);
        QCOMPARE(query.highlighted(), 1);
        query.submit();
        QCOMPARE(query.committed(), QString("Falcon 9"));
        QCOMPARE(applied.at(0).at(0).toString(), QString("Falcon 9"));
        QCOMPARE(query.highlighted(), -1);
    }

    void highlightStaysWithinTheSuggestions()
    {
        SearchQuery query;
        query.moveHighlight(-1);
        QCOMPARE(query.highlighted(), -1);
        // More moves than the 8 suggestions: the highlight stops at the last index, 7, and does
        // not wrap round to the start.
        for (int i = 0; i < 20; ++i)
            query.moveHighlight(1);
        QCOMPARE(query.highlighted(), 7);
        query.edit("S");
        QCOMPARE(query.highlighted(), -1); // typing leaves the suggestions
    }

    void enterWithoutHighlightSearchesTheTypedText()
    {
        SearchQuery query;
        query.edit("Artem");
        // Commits the pending text without waiting for the pause, which is why the next line can
        // compare straight away.
        query.submit();
        QCOMPARE(query.committed(), QString("Artem"));
        query.moveHighlight(1); // results are shown: no suggestion to move over
        QCOMPARE(query.highlighted(), -1);
    }
};

// The timers need an event loop but no window, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestSearchQuery)
#include "tst_search_query.moc"
