#include "core/widgets/glyph_cells.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

// A ticking line tells its cells only about the glyphs that change; a new length rebuilds them.
class TestGlyphCells : public QObject
{
    Q_OBJECT

private slots:
    void reportsOnlyWhatChanged_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QList<int>>("changedRows");
        QTest::addColumn<bool>("reset");
        QTest::newRow("a second passes") << "T-00:00:10" << "T-00:00:09" << QList<int>{8, 9} << false;
        QTest::newRow("lift-off turns the sign") << "T-00:00:00" << "T+00:00:00" << QList<int>{1} << false;
        QTest::newRow("the same text") << "T-00:00:10" << "T-00:00:10" << QList<int>{} << false;
        QTest::newRow("a day drops off") << "T-1д 00:00:00" << "T-23:59:59" << QList<int>{} << true;
        QTest::newRow("from nothing") << "" << "T-00:00:10" << QList<int>{} << true;
        QTest::newRow("to nothing") << "T-00:00:10" << "" << QList<int>{} << true;
    }

    void reportsOnlyWhatChanged()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QList<int>, changedRows);
        QFETCH(bool, reset);

        GlyphCells cells;
        QAbstractItemModelTester tester(&cells, QAbstractItemModelTester::FailureReportingMode::QtTest);
        cells.setText(before);
        QSignalSpy changed(&cells, &QAbstractItemModel::dataChanged);
        QSignalSpy resets(&cells, &QAbstractItemModel::modelReset);
        cells.setText(after);

        QList<int> rows;
        for (const QList<QVariant> &signal : std::as_const(changed)) {
            const auto from = signal.at(0).value<QModelIndex>();
            const auto to = signal.at(1).value<QModelIndex>();
            for (int row = from.row(); row <= to.row(); ++row)
                rows.append(row);
        }
        QCOMPARE(rows, changedRows);
        QCOMPARE(resets.size() == 1, reset);

        QString read;
        for (int row = 0; row < cells.rowCount(); ++row)
            read += cells.data(cells.index(row), GlyphCells::GlyphRole).toString();
        QCOMPARE(read, after);
    }
};

QTEST_GUILESS_MAIN(TestGlyphCells)
#include "tst_glyph_cells.moc"
