#pragma once
// One PDF made of several, the pages in order. The web engine lays out every page of a print
// job with the first page's width, so a job that mixes portrait and landscape sheets is made
// as one document per run of sheets of one orientation, and the documents are joined.
#include "outcome.hpp"

#include <QByteArray>
#include <QList>

// Reads cross-reference tables and streams, incremental updates and pages that inherit their
// size. A document that is damaged or cannot be read fails the join with the reader's account
// of what it found.
Outcome<QByteArray> joinPdfs(const QList<QByteArray> &documents);
