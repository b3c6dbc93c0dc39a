// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIODevice>
#include <QString>

#include "TAtomicFile.h"

// A TAtomicFile as a QIODevice, for Qt's image, SVG and PDF writers and the
// GIF writer. Those writers do not all check their writes, and some print
// their own message when one fails: the device takes every write, keeps the
// first failure (WriteProblem), and Commit() refuses to replace the target
// after one. A writer of many frames asks WriteProblem after each.
// close() (which some writers call at their end) only closes the device; the
// file is written by Commit() and dropped when the device goes away without
// one.
class TAtomicDevice : public QIODevice {
 public:
  explicit TAtomicDevice(const QString& Target);
  ~TAtomicDevice() override;

  // Opens for writing; false with Problem() saying why.
  bool Begin();
  // Checks everything written, closes and renames onto the target; false
  // with Problem() saying why (the target then stays as it was).
  bool Commit();
  const QString& Problem() const { return Message; }
  // The first failed write so far, empty when none.
  QString WriteProblem() const { return QString::fromStdString(File.Problem()); }

  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char* Data, qint64 MaxSize) override;
  qint64 writeData(const char* Data, qint64 Size) override;

 private:
  QString Target;
  QString Message;
  TAtomicFile File;
};
