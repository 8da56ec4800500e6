#pragma once
#include "outcome.hpp"

#include <QJsonObject>
#include <QString>

// Reads a text argument of a page command; a missing key or a value of another type
// is answered with the bridge's own "invalid args" text.
Outcome<QString> stringArgument(const QString &command, const QJsonObject &args,
                                const QString &key);
