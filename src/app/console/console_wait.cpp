#include "app/console/console_wait.h"

#include "app/console/console_output.h"

#include <QEventLoop>
#include <QTimer>

#include <optional>

int exitStatusWithin(const QDeadlineTimer &giveUp,
                     const std::function<void(QObject *context, const std::function<void(int)> &finish)> &start)
{
    QEventLoop loop;
    std::optional<int> exitCode;
    const std::function<void(int)> finish = [&](int code) {
        if (exitCode)
            return;
        exitCode = code;
        loop.quit();
    };
    QTimer::singleShot(int(giveUp.remainingTime()), &loop,
                       [&] { finish(failWith(QStringLiteral("Превышено время ожидания ответа"))); });
    start(&loop, finish);
    // An answer from a fresh cache may already be in.
    if (!exitCode)
        loop.exec();
    return *exitCode;
}
