// A value with its exact gradient and Hessian with respect to N
// independent variables, carried through arithmetic: the second-order
// forward derivatives of the energy densities.
#ifndef FairCurve_Jet_HeaderFile
#define FairCurve_Jet_HeaderFile

#include <Standard_TypeDef.hxx>

#include <cmath>

// Start from Variable for each independent quantity and combine with the operators; the
// derivatives then follow without hand-written formulas. Indices run from 0 to N - 1.
template <int N>
struct FairCurve_Jet
{
  Standard_Real v;
  Standard_Real g[N];
  // Both triangles are stored, and each operation keeps them symmetric.
  Standard_Real h[N][N];

  //! A constant.
  static FairCurve_Jet Constant(const Standard_Real theValue) noexcept
  {
    FairCurve_Jet aJ{};
    aJ.v = theValue;
    return aJ;
  }

  //! Variable theIndex with the value theValue.
  static FairCurve_Jet Variable(const int theIndex, const Standard_Real theValue) noexcept
  {
    // The empty braces zero all derivatives; only the variable's own first derivative is then set,
    // and its second derivatives stay 0.
    FairCurve_Jet aJ{};
    aJ.v           = theValue;
    aJ.g[theIndex] = 1.0;
    return aJ;
  }

  //! f(this) from f, f' and f'' at the value.
  FairCurve_Jet Apply(const Standard_Real theF, const Standard_Real theD1, const Standard_Real theD2) const noexcept
  {
    // Left uninitialised because every entry is written below.
    FairCurve_Jet aR;
    aR.v = theF;
    for (int i = 0; i < N; ++i)
    {
      aR.g[i] = theD1 * g[i];
      for (int j = 0; j < N; ++j)
        aR.h[i][j] = theD1 * h[i][j] + theD2 * g[i] * g[j];
    }
    return aR;
  }

  //! this^p.
  FairCurve_Jet Pow(const Standard_Real theP) const noexcept
  {
    // The value must not be zero, since the derivatives divide by it, and must be positive for a
    // fractional power. For v = 25 and p = 0.5 the three arguments are 5, 0.1 and -0.002.
    const Standard_Real aF = std::pow(v, theP);
    return Apply(aF, theP * aF / v, theP * (theP - 1.0) * aF / (v * v));
  }

  FairCurve_Jet operator+(const FairCurve_Jet& theO) const noexcept
  {
    FairCurve_Jet aR;
    aR.v = v + theO.v;
    for (int i = 0; i < N; ++i)
    {
      aR.g[i] = g[i] + theO.g[i];
      for (int j = 0; j < N; ++j)
        aR.h[i][j] = h[i][j] + theO.h[i][j];
    }
    return aR;
  }

  FairCurve_Jet operator-(const FairCurve_Jet& theO) const noexcept { return *this + theO * (-1.0); }

  FairCurve_Jet operator*(const Standard_Real theS) const noexcept
  {
    FairCurve_Jet aR;
    aR.v = v * theS;
    for (int i = 0; i < N; ++i)
    {
      aR.g[i] = g[i] * theS;
      for (int j = 0; j < N; ++j)
        aR.h[i][j] = h[i][j] * theS;
    }
    return aR;
  }

  // Second-order product rule; the two cross terms keep the Hessian symmetric. Squaring a variable
  // of value 3 gives value 9, gradient 6 and second derivative 1 + 1 = 2.
  FairCurve_Jet operator*(const FairCurve_Jet& theO) const noexcept
  {
    FairCurve_Jet aR;
    aR.v = v * theO.v;
    for (int i = 0; i < N; ++i)
    {
      aR.g[i] = g[i] * theO.v + v * theO.g[i];
      for (int j = 0; j < N; ++j)
        aR.h[i][j] = h[i][j] * theO.v + v * theO.h[i][j] + g[i] * theO.g[j] + theO.g[i] * g[j];
    }
    return aR;
  }
};

#endif
