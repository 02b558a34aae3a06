#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The characters of one line of text as a list, one row each, for views that give every
// character a cell of its own. A new text of the same length reports only the rows whose
// character changed, so the cells of the others are not touched; a new length rebuilds them all.
class GlyphCells : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    enum Role { GlyphRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    QString text() const { return m_text; }
    void setText(const QString &text);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void textChanged();

private:
    QString m_text;
};
