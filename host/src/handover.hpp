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

// One line of JSON: the line's end tells the running instance that the launch waits for its
// answer. A launch of an earlier version sends the JSON alone and ends the connection.
QByteArray encodeHandover(const Handover &handover);
std::optional<Handover> decodeHandover(const QByteArray &bytes);

// The running instance's answer once its page has taken the hand-over; the launch then ends.
inline constexpr char handoverTaken[] = "taken\n";

// The project the second launch names, absolute against the folder it was started in.
std::optional<QString> handedOverProject(const Handover &handover);
