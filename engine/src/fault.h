// Arithmetic faults of the engine.
//
// The formulas were written for a floating-point unit that traps division by
// zero, invalid operations and overflow. Here those conditions are found by
// explicit checks at the operation and raised as EngineFault, which the
// export's handler (or a local trap with a fall-back value) turns into the
// export's code. Every check is visible to the optimiser, so the behaviour
// does not depend on <cfenv> flags surviving code motion.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace tolvex {

struct EngineFault {
  const char* what;
};

[[noreturn]] inline void raise_fault(const char* what) { throw EngineFault{what}; }

// A value that stopped being finite is an overflow or invalid operation.
inline double Fin(double v) {
  if (!std::isfinite(v)) raise_fault("overflow or invalid operation");
  return v;
}

inline long double FinL(long double v) {
  if (!std::isfinite(v)) raise_fault("overflow or invalid operation");
  return v;
}

inline double Div(double a, double b) {
  if (b == 0.0 || std::isnan(b) || std::isnan(a)) raise_fault("division by zero");
  return Fin(a / b);
}

inline long double DivL(long double a, long double b) {
  if (b == 0.0L || std::isnan(b) || std::isnan(a)) raise_fault("division by zero");
  return FinL(a / b);
}

inline double Sqrt(double x) {
  if (!(x >= 0.0) || std::isinf(x)) raise_fault("square root of a negative number");
  return std::sqrt(x);
}

inline long double SqrtL(long double x) {
  if (!(x >= 0.0L) || std::isinf(x)) raise_fault("square root of a negative number");
  return std::sqrt(x);
}

// ln(0) is a division by zero, ln of a negative number an invalid operation.
inline double Ln(double x) {
  if (!(x > 0.0) || std::isinf(x)) raise_fault("logarithm of a non-positive number");
  return std::log(x);
}

inline double Log10(double x) {
  if (!(x > 0.0) || std::isinf(x)) raise_fault("logarithm of a non-positive number");
  return std::log10(x);
}

inline double Exp(double x) {
  if (std::isnan(x)) raise_fault("invalid operation");
  return Fin(std::exp(x));
}

// Power with the host runtime's rules: x^0 = 1; an integral exponent is an
// integer power (0 to a negative power divides by zero); otherwise
// exp(y ln x), so a negative base faults and 0 to a positive power is 0.
inline double Pow(double x, double y) {
  if (std::isnan(x) || std::isnan(y)) raise_fault("invalid operation");
  if (y == 0.0) return 1.0;
  if (std::trunc(y) == y && std::fabs(y) <= 2147483647.0) {
    if (x == 0.0 && y < 0.0) raise_fault("division by zero");
    return Fin(std::pow(x, y));
  }
  if (x == 0.0 && y > 0.0) return 0.0;
  if (!(x > 0.0)) raise_fault("logarithm of a non-positive number");
  return Fin(std::pow(x, y));
}

inline long double PowL(long double x, long double y) {
  if (std::isnan(x) || std::isnan(y)) raise_fault("invalid operation");
  if (y == 0.0L) return 1.0L;
  if (std::trunc(y) == y && std::fabs(y) <= 2147483647.0L) {
    if (x == 0.0L && y < 0.0L) raise_fault("division by zero");
    return FinL(std::pow(x, y));
  }
  if (x == 0.0L && y > 0.0L) return 0.0L;
  if (!(x > 0.0L)) raise_fault("logarithm of a non-positive number");
  return FinL(std::pow(x, y));
}

// A comparison with NaN is an invalid operation on the original unit; use
// this where a branch must not silently take the "false" side.
inline double Ord(double v) {
  if (std::isnan(v)) raise_fault("invalid operation");
  return v;
}

// Truncation towards zero to int32, clamped to the int32 range (NaN gives 0).
inline int32_t trunc_i32(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

// Rounding half to even (the engine's rounding), clamped to int32.
inline int32_t round_i32(double v) {
  if (std::isnan(v)) return 0;
  return trunc_i32(std::nearbyint(v));  // default mode: round to nearest even
}

// Runs the body of an export: any fault or exception becomes `code`.
template <class F>
inline int32_t guarded(int32_t code, F&& body) noexcept {
  try {
    return body();
  } catch (...) {
    return code;
  }
}

// Runs a computation whose fault is trapped locally with a fall-back value.
template <class F>
inline double or_fallback(double fallback, F&& body) noexcept {
  try {
    return body();
  } catch (...) {
    return fallback;
  }
}

}  // namespace tolvex
