#pragma once
#include "outcome.hpp"

#include <QByteArray>
#include <QString>

// Strict standard Base64: the standard alphabet, canonical "=" padding, no white space,
// and zero leftover bits in the last symbol. The first problem from the left is reported.
Outcome<QByteArray> decodeBase64(const QString &text);
