#pragma once
// One PDF made of several, the pages in order. The web engine lays out every page of a print
// job with the first page's width, so a job that mixes portrait and landscape sheets is made
// as one document per run of sheets of one orientation, and the documents are joined.
#include <QByteArray>
#include <QList>
#include <optional>

// Reads documents as the web engine's PDF writer makes them (a classic cross-reference table,
// no object streams); nothing when one of them cannot be read that way.
std::optional<QByteArray> joinPdfs(const QList<QByteArray> &documents);
