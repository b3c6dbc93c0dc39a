// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <memory>

#include "TRadiationSound.h"

class QAudioSink;
class QIODevice;

// Setup > Sound Effect: the tone of TRadiationSound, whose level follows the
// power the charge radiates, played through the desktop's default audio
// output. Without one (a machine with no sound card, a test run), Available
// is false and nothing is opened; every call is then harmless.
class TSoundOutput : public QObject {
  Q_OBJECT
 public:
  static constexpr int SampleRate = 48000;

  explicit TSoundOutput(QObject* parent = nullptr);
  ~TSoundOutput() override;

  bool Available() const { return Device != nullptr; }

  // Music PLAY, PAUSE, STOP: sound from the current power on; held where it
  // is; silence and the output closed.
  void Play();
  void Pause();
  void Stop();
  bool Playing() const { return IsPlaying; }

  // The power radiated now (TRadiationSound::LarmorPower), once per tick.
  void SetPower(double power);

 private:
  std::shared_ptr<TRadiationSound> Sound;  // shared with the sink's pull device
  QAudioSink* Sink = nullptr;
  QIODevice* Device = nullptr;  // what the sink pulls samples from
  bool IsPlaying = false;
};
