// The rules of one variable the areas are integrated by, each with its
// estimate of the error: the Gauss-Kronrod rules of 7 and 15 points, the
// Gauss rules of 1 to 7 points on equal pieces, and the adaptive rule
// that halves a range where the estimate exceeds what is allowed.
//
// The estimates are differences between two rules (a Gauss rule and the
// Kronrod rule that extends it, or two Gauss rules): estimates, not
// bounds, good where the integrand is smooth over the range.
#ifndef BRepGProp_Quadrature_HeaderFile
#define BRepGProp_Quadrature_HeaderFile

#include <Standard_DefineAlloc.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

class BRepGProp_Quadrature
{
public:
  DEFINE_STANDARD_ALLOC

  // A Gauss-Kronrod rule on [-1, 1]: the nodes from the end inwards (the
  // Gauss nodes the odd ones, 0 last), the Kronrod weights, the Gauss
  // weights of the odd nodes.
  struct KronrodRule
  {
    int    NbNodes; // of the half, 0 included
    double X[8];
    double W[8];
    double WG[4];
  };

  // A Gauss rule on [-1, 1]: its nodes from the end inwards (0 last where
  // it is one, the others taken with both signs) and their weights.
  struct GaussRule
  {
    int    NbNodes; // of the half, 0 included
    bool   HasZero;
    double X[4];
    double W[4];
  };

  // The relative accuracy asked of each piece of an integral along the
  // loops (of the integral of its absolute value), and the halvings its
  // adaptive rule is allowed.
  static constexpr double LineTol = 1.0e-10;
  static constexpr int    Depth   = 12;

  // The Gauss-Kronrod rules of 15 and 7 points.
  static const KronrodRule& GK15() noexcept { return THE_GK15; }
  static const KronrodRule& GK7() noexcept { return THE_GK7; }

  // The Gauss rules of 1 (the middle), 2, 3, 4, 5 and 7 points.
  static constexpr int    NbRules = 6;
  static const GaussRule& Rule(const int theIndex) noexcept { return THE_RULES[theIndex]; }

  // The rule theRule over [theA, theB] of theF, whose values are arrays of
  // N (the first one the integrand that drives the rule, the others taken
  // at the same points): theK its integrals, theAbs that of the absolute
  // value of the first; returns the estimate of the error of the first,
  // the difference with the Gauss rule inside against the spread of the
  // integrand about its mean, to the power 3/2.
  template <std::size_t N, class F>
  static double Kronrod(const double theA, const double theB, const F& theF, const KronrodRule& theRule,
                        std::array<double, N>& theK, double& theAbs)
  {
    const double           aMid = 0.5 * (theA + theB), aHalf = 0.5 * (theB - theA);
    std::array<double, 15> aValues{};
    double                 aG = 0.0, anAbs = 0.0;
    theK.fill(0.0);
    for (int i = 0, j = 0; i < theRule.NbNodes; ++i)
      for (int s = 0; s < (i + 1 == theRule.NbNodes ? 1 : 2); ++s, ++j)
      {
        const std::array<double, N> aF = theF(aMid + (s == 0 ? aHalf : -aHalf) * theRule.X[i]);
        for (std::size_t k = 0; k < N; ++k)
          theK[k] += theRule.W[i] * aF[k];
        aValues[static_cast<std::size_t>(j)] = aF[0];
        anAbs += theRule.W[i] * std::abs(aF[0]);
        if ((i % 2) == 1)
          aG += theRule.WG[i / 2] * aF[0];
      }
    double aSpread = 0.0;
    for (int i = 0, j = 0; i < theRule.NbNodes; ++i)
      for (int s = 0; s < (i + 1 == theRule.NbNodes ? 1 : 2); ++s, ++j)
        aSpread += theRule.W[i] * std::abs(aValues[static_cast<std::size_t>(j)] - 0.5 * theK[0]);
    double anErr = std::abs(theK[0] - aG);
    if (aSpread > 0.0 && anErr > 0.0)
      anErr = aSpread * std::min(1.0, std::pow(200.0 * anErr / aSpread, 1.5));
    for (std::size_t k = 0; k < N; ++k)
      theK[k] *= aHalf;
    theAbs = anAbs * std::abs(aHalf);
    return anErr * std::abs(aHalf);
  }

  // The integral over [theA, theB] of theF, whose values are arrays of N
  // (the first one the integrand that drives the rule, the others taken at
  // the same points), by the Gauss-Kronrod rule halved where its estimate
  // of the error of the first exceeds both theTol of the integral of its
  // absolute value and theAbs, the share of the piece in an absolute error
  // allowed to the whole (halved with the piece): a kink costs a few
  // pieces at each level, not a full tree.  Where isLowFirst, the rule of
  // 7 points is tried first on the whole: a short smooth piece (a knot
  // span of a curve fitted through hundreds) needs no more.  Added into
  // theSum.  The estimates of the pieces left after theDepth halvings
  // above what they were allowed are added into theLeft: what the caller
  // compares with what its whole integral is allowed (pieces at the
  // rounding of the values add little).
  template <std::size_t N, class F>
  static void Integrate(const double theA, const double theB, const F& theF, const double theTol,
                        const double theAbs, const int theDepth, std::array<double, N>& theSum,
                        const bool isLowFirst, double& theLeft)
  {
    std::array<double, N> aK{};
    double                anAbs = 0.0;
    if (isLowFirst && theB != theA)
    {
      const double anErr = Kronrod(theA, theB, theF, GK7(), aK, anAbs);
      if (anErr <= std::max(theTol * anAbs, theAbs))
      {
        for (std::size_t k = 0; k < N; ++k)
          theSum[k] += aK[k];
        return;
      }
    }
    const double anErr = Kronrod(theA, theB, theF, GK15(), aK, anAbs);
    halve(theA, theB, theF, theTol, theAbs, theDepth, theSum, aK, anAbs, anErr, theLeft);
  }

