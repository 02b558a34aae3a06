#include "stepped_animation_driver.h"

SteppedAnimationDriver::SteppedAnimationDriver()
{
    install();
    m_keepRunning.setStartValue(0.0);
    m_keepRunning.setEndValue(1.0);
    m_keepRunning.setDuration(1000);
    m_keepRunning.setLoopCount(-1);
    m_keepRunning.start();
}

SteppedAnimationDriver::~SteppedAnimationDriver()
{
    m_keepRunning.stop();
    uninstall();
}

void SteppedAnimationDriver::step(int ms)
{
    m_elapsed += ms;
    advance();
}
