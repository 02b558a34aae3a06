#pragma once

#include <QString>

// Russian noun agreement and short large numbers.

// The form of a noun that agrees with n: one («1 минуту»), few («3 минуты») or many («5 минут»).
QString plural(qint64 n, const QString &one, const QString &few, const QString &many);

// n followed by the agreeing form: «21 минуту».
QString countLabel(qint64 n, const QString &one, const QString &few, const QString &many);

// «999», «1,5 тыс.», «12 тыс.», «2,5 млн».
QString compactNumber(qint64 n);
