#pragma once

#include "core/theme/app_theme.h"

#include <QObject>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

// The current theme as every QML view sees it. Switching `dark` animates one
// fraction between the light and the dark theme over 350 ms; every colour
// follows that fraction.
class AppPaletteX : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
    Q_PROPERTY(bool animated READ animated WRITE setAnimated NOTIFY animatedChanged)
    Q_PROPERTY(double fraction READ fraction NOTIFY themeChanged)
    Q_PROPERTY(AppPalette palette READ palette NOTIFY themeChanged)
    Q_PROPERTY(AppColorScheme scheme READ scheme NOTIFY themeChanged)
    Q_PROPERTY(AppTextTheme text READ text NOTIFY themeChanged)
    Q_PROPERTY(QColor pageBackground READ pageBackground NOTIFY themeChanged)
    Q_PROPERTY(QColor snackBarBackground READ snackBarBackground NOTIFY themeChanged)
    // Colours shared by both themes.
    Q_PROPERTY(QColor skyBlue READ skyBlue CONSTANT)
    Q_PROPERTY(QColor green READ green CONSTANT)
    Q_PROPERTY(QColor amber READ amber CONSTANT)
    Q_PROPERTY(QColor red READ red CONSTANT)
    Q_PROPERTY(QColor navyTop READ navyTop CONSTANT)
    Q_PROPERTY(QColor navyBottom READ navyBottom CONSTANT)

public:
    explicit AppPaletteX(QObject *parent = nullptr);

    bool dark() const { return m_dark; }
    void setDark(bool dark);
    // Off: a change of `dark` applies at once (gallery, tests).
    bool animated() const { return m_animated; }
    void setAnimated(bool animated);

    double fraction() const { return m_fraction; }
    AppPalette palette() const { return m_current.palette(); }
    AppColorScheme scheme() const { return m_current.scheme; }
    AppTextTheme text() const { return m_current.text; }
    QColor pageBackground() const { return m_current.pageBackground; }
    QColor snackBarBackground() const { return m_current.snackBarBackground; }

    QColor skyBlue() const;
    QColor green() const;
    QColor amber() const;
    QColor red() const;
    QColor navyTop() const;
    QColor navyBottom() const;

    // Channel-wise blend from a (t = 0) to b (t = 1); views animate a number
    // and blend with it, so a theme change reaches them without delay.
    Q_INVOKABLE QColor mix(const QColor &a, const QColor &b, double t) const;
    Q_INVOKABLE QColor withAlpha(const QColor &color, double alpha) const;

signals:
    void darkChanged();
    void animatedChanged();
    void themeChanged();

private:
    void applyFraction(double fraction);

    const AppTheme m_light = AppTheme::light();
    const AppTheme m_darkTheme = AppTheme::dark();
    AppTheme m_current = m_light;
    bool m_dark = false;
    bool m_animated = true;
    double m_fraction = 0.0;
    QVariantAnimation m_animation;
};
