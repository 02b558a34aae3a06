#pragma once

#include <QJsonDocument>
#include <QString>

// Every readable text of a service answer (names, titles, descriptions, summaries, comments…)
// wrapped in markup that a rich-text view would obey: an <img> whose address lies under
// hiddenUrl, bold, a link to a local file and entities, for example
//   <img src="{hiddenUrl}name.png" width=40 height=40><b>Falcon 9</b> <a href="file:///etc/passwd">x</a> &lt;&amp;
// A client that shows texts as plain text shows exactly that; one that does not asks the
// double for the hidden address, which shows in the requests it received.
QJsonDocument withHostileTexts(const QJsonDocument &document, const QString &hiddenUrl);

// The markup `withHostileTexts` puts around `text` of the field `key`.
QString hostileText(const QString &text, const QString &key, const QString &hiddenUrl);
