// The tolerances of the kernel.  Every function is inline and constant, so
// its value may be copied into a constant while a library is being loaded.
#ifndef Precision_HeaderFile
#define Precision_HeaderFile

#include <Standard_Real.hxx>

class Precision
{
public:
  // Angles closer than this are equal.
  static constexpr Standard_Real Angular() noexcept { return 1.e-12; }
  // Points closer than this are confused.
  static constexpr Standard_Real Confusion() noexcept { return 1.e-7; }
  static constexpr Standard_Real SquareConfusion() noexcept { return Confusion() * Confusion(); }
  // The precision of intersections: a hundredth of Confusion.
  static constexpr Standard_Real Intersection() noexcept { return Confusion() * 0.01; }
  // The precision of approximations.
  static constexpr Standard_Real Approximation() noexcept { return Confusion() * 10.0; }

  // A parametric precision for a 3D precision, on a curve whose speed is theT.
  static constexpr Standard_Real Parametric(const Standard_Real theP, const Standard_Real theT) noexcept
  {
    return theP / theT;
  }
  // The same for the usual speed of 100.
  static constexpr Standard_Real Parametric(const Standard_Real theP) noexcept
  {
    return Parametric(theP, 100.0);
  }

  static constexpr Standard_Real PConfusion(const Standard_Real theT) noexcept
  {
    return Parametric(Confusion(), theT);
  }
  static constexpr Standard_Real PConfusion() noexcept { return Parametric(Confusion()); }
  static constexpr Standard_Real SquarePConfusion() noexcept { return PConfusion() * PConfusion(); }
  static constexpr Standard_Real PIntersection(const Standard_Real theT) noexcept
  {
    return Parametric(Intersection(), theT);
  }
  static constexpr Standard_Real PIntersection() noexcept { return Parametric(Intersection()); }
  static constexpr Standard_Real PApproximation(const Standard_Real theT) noexcept
  {
    return Parametric(Approximation(), theT);
  }
  static constexpr Standard_Real PApproximation() noexcept { return Parametric(Approximation()); }

  // The infinite bound: any value of magnitude at least half of it is infinite.
  static constexpr Standard_Real Infinite() noexcept { return 2.e+100; }
  static constexpr Standard_Boolean IsInfinite(const Standard_Real theR) noexcept
  {
    return (theR < 0.0 ? -theR : theR) >= 0.5 * Infinite();
  }
  static constexpr Standard_Boolean IsPositiveInfinite(const Standard_Real theR) noexcept
  {
    return theR >= 0.5 * Infinite();
  }
  static constexpr Standard_Boolean IsNegativeInfinite(const Standard_Real theR) noexcept
  {
    return theR <= -0.5 * Infinite();
  }
};

#endif
