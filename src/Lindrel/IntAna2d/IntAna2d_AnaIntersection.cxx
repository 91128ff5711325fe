/*
 * Finds the common points of two plane curves in closed form. Pairs made of lines and circles are
 * solved geometrically and get a parameter on both curves. The other pairs put a parametrized
 * first curve into the implicit equation of a conic, solve a polynomial or trigonometric equation
 * for the parameter, and store the parameter on that first curve alone. Each Perform clears done,
 * para, iden and nbp before it fills lpnt, so nothing remains from an earlier call. The queries at
 * the end raise StdFail_NotDone as long as done is false.
 */
#include <IntAna2d_AnaIntersection.hxx>

#include <ElCLib.hxx>
#include <IntAna2d_Conic.hxx>
#include <Precision.hxx>
#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Elips2d.hxx>
#include <gp_Hypr2d.hxx>
#include <gp_Lin2d.hxx>
#include <gp_Parab2d.hxx>
#include <gp_Vec2d.hxx>
#include <math_DirectPolynomialRoots.hxx>
#include <math_TrigonometricFunctionRoots.hxx>

#include <cfloat>
#include <cmath>
#include <iostream>
#include <vector>

namespace
{
const Standard_Real THE_EPS = 2.220446049250313e-16; // 2^-52
const Standard_Real THE_2PI = 6.283185307179586;
const Standard_Real THE_PI  = 3.141592653589793;

// The spacing of doubles at x, away from 0.
inline Standard_Real ulp(const Standard_Real x) noexcept
{
  // The gap is the one above |x|: 2^-52 at 1, about 1.8e-12 at 10000. Tolerances written as the
  // ulp of a radius or a sum of radii therefore grow with the size of the data.
  const Standard_Real ax = std::fabs(x);
  return std::nextafter(ax, DBL_MAX) - ax;
}

// A counter-clockwise angle from a conic's X direction, in [0, 2 pi], as
// the parameter of that conic (which runs clockwise when it is indirect).
inline Standard_Real inOwnSense(const Standard_Real theAngle, const Standard_Boolean isDirect) noexcept
{
  if (isDirect)
    return theAngle;
  // Reversing the sense turns pi/2 into 3 pi/2. An angle of 0 would become 2 pi and is brought
  // back to 0.
  Standard_Real aU = THE_2PI - theAngle;
  if (aU >= THE_2PI)
    aU -= THE_2PI;
  return aU;
}

// (x, y), given in the frame of theAxis (Y = X turned by +90 degrees), into
// absolute coordinates.
inline void LocalToGlobal(Standard_Real& x, Standard_Real& y, const gp_Ax2d& theAxis) noexcept
{
  const Standard_Real x0 = theAxis.Location().X(), y0 = theAxis.Location().Y();
  const Standard_Real c = theAxis.Direction().X(), s = theAxis.Direction().Y();
  // Both sums need the original x and y, so the results go through temporaries before the
  // arguments are overwritten.
  const Standard_Real X = x0 + x * c - y * s;
  const Standard_Real Y = y0 + x * s + y * c;
  x                     = X;
  y                     = Y;
}

inline Standard_Boolean PointsCoincide(const IntAna2d_IntPoint& P1, const IntAna2d_IntPoint& P2) noexcept
{
  const Standard_Real x1 = P1.Value().X(), y1 = P1.Value().Y();
  const Standard_Real x2 = P2.Value().X(), y2 = P2.Value().Y();
  // The tolerance is a single spacing taken at P1 and the comparison is strict, so 1 and 1 + 2^-52
  // count as different. At a coordinate of 0 the spacing is the smallest denormal, and only an
  // equal value matches.
  return std::fabs(x1 - x2) < ulp(x1) && std::fabs(y1 - y2) < ulp(y1);
}

// Removes from T[0..n-1] every point that coincides with an earlier one.
void RemoveCoincidentPoints(IntAna2d_IntPoint* T, Standard_Integer& n)
{
  // Running from the end means that the points after i have already been compared with all earlier
  // ones, so they can move down one place without being checked again.
  for (Standard_Integer i = n - 1; i >= 1; --i)
  {
    for (Standard_Integer j = i - 1; j >= 0; --j)
    {
      if (PointsCoincide(T[i], T[j]))
      {
        // Only the parameter on the first curve is carried along, which is all that the conic
        // overloads, the users of this function, have stored.
        for (Standard_Integer k = i + 1; k < n; ++k)
          T[k - 1].SetValue(T[k].Value().X(), T[k].Value().Y(), T[k].ParameterOnFirst());
        --n;
        break;
      }
    }
  }
}

// The real roots of a polynomial of degree 2 or 4 with their residuals.  A
// count of -1 is a failure; infinite means the polynomial vanishes
// identically or more roots than its degree were found.
class CheckedPolynomialRoots
{
public:
  // a x^2 + b x + c
  CheckedPolynomialRoots(const Standard_Real a, const Standard_Real b, const Standard_Real c)
      : myCount(0), myInfinite(Standard_False), myNoRealRoot(Standard_False)
  {
    // Coefficients whose magnitudes add up to less than about 1.8e-12 are taken as the zero
    // polynomial. The count stays 0, so IsDone still answers true and a caller has to ask
    // InfiniteRoots as well.
    if (std::fabs(a) + std::fabs(b) + std::fabs(c) < ulp(10000.0))
    {
      myInfinite = Standard_True;
      return;
    }
    math_DirectPolynomialRoots aSolver(a, b, c);
    if (!aSolver.IsDone() || aSolver.HasInfiniteRoots())
    {
      myCount = -1;
      return;
    }
    // Without a real root the loop does not run and the count stays 0, which is a successful empty
    // answer; the quartic below reports that case differently.
    for (Standard_Integer i = 1; i <= aSolver.NbSolutions(); ++i)
    {
      const Standard_Real r = aSolver.Value(i);
      myRoots[myCount]      = r;
      myResiduals[myCount]  = c + r * (b + r * a);
      ++myCount;
    }
  }

