#pragma once
#include "outcome.hpp"

#include <QByteArray>
#include <QString>
#include <optional>

// Whole-file access through the system's own calls, so that a failure carries the
// system's error number along with its text.

// The system's text for an error number followed by " (os error N)".
QString osErrorText(int error);

// The most one command reads or decodes: a project or a workbook is far smaller, and a
// gigabyte handed to the page would take its renderer down.
inline constexpr qint64 MAX_FILE_BYTES = 64 * 1024 * 1024;

bool pathExists(const QString &path);

// Only a regular file of at most MAX_FILE_BYTES is read; a pipe, a device or a folder is
// refused at once, without waiting for a writer.
Outcome<QByteArray> readWholeFile(const QString &path);

// Replaces the file with exactly these bytes through a temporary file in the same
// folder, so a failed write leaves the old content in place. Nothing on success.
// The new file keeps the old one's permission bits; a symbolic link is written through
// to its target and stays a link; a path that names anything but a regular file (or
// nothing yet) is refused.
std::optional<QString> writeWholeFile(const QString &path, const QByteArray &bytes);

// Gives a regular file another name, never one that exists: the system's error when `to`
// is taken (nothing is replaced) or `from` is not a regular file. Nothing on success.
std::optional<QString> renameWithoutReplacing(const QString &from, const QString &to);

// Makes the folder and every folder above it that is missing; the system's error when one
// cannot be made. Nothing on success, or when the folder is there already.
std::optional<QString> makeFolders(const QString &path);
