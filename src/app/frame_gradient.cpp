#include "app/frame_gradient.h"

namespace {
std::uint8_t Truncated(double value) {
  if (!(value > 0)) return 0;  // also a NaN
  if (value >= 255) return 255;
  return static_cast<std::uint8_t>(value);
}
}  // namespace

int UseFrameGradient(int deviceColours) { return deviceColours > 499 || deviceColours < 0; }

FrameGradient::FrameGradient(RgbColour light, RgbColour dark, int width) {
  if (width <= 0) return;
  width_ = width;
  count_ = (width + kGradientStripeWidth - 1) / kGradientStripeWidth;
  const double stripes = width / static_cast<double>(kGradientStripeWidth);
  const int from[3] = {light.red, light.green, light.blue};
  const int to[3] = {dark.red, dark.green, dark.blue};
  for (int c = 0; c < 3; ++c) {
    running_[c] = from[c];
    step_[c] = (to[c] - from[c]) / stripes;
  }
}

FrameGradient::Stripe FrameGradient::Next() {
  Stripe stripe;
  if (index_ >= count_) return stripe;
  stripe.left = index_ * kGradientStripeWidth;
  stripe.width = width_ - stripe.left < kGradientStripeWidth ? width_ - stripe.left
                                                             : kGradientStripeWidth;
  stripe.colour = {Truncated(running_[0]), Truncated(running_[1]), Truncated(running_[2])};
  for (int c = 0; c < 3; ++c) running_[c] += step_[c];
  ++index_;
  return stripe;
}
