#pragma once
// File steps of the update that must reach the disk before the next one:
// writing with fsync, syncing folders, file times and modes.
#include "launch/InstallJournal.h"  // SyncPath

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

class QFile;

namespace vrx::mainprog {

// Writes the bytes to the file (replacing it) through the checked writer,
// synced; a failure leaves the file as it was.
bool WriteFileSynced(const QString& path, const QByteArray& bytes);
bool SyncFile(QFile& open);
// Last-access and last-write time (this system keeps no creation time).
bool SetFileTimes(const QString& path, const QDateTime& time);
// Permission bits, or nothing when the file is missing.
std::optional<unsigned> FileMode(const QString& path);
bool SetFileMode(const QString& path, unsigned mode);

// An existing folder on a local file system that can be written (no
// network or optical file system, not mounted read-only).
bool IsLocalWritableFolder(const QString& folder);

}  // namespace vrx::mainprog
