#pragma once

#include <QAnimationDriver>
#include <QVariantAnimation>

// Drives every animation of the process on a clock that moves only when told, in fixed
// steps: the same steps after loading a page leave every animation (shimmer, pulses,
// entrances) at the same phase, whatever the machine's speed. Installs itself.
class SteppedAnimationDriver : public QAnimationDriver
{
public:
    SteppedAnimationDriver();
    ~SteppedAnimationDriver() override;

    qint64 elapsed() const override { return m_elapsed; }
    // Moves the clock on by ms and advances every running animation.
    void step(int ms);

private:
    qint64 m_elapsed = 0;
    // Runs for the whole process, so the driver never stops: when it starts again after a
    // stop, the animation timer adds the wall-clock time that passed in between.
    QVariantAnimation m_keepRunning;
};
