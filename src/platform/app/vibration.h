// A short buzz of the device, beside a sound that refuses something (a locked door, a wrong
// code). In the browser it is the page's vibration, where the browser has one; on the desktop
// the rumble of the first haptic device SDL finds (a game pad); with neither, nothing.
#pragma once

#include <functional>

namespace platform {

void Vibrate(int milliseconds);

// Tests take the buzzes instead of the device; null gives them back to the device.
void SetVibrator(std::function<void(int milliseconds)> vibrator);

}  // namespace platform
