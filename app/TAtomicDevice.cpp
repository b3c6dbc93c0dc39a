// SPDX-License-Identifier: GPL-3.0-or-later

#include "TAtomicDevice.h"

TAtomicDevice::TAtomicDevice(const QString& Target) : Target(Target) {}

TAtomicDevice::~TAtomicDevice() = default;  // the file abandons what was not committed

bool TAtomicDevice::Begin() {
  if (TStatus opened = File.Open(Target.toStdString()); !opened) {
    Message = QString::fromStdString(opened.Message());
    return false;
  }
  return open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool TAtomicDevice::Commit() {
  if (isOpen()) close();
  if (TStatus committed = File.Commit(); !committed) {
    Message = QString::fromStdString(committed.Message());
    return false;
  }
  return true;
}

qint64 TAtomicDevice::readData(char* /*Data*/, qint64 /*MaxSize*/) {
  return -1;
}

qint64 TAtomicDevice::writeData(const char* Data, qint64 Size) {
  if (Size <= 0) return 0;
  // After a failure the bytes are dropped but taken: an image library told
  // of a failed write prints its own message ("libpng error: Write Error")
  // beside ours. The failure is kept, and Commit refuses.
  (void)File.Write(Data, static_cast<size_t>(Size));
  return Size;
}