  // a x^4 + b x^3 + c x^2 + d x + e
  CheckedPolynomialRoots(const Standard_Real a, const Standard_Real b, const Standard_Real c, const Standard_Real d,
                         const Standard_Real e)
      : myCount(0), myInfinite(Standard_False), myNoRealRoot(Standard_False)
  {
    if (std::fabs(a) + std::fabs(b) + std::fabs(c) + std::fabs(d) + std::fabs(e) < ulp(10000.0))
    {
      myInfinite = Standard_True;
      return;
    }
    for (Standard_Integer i = 0; i < THE_SIZE; ++i)
      myResiduals[i] = DBL_MAX;
    const Standard_Real aResTol = ulp(100.0);
    auto residual = [&](const Standard_Real r) { return e + r * (d + r * (c + r * (b + r * a))); };

    math_DirectPolynomialRoots aSolver(a, b, c, d, e);
    const Standard_Boolean     isDone = aSolver.IsDone() && !aSolver.HasInfiniteRoots();
    const Standard_Integer     nq     = isDone ? aSolver.NbSolutions() : 0;
    // Counted with multiplicity, the real roots of a true quartic are even in number. An odd count
    // may mean a lost root or a double root given once, so it sends the roots to the completion
    // below, as does a residual beyond about 1.4e-14.
    Standard_Boolean           isSuspect = !isDone || (nq % 2) != 0;
    for (Standard_Integer i = 1; i <= nq; ++i)
    {
      const Standard_Real r = aSolver.Value(i);
      myRoots[myCount]      = r;
      myResiduals[myCount]  = residual(r);
      if (myResiduals[myCount] < -aResTol || myResiduals[myCount] > aResTol)
        isSuspect = Standard_True;
      ++myCount;
    }

    if (!isSuspect)
    {
      // The quartic is solved; without a real root it has no solution, which
      // is not a failure of the solve.
      if (myCount == 0)
      {
        // The count of -1 makes IsDone answer false here, so a caller has to read HasNoRealRoot to
        // tell a missing intersection from a failed solve.
        myCount      = -1;
        myNoRealRoot = Standard_True;
      }
      else if (myCount > 4)
      {
        myInfinite = Standard_True;
        myCount    = 0;
      }
      return;
    }

    // Completes the roots with those of the quartic without its constant
    // term, without its leading term, and without both.
    const Standard_Real aCoefs[5] = {a, b, c, d, e};
    Standard_Real       m = DBL_MAX, M = 0.0;
    for (Standard_Integer i = 0; i < 5; ++i)
    {
      // Raising zero coefficients to THE_EPS keeps the quotient M / m finite.
      const Standard_Real v = std::fmax(std::fabs(aCoefs[i]), THE_EPS);
      m                     = std::fmin(m, v);
      M                     = std::fmax(M, v);
    }
    // Two roots closer than aTau are taken as one. Coefficients all equal to 1 give ulp(1000),
    // about 1.1e-13; a zero coefficient beside a 1 makes the ulp huge, and the cap of 1e-4
    // applies.
    const Standard_Real aTau = std::fmin(1.0e-4, ulp(1000.0 * M / m));
    auto appendFrom = [&](const math_DirectPolynomialRoots& theSolver) {
      if (!theSolver.IsDone() || theSolver.HasInfiniteRoots())
        return;
      for (Standard_Integer i = 1; i <= theSolver.NbSolutions(); ++i)
      {
        const Standard_Real r     = theSolver.Value(i);
        Standard_Boolean    isNew = Standard_True;
        for (Standard_Integer j = 0; j < myCount && isNew; ++j)
          isNew = std::fabs(r - myRoots[j]) >= aTau;
        if (isNew && myCount < THE_SIZE)
        {
          myRoots[myCount]     = r;
          // The residual is measured on the full quartic, not on the reduced polynomial that gave
          // the root, so all candidates can be ranked together.
          myResiduals[myCount] = residual(r);
          ++myCount;
        }
      }
    };
    // A reduced polynomial is a good approximation when the dropped coefficient is tiny. These
    // calls add at most 3 + 3 + 2 roots to the solver's four, which fits in THE_SIZE.
    appendFrom(math_DirectPolynomialRoots(a, b, c, d));
    appendFrom(math_DirectPolynomialRoots(b, c, d, e));
    appendFrom(math_DirectPolynomialRoots(b, c, d));

    // By increasing |residual|; equal residuals keep their order.
    for (Standard_Boolean aSwapped = Standard_True; aSwapped;)
    {
      aSwapped = Standard_False;
      for (Standard_Integer i = 1; i < myCount; ++i)
        if (std::fabs(myResiduals[i - 1]) > std::fabs(myResiduals[i]))
        {
          std::swap(myResiduals[i - 1], myResiduals[i]);
          std::swap(myRoots[i - 1], myRoots[i]);
          aSwapped = Standard_True;
        }
    }
    // As many roots as the solver found are kept whatever their residual, then further ones while
    // the residual stays below about 1.8e-12. Because of the sort, an added root can take the
    // place of a solver root that fits less well.
    Standard_Integer aKept = nq < myCount ? nq : myCount;
    while (aKept < myCount && std::fabs(myResiduals[aKept]) < ulp(10000.0))
      ++aKept;
    myCount = aKept;

    // No candidate survived; myNoRealRoot stays false, so this is reported as a failure and not as
    // an empty intersection.
    if (myCount == 0)
      myCount = -1;
    else if (myCount > 4)
    {
      myInfinite = Standard_True;
      myCount    = 0;
    }
  }

