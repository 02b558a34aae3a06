#include "features/news/data/article_texts.h"

#include <QJsonObject>
#include <QTest>

class TestArticleTexts : public QObject {
    Q_OBJECT
private slots:
    void metaLine_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("meta");
        QTest::newRow("published three hours ago")
            << QJsonObject{{"news_site", "SpaceNews"}, {"published_at", "2026-01-10T09:00:00Z"}}
            << "3 часа назад" << "SpaceNews • 3 часа назад";
        QTest::newRow("no publication time: the site alone")
            << QJsonObject{{"news_site", "SpaceNews"}} << "" << "SpaceNews";
        QTest::newRow("unreadable publication time: the site alone")
            << QJsonObject{{"news_site", "SpaceNews"}, {"published_at", "вчера"}} << "" << "SpaceNews";
    }
    void metaLine()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, relative);
        QFETCH(QString, meta);
        const QDateTime now(QDate(2026, 1, 10), QTime(12, 0), Qt::UTC);
        const Article article = Article::fromJson(json);
        QCOMPARE(ArticleTexts::publishedRelative(article, now), relative);
        QCOMPARE(ArticleTexts::metaLine(article, now), meta);
    }
};

QTEST_GUILESS_MAIN(TestArticleTexts)
#include "tst_article_texts.moc"
