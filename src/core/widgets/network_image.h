#pragma once

#include "core/widgets/picture_decoding.h"
#include "core/widgets/rounded_painted_item.h"

#include <QtQml/qqmlregistration.h>

// A picture from the network, drawn covering or contained in the item and
// clipped to its rounded corners. Only http and https addresses are fetched;
// any other source goes straight to the Error state without a request.
class NetworkImage : public RoundedPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(Fit fit READ fit WRITE setFit NOTIFY fitChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)

public:
    enum class Fit { Cover, Contain };
    Q_ENUM(Fit)
    enum class Status { Null, Loading, Ready, Error };
    Q_ENUM(Status)

    explicit NetworkImage(QQuickItem *parent = nullptr);

    QString source() const { return m_source; }
    void setSource(const QString &source);
    Fit fit() const { return m_fit; }
    void setFit(Fit fit);
    Status status() const { return m_status; }

    void paint(QPainter *painter) override;

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

signals:
    void sourceChanged();
    void fitChanged();
    void statusChanged();

private:
    void setStatus(Status status);
    void take(const DecodedPicture &picture);
    // Asks for a sharper copy when the one shown does not cover the item's box.
    void fetchForBox();


    QString m_source;
    Fit m_fit = Fit::Cover;
    Status m_status = Status::Null;
    DecodedPicture m_picture;
};