  // True for a vanishing polynomial, whose count is 0, and false for a quartic found to have no
  // real root.
  Standard_Boolean IsDone() const noexcept { return myCount > -1; }
  // The solve succeeded and found that the polynomial has no real root.
  Standard_Boolean HasNoRealRoot() const noexcept { return myNoRealRoot; }
  Standard_Boolean InfiniteRoots() const noexcept { return myInfinite; }
  Standard_Integer NbRoots() const noexcept { return myCount; }
  // The index i runs from 1 to NbRoots(). After the completion step the roots are ordered by
  // residual, not by value.
  Standard_Real    Root(const Standard_Integer i) const noexcept { return myRoots[i - 1]; }

private:
  enum
  {
    THE_SIZE = 16
  };
  Standard_Real    myRoots[THE_SIZE];
  Standard_Real    myResiduals[THE_SIZE];
  Standard_Integer myCount;
  Standard_Boolean myInfinite;
  Standard_Boolean myNoRealRoot;
};

// The roots in [0, 2 pi] of a cos^2 + 2 b cos sin + c cos + d sin + e, in the
// solver's order.  A polynomial of this degree has at most four roots in a
// period: beyond four, the closest neighbours around the period are copies
// of one root and only the first of them is kept.
struct TrigRoots
{
  Standard_Boolean isDone;
  // When this is set, isDone is set too and nb stays 0.
  Standard_Boolean isInfinite;
  Standard_Integer nb;
  Standard_Real    roots[4];
};

TrigRoots SolveTrigonometric(const Standard_Real a, const Standard_Real b, const Standard_Real c,
                             const Standard_Real d, const Standard_Real e)
{
  TrigRoots aRes = {Standard_False, Standard_False, 0, {0.0, 0.0, 0.0, 0.0}};
  math_TrigonometricFunctionRoots aSolver(a, b, c, d, e, 0.0, THE_2PI);
  if (!aSolver.IsDone())
    return aRes;
  aRes.isDone = Standard_True;
  if (aSolver.HasInfiniteRoots())
  {
    aRes.isInfinite = Standard_True;
    return aRes;
  }
  const Standard_Integer aNb = aSolver.NbSolutions();
  std::vector<Standard_Real> aRoots;
  aRoots.reserve(aNb);
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    // A root that lies slightly outside the interval is brought back by one period.
    Standard_Real r = aSolver.Value(i);
    if (r < 0.0)
      r += THE_2PI;
    else if (r > THE_2PI)
      r -= THE_2PI;
    aRoots.push_back(r);
  }
  while (aRoots.size() > 4)
  {
    // The pair (i, j), j later in the list, closest around the period.
    size_t       aDrop = 0;
    // The distance is taken around the period: 0.001 and 6.282 differ by 6.281 but are only about
    // 0.0022 apart. One root is dropped per pass, and the gaps are measured again on those that
    // remain.
    Standard_Real aGap = DBL_MAX;
    for (size_t i = 0; i < aRoots.size(); ++i)
      for (size_t j = i + 1; j < aRoots.size(); ++j)
      {
        Standard_Real g = std::fabs(aRoots[i] - aRoots[j]);
        g               = std::fmin(g, THE_2PI - g);
        if (g < aGap)
        {
          aGap  = g;
          aDrop = j;
        }
      }
    aRoots.erase(aRoots.begin() + static_cast<std::ptrdiff_t>(aDrop));
  }
  aRes.nb = static_cast<Standard_Integer>(aRoots.size());
  for (Standard_Integer i = 0; i < aRes.nb; ++i)
    aRes.roots[i] = aRoots[static_cast<size_t>(i)];
  return aRes;
}
} // namespace

