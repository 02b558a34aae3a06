// A row range shows a run of consecutive rows of its source and takes the run again when
// rows come, go or move in the source, keeping the rows that stay.

#include "core/qml/row_range_model.h"

#include <QAbstractItemModelTester>
#include <QStringListModel>
#include <QTest>

#include <functional>

namespace {

// The source reports this in two steps, an inserted row and then changed data, so a range that
// follows it has to take in both to show the text.
void insertAt(QStringListModel &source, int row, const QString &text)
{
    source.insertRows(row, 1);
    source.setData(source.index(row), text);
}

using Change = std::function<void(QStringListModel &, RowRangeModel &)>;

QStringList textsOf(const QAbstractItemModel &model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, 0).data().toString();
    return texts;
}

// Appends at the current end, one row per letter, so "abcdef" gives rows 0 to 5.
void fill(QStringListModel &source, const QString &letters)
{
    for (const QChar letter : letters)
        insertAt(source, source.rowCount(), QString(letter));
}

} // namespace

class TestRowRangeModel : public QObject
{
    Q_OBJECT

private slots:
    void followsTheSource_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QStringList>("shown");

        // The source holds a b c d e f; the range is rows 1 to 3: b c d.
        QTest::newRow("unchanged") << Change([](auto &, auto &) {}) << QStringList{"b", "c", "d"};
        // The source becomes x a b c d e f. The range stays at rows 1 to 3 and does not follow its
        // old rows.
        QTest::newRow("a row arrives before the range")
            << Change([](auto &source, auto &) { insertAt(source, 0, "x"); })
            << QStringList{"a", "b", "c"};
        QTest::newRow("the first row leaves")
            << Change([](auto &source, auto &) { source.removeRow(0); }) << QStringList{"c", "d", "e"};
        // Without c the source is a b d e f, so e moves up to fill the third place.
        QTest::newRow("a row in the range leaves")
            << Change([](auto &source, auto &) { source.removeRow(2); }) << QStringList{"b", "d", "e"};
        QTest::newRow("one leaves and one arrives: same length")
            << Change([](auto &source, auto &) {
                   // Removing c gives a b d e f, and x at row 3 gives a b d x e f. The source is
                   // back at six rows, so comparing lengths would miss the change.
                   source.removeRow(2);
                   insertAt(source, 3, "x");
               })
            << QStringList{"b", "d", "x"};
        // f is put before row 1, giving a f b c d e. It enters the range and pushes d out.
        QTest::newRow("a row moves into the range")
            << Change([](auto &source, auto &) { source.moveRow({}, 5, {}, 1); }) << QStringList{"f", "b", "c"};
        // A negative limit means up to the end of the source.
        QTest::newRow("no limit") << Change([](auto &, auto &range) { range.setLimit(-1); })
                                  << QStringList{"b", "c", "d", "e", "f"};
        QTest::newRow("limit past the end") << Change([](auto &, auto &range) { range.setLimit(10); })
                                            << QStringList{"b", "c", "d", "e", "f"};
        // Rows 4 to 6 are asked for, but the source ends at row 5, so the range is cut to two
        // rows.
        QTest::newRow("first moved") << Change([](auto &, auto &range) { range.setFirst(4); })
                                     << QStringList{"e", "f"};
        // setStringList() resets the source instead of removing rows, so this covers a path of its
        // own.
        QTest::newRow("the source emptied") << Change([](auto &source, auto &) { source.setStringList({}); })
                                            << QStringList{};
        QTest::newRow("no source") << Change([](auto &, auto &range) { range.setSource(nullptr); })
                                   << QStringList{};
    }

    void followsTheSource()
    {
        QFETCH(Change, change);
        QFETCH(QStringList, shown);

        QStringListModel source;
        fill(source, "abcdef");
        RowRangeModel range;
        // Attached before the source is set, so the setup calls are checked as well as the change
        // under test.
        QAbstractItemModelTester tester(&range, QAbstractItemModelTester::FailureReportingMode::QtTest);
        range.setSource(&source);
        range.setFirst(1);
        range.setLimit(3);
        // Fixes the starting point, so that a failure below can only come from the change. The
        // inner parentheses keep the macro from splitting the list at its commas.
        QCOMPARE(textsOf(range), (QStringList{"b", "c", "d"}));

        change(source, range);
        QCOMPARE(textsOf(range), shown);
        QCOMPARE(range.count(), shown.size());
    }

    // A view keeps the delegates of rows that stay: their indices persist through a change,
    // and a row that only moves within the source is not removed and inserted again.
    void rowsThatStayKeepTheirIdentity()
    {
        QStringListModel source;
        fill(source, "abcdef");
        RowRangeModel range;
        range.setSource(&source);
        range.setFirst(1);
        range.setLimit(3);
        // Persistent indices follow a row only if the model reports its changes properly; a view
        // relies on the same thing.
        const QPersistentModelIndex b = range.index(0, 0);
        const QPersistentModelIndex d = range.index(2, 0);

        int removed = 0;
        // Adds up rows, not signals. Only c may go; dropping the range and filling it again would
        // count three.
        connect(&range, &QAbstractItemModel::rowsRemoved, this,
                [&](const QModelIndex &, int first, int last) { removed += last - first + 1; });
        source.removeRow(2); // c leaves; e slides in at the end
        QCOMPARE(textsOf(range), (QStringList{"b", "d", "e"}));
        QCOMPARE(removed, 1);
        QVERIFY(b.isValid() && d.isValid());
        QCOMPARE(b.data().toString(), QStringLiteral("b"));
        // d was at row 2 and moves up by one when c leaves, with the same index still pointing at
        // it.
        QCOMPARE(d.row(), 1);
    }

    void countIsAnnounced()
    {
        QStringListModel source;
        fill(source, "ab");
        RowRangeModel range;
        range.setSource(&source);
        range.setFirst(1);
        int announced = 0;
        connect(&range, &RowRangeModel::countChanged, this, [&] { ++announced; });
        // No limit is set, so the range runs to the end of the source and grows from b to b c.
        insertAt(source, 2, "c");
        QCOMPARE(range.count(), 2);
        // The number of signals is left open, since insertAt() changes the source twice.
        QVERIFY(announced > 0);
    }
};

QTEST_GUILESS_MAIN(TestRowRangeModel)
#include "tst_row_range_model.moc"
