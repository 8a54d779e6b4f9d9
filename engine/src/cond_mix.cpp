// Composition of the sonic conductance C and critical pressure ratio b of
// flow elements in series or in parallel into one equivalent element.
#include "cond_mix.h"

#include "fault.h"

namespace tolvex {
namespace {

struct CondPair {
  double C;
  double b;
};

CondPair Parallel(CondPair e1, CondPair e2) {
  const double C = Fin(e1.C + e2.C);
  const double q = Div(C, Fin(Div(e1.C, Sqrt(1.0 - e1.b)) + Div(e2.C, Sqrt(1.0 - e2.b))));
  return {C, 1.0 - Fin(q * q)};
}

// e2 downstream of e1. While x = C1 / (C2 b1) is at most 1 the downstream
// element is large enough not to throttle the upstream one: C stays C1.
CondPair Series(CondPair e1, CondPair e2) {
  const double x = Div(e1.C, Fin(e2.C * e1.b));
  double C = e1.C;
  if (x > 1.0) {
    const double a = Div(1.0 - e1.b, e1.b);
    const double x2a2 = Fin(Fin(x * x) + Fin(a * a));
    C = Div(Fin(Fin(e2.C * x) * Fin(Fin((1.0 - e1.b) * Sqrt(x2a2 - 1.0)) + x * e1.b)), x2a2);
  }
  const double sum = Fin(Div(1.0 - e1.b, Fin(e1.C * e1.C)) + Div(1.0 - e2.b, Fin(e2.C * e2.C)));
  return {C, 1.0 - Fin(Fin(C * C) * sum)};
}

}  // namespace

int32_t CondMix(TCondMixInRec* In, TCondMixOutRec* Out) noexcept {
  // A count past the record's elements, or of no element at all, is
  // refused before anything is written.
  if (!In || !Out || In->Count < 1 || In->Count > kCondMixMaxElements) return -1;
  Out->C = Out->b = Out->S = 0.0;
  return guarded(-1, [&]() -> int32_t {
    TCondMixElement* e = In->Elements;
    const int32_t n = In->Count;
    if (In->Mode == 1) {
      for (int32_t k = 0; k < n; ++k) {
        e[k].C = e[k].S / 5.0;
        if (Ord(e[k].b) <= 0.0) e[k].b = 0.5;
      }
    }
    // Element 1 starts the composition; a count of 1 gives it alone.
    CondPair acc{e[0].C, e[0].b};
    Out->C = acc.C;
    Out->b = acc.b;
    const bool parallel = In->Pattern != 0;
    for (int32_t k = 1; k < n; ++k) {
      const CondPair next{e[k].C, e[k].b};
      acc = parallel ? Parallel(acc, next) : Series(acc, next);
      Out->C = acc.C;
      Out->b = acc.b;
    }
    // Element 1 alone comes back as given: a b that is not finite is no
    // result (the compositions' own b always is).
    Fin(acc.b);
    Out->S = Fin(5.0 * acc.C);
    return 0;
  });
}

}  // namespace tolvex

TOLVEX_API int32_t GET_CONDMIX(TCondMixInRec* In, TCondMixOutRec* Out) noexcept {
  return tolvex::CondMix(In, Out);
}