// The other constructors delegate to this one, so the state is defined before their Perform runs.
IntAna2d_AnaIntersection::IntAna2d_AnaIntersection()
    : done(Standard_False), para(Standard_False), iden(Standard_False), nbp(0)
{
}

IntAna2d_AnaIntersection::IntAna2d_AnaIntersection(const gp_Lin2d& L1, const gp_Lin2d& L2)
    : IntAna2d_AnaIntersection()
{
  Perform(L1, L2);
}

IntAna2d_AnaIntersection::IntAna2d_AnaIntersection(const gp_Circ2d& C1, const gp_Circ2d& C2)
    : IntAna2d_AnaIntersection()
{
  Perform(C1, C2);
}

IntAna2d_AnaIntersection::IntAna2d_AnaIntersection(const gp_Lin2d& L, const gp_Circ2d& C)
    : IntAna2d_AnaIntersection()
{
  Perform(L, C);
}

IntAna2d_AnaIntersection::IntAna2d_AnaIntersection(const gp_Lin2d& L, const IntAna2d_Conic& C)
    : IntAna2d_AnaIntersection()
{
  Perform(L, C);
}

IntAna2d_AnaIntersection::IntAna2d_AnaIntersection(const gp_Circ2d& C, const IntAna2d_Conic& Co)
    : IntAna2d_AnaIntersection()
{
  Perform(C, Co);
}

IntAna2d_AnaIntersection::IntAna2d_AnaIntersection(const gp_Elips2d& E, const IntAna2d_Conic& C)
    : IntAna2d_AnaIntersection()
{
  Perform(E, C);
}

IntAna2d_AnaIntersection::IntAna2d_AnaIntersection(const gp_Parab2d& P, const IntAna2d_Conic& C)
    : IntAna2d_AnaIntersection()
{
  Perform(P, C);
}

IntAna2d_AnaIntersection::IntAna2d_AnaIntersection(const gp_Hypr2d& H, const IntAna2d_Conic& C)
    : IntAna2d_AnaIntersection()
{
  Perform(H, C);
}

void IntAna2d_AnaIntersection::Perform(const gp_Lin2d& L1, const gp_Lin2d& L2)
{
  done = Standard_False;
  para = Standard_False;
  iden = Standard_False;
  nbp  = 0;

  Standard_Real a1, b1, c1, a2, b2, c2;
  L1.Coefficients(a1, b1, c1);
  L2.Coefficients(a2, b2, c2);

  // Pivot on the largest of the four direction coefficients.
  const Standard_Real M = std::fmax(std::fmax(std::fabs(a1), std::fabs(b1)), std::fmax(std::fabs(a2), std::fabs(b2)));
  // p multiplies the unknown u that is eliminated, q multiplies v. Directions are unit vectors, so
  // the pivot p1 is at least about 0.707 in magnitude and |k| is at most 1. The last two cases
  // exchange the lines; the second and fourth exchange X and Y, which isSwappedXY undoes later.
  Standard_Real    p1, q1, r1, p2, q2, r2;
  Standard_Boolean isSwappedXY = Standard_False;
  if (std::fabs(a1) == M)
  {
    p1 = a1; q1 = b1; r1 = c1; p2 = a2; q2 = b2; r2 = c2;
  }
  else if (std::fabs(b1) == M)
  {
    p1 = b1; q1 = a1; r1 = c1; p2 = b2; q2 = a2; r2 = c2;
    isSwappedXY = Standard_True;
  }
  else if (std::fabs(a2) == M)
  {
    p1 = a2; q1 = b2; r1 = c2; p2 = a1; q2 = b1; r2 = c1;
  }
  else
  {
    p1 = b2; q1 = a2; r1 = c2; p2 = b1; q2 = a1; r2 = c1;
    isSwappedXY = Standard_True;
  }
  const Standard_Real k     = p2 / p1;
  // Up to sign, this is the sine of the angle between the lines divided by p1, so it vanishes when
  // they are parallel.
  const Standard_Real delta = q2 - k * q1;

  if (std::fabs(delta) <= THE_EPS)
  {
    // Parallel.  The lines are the same when the distance between them is
    // within the confusion tolerance, widened by the rounding that the
    // coordinates of their locations carry.
    para                  = Standard_True;
    const gp_XY   aP1     = L1.Location().XY(), aP2 = L2.Location().XY();
    const Standard_Real aDist = std::fabs((aP2 - aP1).Crossed(L1.Direction().XY()));
    const Standard_Real aSize = std::fmax(std::fmax(std::fabs(aP1.X()), std::fabs(aP1.Y())),
                                          std::fmax(std::fabs(aP2.X()), std::fabs(aP2.Y())));
    // Confusion is 1e-7. Locations around 1e9 add about 3.6e-6 to it, while near the origin the
    // extra term is negligible.
    iden = aDist <= Precision::Confusion() + 16.0 * THE_EPS * aSize;
    done = Standard_True;
    return;
  }

  // For the X axis and the line X = 2 directed along +Y, the pivot is b1 = -1, k = 0 and delta =
  // 1. This gives u = 0 and v = 2, and the swap restores the point (2, 0).
  const Standard_Real u = (q1 * r2 / p1 - q2 * r1 / p1) / delta;
  const Standard_Real v = (k * r1 - r2) / delta;
  const Standard_Real X = isSwappedXY ? v : u;
  const Standard_Real Y = isSwappedXY ? u : v;

  const Standard_Real x01 = L1.Location().X(), y01 = L1.Location().Y();
  const Standard_Real x02 = L2.Location().X(), y02 = L2.Location().Y();
  // The direction of a line is (-b, a), so its parameter follows from either coordinate. Dividing
  // by the larger component avoids a divisor near 0. The lines keep their own order here even if
  // the pivot exchanged them.
  const Standard_Real aU1 = std::fabs(a1) >= std::fabs(b1) ? (Y - y01) / a1 : (x01 - X) / b1;
  const Standard_Real aU2 = std::fabs(a2) >= std::fabs(b2) ? (Y - y02) / a2 : (x02 - X) / b2;
  lpnt[0].SetValue(X, Y, aU1, aU2);
  nbp  = 1;
  done = Standard_True;
}

