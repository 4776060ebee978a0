#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "core/cwYearMerge.h"

// Three data files merged: the copy two people started from, mine and theirs (kept file names,
// plain or escaped paths). Each must hold a whole year: a file that is no year, or one the
// reader could read only in part, is refused with what the reader said, and nothing is merged.
struct cwFileMerge
{
    QString refusal;  // empty when the files were merged
    cwYearMerge merge;
    // The merged year's file. When it is mine's year or theirs', that file's own bytes, so that a
    // side nobody needs to change is never rewritten.
    QByteArray bytes;
};

cwFileMerge mergeYearFiles(const QString& base, const QString& mine, const QString& theirs,
                           const QList<bool>& takeTheirs = {});