  // The Gauss rule theRule on each of theNb equal pieces of [theA, theB]
  // of theF.
  template <class F>
  static double GaussPieces(const double theA, const double theB, const GaussRule& theRule, const int theNb,
                            const F& theF)
  {
    double       aSum  = 0.0;
    const double aStep = (theB - theA) / theNb, aHalf = 0.5 * aStep;
    for (int p = 0; p < theNb; ++p)
    {
      const double aMid = theA + (p + 0.5) * aStep;
      for (int i = 0; i < theRule.NbNodes; ++i)
      {
        const bool isZero = theRule.HasZero && i + 1 == theRule.NbNodes;
        aSum += theRule.W[i]
              * (isZero ? theF(aMid) : theF(aMid + aHalf * theRule.X[i]) + theF(aMid - aHalf * theRule.X[i]));
      }
    }
    return aSum * aHalf;
  }

  // The Kronrod rule of 15 points on each of theNb equal pieces of [theA,
  // theB] of theF, and in theGauss the Gauss rule of 7 points inside it
  // (the last of the rules) on the same pieces, from the same values.
  template <class F>
  static double KronrodPieces(const double theA, const double theB, const int theNb, const F& theF,
                              double& theGauss)
  {
    const KronrodRule& aR   = GK15();
    double             aSum = 0.0, aGauss = 0.0;
    const double       aStep = (theB - theA) / theNb, aHalf = 0.5 * aStep;
    for (int p = 0; p < theNb; ++p)
    {
      const double aMid = theA + (p + 0.5) * aStep;
      for (int i = 0; i < 8; ++i)
      {
        const double aF = i == 7 ? theF(aMid) : theF(aMid + aHalf * aR.X[i]) + theF(aMid - aHalf * aR.X[i]);
        aSum += aR.W[i] * aF;
        if ((i % 2) == 1)
          aGauss += aR.WG[i / 2] * aF;
      }
    }
    theGauss = aGauss * aHalf;
    return aSum * aHalf;
  }
private:
  static constexpr KronrodRule THE_GK15 = {
    8,
    {0.991455371120812639, 0.949107912342758525, 0.864864423359769073, 0.741531185599394440, 0.586087235467691130,
     0.405845151377397167, 0.207784955007898468, 0.0},
    {0.022935322010529225, 0.063092092629978553, 0.104790010322250184, 0.140653259715525919, 0.169004726639267903,
     0.190350578064785410, 0.204432940075298892, 0.209482141084727828},
    {0.129484966168869693, 0.279705391489276668, 0.381830050505118945, 0.417959183673469388}};
  static constexpr KronrodRule THE_GK7 = {
    4,
    {0.960491268708020283, 0.774596669241483377, 0.434243749346802558, 0.0},
    {0.104656226026467265, 0.268488089868333440, 0.401397414775962222, 0.450916538658474143},
    {0.555555555555555556, 0.888888888888888889}};
  static constexpr GaussRule THE_RULES[NbRules] = {
    {1, true, {0.0}, {2.0}},
    {1, false, {0.577350269189625764}, {1.0}},
    {2, true, {0.774596669241483377, 0.0}, {0.555555555555555556, 0.888888888888888889}},
    {2, false, {0.861136311594052575, 0.339981043584856265}, {0.347854845137453857, 0.652145154862546143}},
    {3,
     true,
     {0.906179845938663993, 0.538469310105683091, 0.0},
     {0.236926885056189088, 0.478628670499366468, 0.568888888888888889}},
    {4,
     true,
     {0.949107912342758525, 0.741531185599394440, 0.405845151377397167, 0.0},
     {0.129484966168869693, 0.279705391489276668, 0.381830050505118945, 0.417959183673469388}}};

  // Integrate on [theA, theB], whose rule of 15 points gave theK (theAbs
  // of the absolute value, theErr the estimate): the sum, or the halves;
  // theLeft the estimates of the pieces left above their share.
  template <std::size_t N, class F>
  static void halve(const double theA, const double theB, const F& theF, const double theTol, const double theAbs,
                    const int theDepth, std::array<double, N>& theSum, const std::array<double, N>& theK,
                    const double theAbsK, const double theErr, double& theLeft)
  {
    const double anAllowed = std::max(theTol * theAbsK, theAbs);
    if (theDepth <= 0 || theErr <= anAllowed || !(theB != theA))
    {
      if (!(theErr <= anAllowed))
        theLeft += theErr;
      for (std::size_t k = 0; k < N; ++k)
        theSum[k] += theK[k];
      return;
    }
    const double aMid = 0.5 * (theA + theB);
    for (int h = 0; h < 2; ++h)
    {
      const double          a = h == 0 ? theA : aMid, b = h == 0 ? aMid : theB;
      std::array<double, N> aK{};
      double                anAbs = 0.0;
      const double          anErr = Kronrod(a, b, theF, GK15(), aK, anAbs);
      halve(a, b, theF, theTol, 0.5 * theAbs, theDepth - 1, theSum, aK, anAbs, anErr, theLeft);
    }
  }
};

#endif