void IntAna2d_AnaIntersection::Perform(const gp_Circ2d& C1, const gp_Circ2d& C2)
{
  done = Standard_False;
  para = Standard_False;
  iden = Standard_False;
  nbp  = 0;

  const gp_XY         K1 = C1.Location().XY(), K2 = C2.Location().XY();
  const Standard_Real R1 = C1.Radius(), R2 = C2.Radius();
  const gp_Vec2d      V(C1.Location(), C2.Location());
  const Standard_Real d     = V.Magnitude();
  const Standard_Real S     = R1 + R2;
  const Standard_Real Delta = std::fabs(R1 - R2);
  const Standard_Boolean isDirect1 = C1.IsDirect(), isDirect2 = C2.IsDirect();

  // Angles are first measured counter-clockwise from each X direction, then
  // turned into each circle's own parameter.
  auto setPoint = [&](const Standard_Integer i, const gp_XY& P, const Standard_Real theCcw1,
                      const Standard_Real theCcw2) {
    lpnt[i].SetValue(P.X(), P.Y(), inOwnSense(theCcw1, isDirect1), inOwnSense(theCcw2, isDirect2));
  };
  // One turn is enough: the angles passed in are an alpha within pi of 0, plus or minus a beta
  // between 0 and pi.
  auto reduce = [](Standard_Real x) {
    if (x < 0.0)
      x += THE_2PI;
    else if (x >= THE_2PI)
      x -= THE_2PI;
    return x;
  };

  // Concentric circles must leave before the calls to Angle, which raises on a null vector. They
  // are always reported as parallel, and as identical only when the radii agree too.
  if (d <= THE_EPS)
  {
    para = Standard_True;
    iden = Delta <= THE_EPS;
    done = Standard_True;
    return;
  }

  const Standard_Real alpha1 = gp_Vec2d(C1.XAxis().Direction()).Angle(V);
  const Standard_Real alpha2 = gp_Vec2d(C2.XAxis().Direction()).Angle(V);

  if (d - S > ulp(S))
  {
    done = Standard_True;
    return;
  }
  // The touching point divides the segment between the centres in the ratio of the radii: with
  // radii 3 and 2 and K2 at (5, 0) from K1, it is 15 / 5 = 3 along V. From the second centre it
  // lies opposite to V, hence the added pi.
  if (std::fabs(d - S) <= ulp(S))
  {
    // Outer tangency.
    setPoint(0, (R2 * K1 + R1 * K2) / S, alpha1 < 0.0 ? alpha1 + THE_2PI : alpha1, alpha2 + THE_PI);
    nbp  = 1;
    done = Standard_True;
    return;
  }
  if (S - d > ulp(S) && d - Delta > ulp(d + Delta))
  {
    // h is the signed distance from K1 along V to the common chord, and kk below is half the
    // chord. Two radii of 5 with centres 6 apart give h = 3, kk = 4 and the points (3, 4) and (3,
    // -4).
    Standard_Real h  = (d * d + R1 * R1 - R2 * R2) / (2.0 * d);
    // Near tangency rounding can push |h| past R1; clamping it keeps the square root real.
    if (R1 * R1 - h * h < 0.0)
      h = h > 0.0 ? R1 : -R1;
    const Standard_Real kk = std::sqrt(R1 * R1 - h * h);
    const gp_XY         w  = V.XY() / d;
    const gp_XY         n(-w.Y(), w.X());
    const gp_XY         P1 = K1 + h * w + kk * n;
    const gp_XY         P2 = K1 + h * w - kk * n;

    // The arc cosine loses accuracy near 0 and pi, so beyond |cos| = 0.707 the angle comes from
    // the sine, and the sign of the cosine chooses between the acute and the obtuse angle.
    auto halfAngle = [](const Standard_Real theCos, const Standard_Real theSin) {
      if (std::fabs(theCos) <= 0.707)
        return std::acos(theCos);
      const Standard_Real anAsin = std::asin(theSin);
      return theCos < 0.0 ? THE_PI - anAsin : anAsin;
    };
    const Standard_Real beta1 = halfAngle(h / R1, kk / R1);
    const Standard_Real beta2 = halfAngle((h - d) / R2, kk / R2);

    // P1 lies to the left of V, so its angle is added to the direction of V on both circles; P2 is
    // its mirror image and subtracts it.
    setPoint(0, P1, reduce(alpha1 + beta1), reduce(alpha2 + beta2));
    setPoint(1, P2, reduce(alpha1 - beta1), reduce(alpha2 - beta2));
    nbp  = 2;
    done = Standard_True;
    return;
  }
  if (std::fabs(d - Delta) <= ulp(S))
  {
    if (R1 == R2)
    {
      // Equal radii and centres within rounding of each other.
      para = Standard_True;
      iden = Standard_True;
      done = Standard_True;
      return;
    }
    // Inner tangency, in the direction from the larger circle's centre.
    const gp_Vec2d aV = R2 > R1 ? V.Reversed() : V;
    Standard_Real  u1 = gp_Vec2d(C1.XAxis().Direction()).Angle(aV);
    Standard_Real  u2 = gp_Vec2d(C2.XAxis().Direction()).Angle(aV);
    if (u1 < 0.0)
      u1 += THE_2PI;
    if (u2 < 0.0)
      u2 += THE_2PI;
    // Radii 5 and 2 with K2 at (3, 0) from K1 give -15 / -3 = 5 along V. Both centres see this
    // point in the same direction, so no pi is added. Equal radii, which would divide by zero,
    // have returned above.
    setPoint(0, (R2 * K1 - R1 * K2) / (R2 - R1), u1, u2);
    nbp  = 1;
    done = Standard_True;
    return;
  }
  // One circle strictly inside the other.
  done = Standard_True;
}

