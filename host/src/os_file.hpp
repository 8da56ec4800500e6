#pragma once
#include "outcome.hpp"

#include <QByteArray>
#include <QString>
#include <optional>

// Whole-file access through the system's own calls, so that a failure carries the
// system's error number along with its text.

// The system's text for an error number followed by " (os error N)".
QString osErrorText(int error);

bool pathExists(const QString &path);
Outcome<QByteArray> readWholeFile(const QString &path);

// Replaces the file with exactly these bytes through a temporary file in the same
// folder, so a failed write leaves the old content in place. Nothing on success.
std::optional<QString> writeWholeFile(const QString &path, const QByteArray &bytes);
