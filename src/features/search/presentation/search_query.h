#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// What the search screen searches for. Typing is debounced: only a pause of `debounceMs`
// commits the typed text, so a word typed letter by letter costs one request per service.
// Enter and a chosen suggestion commit at once. The committed query is the trimmed text;
// below `minimumLength` characters the screen offers the suggestions instead of results.
class SearchQuery : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QString committed READ committed NOTIFY committedChanged)
    Q_PROPERTY(bool showsResults READ showsResults NOTIFY committedChanged)
    Q_PROPERTY(bool pending READ pending NOTIFY pendingChanged)
    // The suggestion Enter would choose, -1 for none (moved with Up and Down).
    Q_PROPERTY(int highlighted READ highlighted NOTIFY highlightedChanged)
    Q_PROPERTY(QStringList suggestions READ suggestions CONSTANT)
    Q_PROPERTY(int debounceMs READ debounceMs CONSTANT)
public:
    static constexpr int debounceDelayMs = 600;
    static constexpr int minimumLength = 2;

    explicit SearchQuery(QObject *parent = nullptr);

    QString text() const { return m_text; }
    QString committed() const { return m_committed; }
    bool showsResults() const { return m_committed.size() >= minimumLength; }
    bool pending() const { return m_debounce.isActive(); }
    int highlighted() const { return m_highlighted; }
    static QStringList suggestions();
    int debounceMs() const { return debounceDelayMs; }

    // The user changed the field: commit it after a pause, not now.
    Q_INVOKABLE void edit(const QString &text);
    // Commit `text` at once (Enter, a suggestion, the clear button); `textApplied` tells the
    // field to show it.
    Q_INVOKABLE void apply(const QString &text);
    // Enter: the highlighted suggestion while suggestions are offered, else the field's text.
    Q_INVOKABLE void submit();
    // Up (-1) and Down (+1) over the suggestions; Up from the first one leaves them.
    Q_INVOKABLE void moveHighlight(int step);

signals:
    void textChanged();
    void committedChanged();
    void pendingChanged();
    void highlightedChanged();
    void textApplied(const QString &text);

private:
    void setText(const QString &text);
    void commit(const QString &text);
    void setHighlighted(int index);
    void stopDebounce();

    QString m_text;
    QString m_committed;
    int m_highlighted = -1;
    QTimer m_debounce;
};