void IntAna2d_AnaIntersection::Perform(const gp_Lin2d& L, const gp_Circ2d& C)
{
  done = Standard_False;
  para = Standard_False;
  iden = Standard_False;
  nbp  = 0;

  Standard_Real a, b, c;
  L.Coefficients(a, b, c);
  const Standard_Real xc = C.Location().X(), yc = C.Location().Y(), R = C.Radius();
  // (a, b) is a unit normal, so s is the signed distance from the line to the centre, and F is the
  // foot of the perpendicular from the centre.
  const Standard_Real s  = a * xc + b * yc + c;
  const Standard_Real Fx = xc - s * a, Fy = yc - s * b;

  auto setPoint = [&](const Standard_Integer i, const Standard_Real x, const Standard_Real y) {
    const gp_Pnt2d aP(x, y);
    lpnt[i].SetValue(x, y, ElCLib::LineParameter(L.Position(), aP), ElCLib::CircleParameter(C.Position(), aP));
  };

  const Standard_Real aGap = std::fabs(s) - R;
  if (aGap > ulp(R))
  {
    done = Standard_True;
    return;
  }
  // Within one spacing of the radius the line counts as tangent, and the foot is the single
  // contact point.
  if (std::fabs(aGap) <= ulp(R))
  {
    setPoint(0, Fx, Fy);
    nbp  = 1;
    done = Standard_True;
    return;
  }
  // h is half the chord. The line Y = 3 directed along +X and a circle of radius 5 at the origin
  // give s = 3 and h = 4, hence (4, 3) and then (-4, 3): the first point is the one further along
  // the line.
  const Standard_Real h = std::sqrt(R * R - s * s);
  setPoint(0, Fx - h * b, Fy + h * a);
  setPoint(1, Fx + h * b, Fy - h * a);
  nbp  = 2;
  done = Standard_True;
}

