#pragma once
// One PDF made of several, the pages in order. The web engine lays out every page of a print
// job with the first page's width, so a job that mixes portrait and landscape sheets is made
// as one document per run of sheets of one orientation, and the documents are joined.
#include <QByteArray>
#include <QList>
#include <optional>

// Reads cross-reference tables and streams, incremental updates and pages that inherit their
// size; nothing when one of the documents is damaged or cannot be read.
std::optional<QByteArray> joinPdfs(const QList<QByteArray> &documents);
