#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// What a second launch hands to the running instance.
struct Handover {
  QStringList arguments; // program path first
  QString workingDirectory;
  // The launch waits to be asked before its project opens in the running instance. A launch
  // of an earlier version is never asked: it either waits for no answer at all, or it opens
  // the project itself when an answer comes late.
  bool asksFirst = true;

  bool operator==(const Handover &) const = default;
};

// One line of JSON: the line's end tells the running instance that the launch waits for its
// answer. A launch of the earliest version sends the JSON alone and ends the connection.
QByteArray encodeHandover(const Handover &handover);
std::optional<Handover> decodeHandover(const QByteArray &bytes);

// The two-step answer between a running instance and a launch that asks first: the instance
// asks whether the launch still waits, just before its page opens the project; the launch
// says go and ends, and has from then on left the project to the instance. A launch that has
// given up has gone, and its hand-over is void.
inline constexpr char handoverQuestion[] = "ask\n";
inline constexpr char handoverGo[] = "go\n";
// An instance of an earlier version says this once its page has the project.
inline constexpr char handoverTaken[] = "taken\n";

// The project the second launch names, absolute against the folder it was started in.
std::optional<QString> handedOverProject(const Handover &handover);