void IntAna2d_AnaIntersection::Perform(const gp_Lin2d& L, const IntAna2d_Conic& Conic)
{
  done = Standard_False;
  para = Standard_False;
  iden = Standard_False;
  nbp  = 0;

  Standard_Real A, B, C, D, E, F;
  Conic.Coefficients(A, B, C, D, E, F);
  const Standard_Real x0 = L.Location().X(), y0 = L.Location().Y();
  const Standard_Real dx = L.Direction().X(), dy = L.Direction().Y();

  // The point (x0 + t dx, y0 + t dy) is put into A X^2 + B Y^2 + 2 C X Y + 2 D X + 2 E Y + F = 0.
  // For X^2 + Y^2 = 25 and the line from (0, 3) along +X, the result is t^2 - 16 = 0.
  const Standard_Real q2 = A * dx * dx + 2.0 * C * dx * dy + B * dy * dy;
  const Standard_Real q1 = 2.0 * (D * dx + E * dy + x0 * (A * dx + C * dy) + y0 * (C * dx + B * dy));
  const Standard_Real q0 = F + x0 * (2.0 * D + A * x0 + 2.0 * C * y0) + y0 * (2.0 * E + B * y0);

  const CheckedPolynomialRoots aSol(q2, q1, q0);
  if (!aSol.IsDone())
    return;
  if (aSol.InfiniteRoots())
  {
    // Every point of the line satisfies the conic's equation.
    iden = Standard_True;
    done = Standard_True;
    return;
  }
  for (Standard_Integer i = 1; i <= aSol.NbRoots(); ++i)
  {
    const Standard_Real t = aSol.Root(i);
    lpnt[nbp++].SetValue(x0 + t * dx, y0 + t * dy, t);
  }
  RemoveCoincidentPoints(lpnt, nbp);
  done = Standard_True;
}

void IntAna2d_AnaIntersection::Perform(const gp_Circ2d& Circle, const IntAna2d_Conic& Conic)
{
  done = Standard_False;
  para = Standard_False;
  iden = Standard_False;
  nbp  = 0;

  const gp_Ax2d aXAxis = Circle.XAxis();
  Standard_Real A, B, C, D, E, F;
  Conic.Coefficients(A, B, C, D, E, F);
  // The conic is moved into the frame of the circle's centre and X axis, where the circle is
  // simply (R cos t, R sin t).
  Conic.NewCoefficients(A, B, C, D, E, F, aXAxis);
  const Standard_Real R = Circle.Radius();

  // sin^2 is replaced by 1 - cos^2, which leaves A - B on cos^2 and adds B R^2 to the constant.
  // With R = 5 and the conic X = 3, held as D = 0.5 and F = -3, the equation is 5 cos t - 3 = 0.
  const TrigRoots aSol = SolveTrigonometric((A - B) * R * R, C * R * R, 2.0 * D * R, 2.0 * E * R, F + B * R * R);
  if (!aSol.isDone)
  {
    std::cout << "\n\nmath_TrigonometricFunctionRoots -> NotDone\n\n" << std::endl;
    return;
  }
  if (aSol.isInfinite)
  {
    iden = Standard_True;
    done = Standard_True;
    return;
  }
  const Standard_Boolean isDirect = Circle.IsDirect();
  for (Standard_Integer i = 0; i < aSol.nb; ++i)
  {
    const Standard_Real t = aSol.roots[i];
    Standard_Real       x = R * std::cos(t), y = R * std::sin(t);
    LocalToGlobal(x, y, aXAxis);
    // The frame ignores the sense of the circle, so t is counter-clockwise and has to be reversed
    // for an indirect circle.
    lpnt[nbp++].SetValue(x, y, isDirect ? t : THE_2PI - t);
  }
  RemoveCoincidentPoints(lpnt, nbp);
  done = Standard_True;
}

void IntAna2d_AnaIntersection::Perform(const gp_Elips2d& Ellipse, const IntAna2d_Conic& Conic)
{
  done = Standard_False;
  para = Standard_False;
  iden = Standard_False;
  nbp  = 0;

  const gp_Ax2d aXAxis = Ellipse.XAxis();
  Standard_Real A, B, C, D, E, F;
  Conic.Coefficients(A, B, C, D, E, F);
  Conic.NewCoefficients(A, B, C, D, E, F, aXAxis);
  const Standard_Real R = Ellipse.MajorRadius(), r = Ellipse.MinorRadius();

  // The same substitution as for the circle, with the point (R cos t, r sin t), so each radius
  // goes with its own axis.
  const TrigRoots aSol = SolveTrigonometric(A * R * R - B * r * r, C * R * r, 2.0 * D * R, 2.0 * E * r, F + B * r * r);
  if (!aSol.isDone)
    return;
  if (aSol.isInfinite)
  {
    iden = Standard_True;
    done = Standard_True;
    return;
  }
  const Standard_Boolean isDirect = Ellipse.IsDirect();
  for (Standard_Integer i = 0; i < aSol.nb; ++i)
  {
    const Standard_Real t = aSol.roots[i];
    Standard_Real       x = R * std::cos(t), y = r * std::sin(t);
    LocalToGlobal(x, y, aXAxis);
    lpnt[nbp++].SetValue(x, y, isDirect ? t : THE_2PI - t);
  }
  RemoveCoincidentPoints(lpnt, nbp);
  done = Standard_True;
}

