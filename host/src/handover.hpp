#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// What a second launch hands to the running instance.
struct Handover {
  QStringList arguments; // program path first
  QString workingDirectory;

  bool operator==(const Handover &) const = default;
};

QByteArray encodeHandover(const Handover &handover);
std::optional<Handover> decodeHandover(const QByteArray &bytes);

// The project the second launch names, absolute against the folder it was started in.
std::optional<QString> handedOverProject(const Handover &handover);
