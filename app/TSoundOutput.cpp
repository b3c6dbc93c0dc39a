// SPDX-License-Identifier: GPL-3.0-or-later

#include "TSoundOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

// The sink pulls: every read renders as many 16-bit mono samples as it asks
// for, so the tone never runs dry and never lags more than the sink's own
// buffer behind the power.
class TToneDevice : public QIODevice {
 public:
  TToneDevice(std::shared_ptr<TRadiationSound> sound, QObject* parent)
      : QIODevice(parent), Sound(std::move(sound)) {}

 protected:
  qint64 readData(char* data, qint64 maxSize) override {
    const size_t count = static_cast<size_t>(maxSize) / sizeof(int16_t);
    Scratch.resize(count);
    Sound->Render(Scratch.data(), count);
    auto* out = reinterpret_cast<int16_t*>(data);
    for (size_t i = 0; i < count; ++i) {
      out[i] = static_cast<int16_t>(std::clamp(Scratch[i], -1.0f, 1.0f) * 32767.0f);
    }
    return static_cast<qint64>(count * sizeof(int16_t));
  }
  qint64 writeData(const char*, qint64) override { return -1; }
  // An endless stream: there is always a second more to read.
  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override {
    return TSoundOutput::SampleRate * static_cast<qint64>(sizeof(int16_t)) +
           QIODevice::bytesAvailable();
  }

 private:
  std::shared_ptr<TRadiationSound> Sound;
  std::vector<float> Scratch;
};

}  // namespace

TSoundOutput::TSoundOutput(QObject* parent)
    : QObject(parent), Sound(std::make_shared<TRadiationSound>(SampleRate)) {
  const QAudioDevice output = QMediaDevices::defaultAudioOutput();
  if (output.isNull()) return;
  QAudioFormat format;
  format.setSampleRate(SampleRate);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  if (!output.isFormatSupported(format)) return;
  Sink = new QAudioSink(output, format, this);
  // About 50 ms of buffer: short enough that the tone follows the motion.
  Sink->setBufferSize(SampleRate / 20 * static_cast<int>(sizeof(int16_t)));
  Device = new TToneDevice(Sound, this);
  Device->open(QIODevice::ReadOnly);
}

TSoundOutput::~TSoundOutput() {
  if (Sink != nullptr) Sink->stop();
}

void TSoundOutput::Play() {
  if (!Available()) return;
  if (Sink->state() == QAudio::SuspendedState) {
    Sink->resume();
  } else if (Sink->state() != QAudio::ActiveState) {
    Sink->start(Device);
  }
  IsPlaying = true;
}

void TSoundOutput::Pause() {
  if (!Available()) return;
  if (Sink->state() == QAudio::ActiveState || Sink->state() == QAudio::IdleState) Sink->suspend();
  IsPlaying = false;
}

void TSoundOutput::Stop() {
  if (!Available()) return;
  Sink->stop();
  Sound->Silence();
  IsPlaying = false;
}

void TSoundOutput::SetPower(double power) {
  Sound->SetPower(power);
}