void IntAna2d_AnaIntersection::Perform(const gp_Parab2d& Parabola, const IntAna2d_Conic& Conic)
{
  done = Standard_False;
  para = Standard_False;
  iden = Standard_False;
  nbp  = 0;

  const gp_Ax2d aXAxis = Parabola.XAxis();
  Standard_Real A, B, C, D, E, F;
  Conic.Coefficients(A, B, C, D, E, F);
  Conic.NewCoefficients(A, B, C, D, E, F, aXAxis);
  // In its own frame the parabola is x = k u^2, y = u. A parameter of 2 gives k = 0.25, and u = 4
  // is the point (4, 4).
  const Standard_Real k = 0.5 / Parabola.Parameter();

  // The degree falls when A is 0 in this frame, that is when the conic has no x^2 term.
  const CheckedPolynomialRoots aSol(A * k * k, 2.0 * C * k, B + 2.0 * D * k, 2.0 * E, F);
  if (aSol.InfiniteRoots())
    iden = Standard_True;
  else if (aSol.IsDone())
  {
    const Standard_Boolean isDirect = Parabola.IsDirect();
    for (Standard_Integer i = 1; i <= aSol.NbRoots(); ++i)
    {
      const Standard_Real u = aSol.Root(i);
      Standard_Real       x = k * u * u, y = u;
      LocalToGlobal(x, y, aXAxis);
      // u is the ordinate in a direct frame; an indirect parabola measures it on the reversed Y
      // axis.
      lpnt[nbp++].SetValue(x, y, isDirect ? u : -u);
    }
    RemoveCoincidentPoints(lpnt, nbp);
  }
  done = Standard_True;
}

void IntAna2d_AnaIntersection::Perform(const gp_Hypr2d& Hyperbola, const IntAna2d_Conic& Conic)
{
  done = Standard_False;
  para = Standard_False;
  iden = Standard_False;
  nbp  = 0;

  const gp_Ax2d aXAxis = Hyperbola.XAxis();
  Standard_Real A, B, C, D, E, F;
  Conic.Coefficients(A, B, C, D, E, F);
  Conic.NewCoefficients(A, B, C, D, E, F, aXAxis);
  const Standard_Real R = Hyperbola.MajorRadius(), r = Hyperbola.MinorRadius();

  // With t = exp(u), 4 t^2 times the equation at (R cosh u, r sinh u).
  const CheckedPolynomialRoots aSol(A * R * R + 2.0 * C * R * r + B * r * r, 4.0 * (D * R + E * r),
                                    2.0 * (A * R * R + 2.0 * F - B * r * r), 4.0 * (D * R - E * r),
                                    A * R * R - 2.0 * C * R * r + B * r * r);
  // A vanishing quartic has a count of 0 and passes this test, so the identical case is still
  // reached below.
  if (!aSol.IsDone())
  {
    // A quartic without real root: the conic misses the hyperbola.
    if (aSol.HasNoRealRoot())
      done = Standard_True;
    return;
  }
  if (aSol.InfiniteRoots())
  {
    iden = Standard_True;
    done = Standard_True;
    return;
  }
  const Standard_Boolean isDirect = Hyperbola.IsDirect();
  for (Standard_Integer i = 1; i <= aSol.NbRoots(); ++i)
  {
    const Standard_Real t = aSol.Root(i);
    // x has the sign of t, and the branch sought has x > 0. The test also keeps 1 / t and log(t)
    // finite.
    if (t <= THE_EPS)
      continue; // the other branch
    // These are R cosh u and r sinh u with u = log(t): R = r = 3 and t = 3 give the point (5, 4),
    // and t = 1/3 gives (5, -4).
    Standard_Real x = 0.5 * R * (t + 1.0 / t), y = 0.5 * r * (t - 1.0 / t);
    LocalToGlobal(x, y, aXAxis);
    const Standard_Real u = std::log(t);
    lpnt[nbp++].SetValue(x, y, isDirect ? u : -u);
  }
  RemoveCoincidentPoints(lpnt, nbp);
  done = Standard_True;
}

Standard_Boolean IntAna2d_AnaIntersection::IsEmpty() const
{
  if (!done)
    StdFail_NotDone::Raise("");
  // Distinct parallel lines and separate circles count as empty; identical curves do not, although
  // they have no listed points.
  return nbp == 0 && !iden;
}

Standard_Boolean IntAna2d_AnaIntersection::IsIdentical() const
{
  if (!done)
    StdFail_NotDone::Raise("");
  return iden;
}

Standard_Boolean IntAna2d_AnaIntersection::IsParallel() const
{
  if (!done)
    StdFail_NotDone::Raise("");
  // Also true for identical lines and for concentric circles; the overloads that take a conic
  // leave it false.
  return para;
}

Standard_Integer IntAna2d_AnaIntersection::NbPoints() const
{
  if (!done)
    StdFail_NotDone::Raise("");
  return nbp;
}

const IntAna2d_IntPoint& IntAna2d_AnaIntersection::Point(const Standard_Integer N) const
{
  if (!done)
    StdFail_NotDone::Raise("");
  // N counts from 1, so a result without points rejects every index.
  if (N < 1 || N > nbp)
    Standard_OutOfRange::Raise("");
  return lpnt[N - 1];
}
