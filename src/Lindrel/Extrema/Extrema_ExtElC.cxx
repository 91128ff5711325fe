/*
 * Computes the extrema between two elementary curves inside the constructors, and the query
 * methods then read the stored result. For a line and a conic, the condition that the distance is
 * stationary is written as an equation in the conic's parameter, and each accepted root becomes a
 * pair by projecting the conic point on the line. Line/line and circle/circle are solved by direct
 * geometry. Distances, point pairs and their count are filled in step, while parallel cases store
 * two distances and no pair. The remaining combinations of conics raise Standard_NotImplemented.
 */
#include <Extrema_ExtElC.hxx>

#include <ElCLib.hxx>
#include <Precision.hxx>
#include <StdFail_InfiniteSolutions.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_NotImplemented.hxx>
#include <Standard_OutOfRange.hxx>
#include <gp_Dir.hxx>
#include <gp_Pln.hxx>
#include <gp_Vec.hxx>
#include <math_DirectPolynomialRoots.hxx>
#include <math_TrigonometricFunctionRoots.hxx>

#include <cfloat>
#include <cmath>

namespace
{
const Standard_Real THE_2PI = 2.0 * M_PI;

// The roots in [Binf, Bsup] of
//   CC cos^2 u + 2 SC cos u sin u + C cos u + S sin u + Cte = 0
// that really satisfy the equation, in increasing order.  The roots are
// brought into [0, 2 pi], a root met twice modulo the period is kept once,
// and at most four are kept (the most the equation has per period).
class FilteredTrigonometricRoots
{
public:
  FilteredTrigonometricRoots(const Standard_Real CC, const Standard_Real SC, const Standard_Real C,
                             const Standard_Real S, const Standard_Real Cte, const Standard_Real Binf,
                             const Standard_Real Bsup);

  Standard_Boolean IsDone() const noexcept { return myDone; }

  // True when the equation holds for every angle; no root is stored in that case, so callers must
  // ask this before looping on the roots.
  Standard_Boolean HasInfiniteRoots() const
  {
    if (!myDone)
      StdFail_NotDone::Raise("");
    return myInfinite;
  }

  Standard_Integer NbSolutions() const
  {
    if (!myDone)
      StdFail_NotDone::Raise("");
    return myNbRoots;
  }

  Standard_Real Value(const Standard_Integer N) const
  {
    // A wrong index raises the same exception as a failed solve, not Standard_OutOfRange.
    if (!myDone || N < 1 || N > myNbRoots)
      StdFail_NotDone::Raise("");
    return myRoots[N - 1];
  }

private:
  // The first myNbRoots entries are valid and sorted.
  Standard_Real    myRoots[4];
  Standard_Boolean myDone;
  Standard_Integer myNbRoots;
  Standard_Boolean myInfinite;
};

// Runs the solver, then folds, verifies and deduplicates its roots before sorting them. Binf and
// Bsup go to the solver alone; the stored roots are the folded ones.
FilteredTrigonometricRoots::FilteredTrigonometricRoots(const Standard_Real CC, const Standard_Real SC,
                                                       const Standard_Real C, const Standard_Real S,
                                                       const Standard_Real Cte, const Standard_Real Binf,
                                                       const Standard_Real Bsup)
    : myRoots{0.0, 0.0, 0.0, 0.0},
      myDone(Standard_False),
      myNbRoots(0),
      myInfinite(Standard_False)
{
  Standard_Real aCoef[5] = {CC, SC, C, S, Cte};
  const Standard_Real anInput[5] = {CC, SC, C, S, Cte};
  // If the solver fails, coefficients below 1e-10 in size are set to zero and it gets one more
  // try; 3e-11, for instance, becomes 0. A second failure leaves the object not done.
  for (Standard_Integer anAttempt = 0; anAttempt < 2 && !myDone; ++anAttempt)
  {
    const math_TrigonometricFunctionRoots aSolver(aCoef[0], aCoef[1], aCoef[2], aCoef[3], aCoef[4], Binf, Bsup);
    if (!aSolver.IsDone())
    {
      for (Standard_Integer k = 0; k < 5; ++k)
        if (std::fabs(anInput[k]) < 1.0e-10)
          aCoef[k] = 0.0;
      continue;
    }
    myDone = Standard_True;
    if (aSolver.HasInfiniteRoots())
    {
      myInfinite = Standard_True;
      return;
    }

    Standard_Real aMax = anInput[0];
    for (Standard_Integer k = 1; k < 5; ++k)
      aMax = std::fmax(aMax, anInput[k]);
    const Standard_Real aPrecision = std::fmax(1.0e-8, 1.0e-12 * aMax);

    const Standard_Integer aNbSol = aSolver.NbSolutions();
    // The count limit also protects the array, which has room for four roots.
    for (Standard_Integer i = 1; i <= aNbSol && myNbRoots < 4; ++i)
    {
      Standard_Real u = aSolver.Value(i);
      if (u < 0.0 || u > THE_2PI)
      {
        // fmod keeps the sign of its argument, hence the correction: 7 becomes 0.717, while -1
        // stays -1 and is then raised to 5.283.
        u = std::fmod(u, THE_2PI);
        if (u < 0.0)
          u += THE_2PI;
      }
      // The root is put back into the equation with the coefficients as given, not those zeroed
      // for the second try, so a root that solves only the simplified equation is dropped.
      const Standard_Real aC = std::cos(u), aS = std::sin(u);
      if (std::fabs(aC * (CC * aC + 2.0 * SC * aS + C) + S * aS + Cte) > aPrecision)
        continue;
      // The same angle met twice (a root at 0 and at 2 pi, or a range
      // longer than a period).
      Standard_Boolean aKnown = Standard_False;
      for (Standard_Integer k = 0; k < myNbRoots && !aKnown; ++k)
      {
        const Standard_Real aGap = std::fabs(myRoots[k] - u);
        // The second test measures the gap across the seam: for 0 and 2 pi the plain gap is 2 pi,
        // but the remainder is 0, so they count as one angle.
        aKnown                   = aGap <= 1.0e-12 || THE_2PI - aGap <= 1.0e-12;
      }
      if (!aKnown)
        myRoots[myNbRoots++] = u;
    }
    // Increasing order (at most four roots).
    for (Standard_Boolean aSwapped = Standard_True; aSwapped;)
    {
      // Folding may have disturbed the solver's order, so passes are repeated until one makes no
      // swap.
      aSwapped = Standard_False;
      for (Standard_Integer k = 0; k + 1 < myNbRoots; ++k)
        if (myRoots[k] > myRoots[k + 1])
        {
          std::swap(myRoots[k], myRoots[k + 1]);
          aSwapped = Standard_True;
        }
    }
    // Without any root, the equation counts as identically satisfied only if the constant is
    // negligible too. With Cte = 1 and the rest zero it has no solution, which is a different
    // answer.
    myInfinite = myNbRoots == 0
                 && std::fabs(CC) + std::fabs(SC) + std::fabs(C) + std::fabs(S) < 1.0e-10
                 && std::fabs(Cte) < 1.0e-10;
  }
}

// A direction within the machine epsilon of a frame axis becomes that axis
// exactly.
void SnapDirectionToAxis(gp_Dir& theDir)
{
  const Standard_Real anEps   = DBL_EPSILON;
  const Standard_Real aC[3]   = {theDir.X(), theDir.Y(), theDir.Z()};
  for (Standard_Integer k = 0; k < 3; ++k)
  {
    const Standard_Real anOne = aC[k] > 0.0 ? 1.0 : -1.0;
    // For a unit vector, a component this close to 1 or -1 leaves at most about 2.1e-8 for the
    // others, and those are what the snap removes.
    if (anOne - anEps < aC[k] && aC[k] < anOne + anEps)
    {
      Standard_Real aN[3] = {0.0, 0.0, 0.0};
      aN[k]               = anOne;
      theDir.SetCoord(aN[0], aN[1], aN[2]);
      return;
    }
  }
}

// The angle between directions lies in [0, pi], so the second test accepts opposite directions as
// parallel too.
inline Standard_Boolean areParallel(const gp_Dir& theD1, const gp_Dir& theD2)
{
  const Standard_Real anAngle = theD1.Angle(theD2);
  return anAngle <= Precision::Angular() || M_PI - anAngle <= Precision::Angular();
}

// The frame of a conic and the line expressed in it.
struct LineInConicFrame
{
  Standard_Real dx, dy, dz; // the line direction in the frame
  gp_Dir        D;          // the same, normalised
  gp_XYZ        W;          // the line location minus the conic location, in the frame
  // This vector leads from the line's nearest point to the conic location back to that location.
  // For a line along x through (0, 3, 0) it is (0, -3, 0).
  Standard_Real Vx, Vy;     // (W.D) D - W

  // With theSnap, rounding noise in a direction or offset lying almost on a frame axis is removed,
  // so that special positions give exact zeros in the coefficients derived from them.
  LineInConicFrame(const gp_Lin& theL, const gp_Ax2& theFrame, const Standard_Boolean theSnap)
  {
    const gp_Dir& aD = theL.Direction();
    const gp_Dir& aX = theFrame.XDirection();
    const gp_Dir& aY = theFrame.YDirection();
    const gp_Dir& aZ = theFrame.Direction();
    dx               = aD.Dot(aX);
    dy               = aD.Dot(aY);
    dz               = aD.Dot(aZ);
    D                = gp_Dir(dx, dy, dz);
    if (theSnap)
    {
      SnapDirectionToAxis(D);
      dx = D.X();
      dy = D.Y();
      dz = D.Z();
    }
    const gp_XYZ aW = theL.Location().XYZ() - theFrame.Location().XYZ();
    W.SetCoord(aW.Dot(aX.XYZ()), aW.Dot(aY.XYZ()), aW.Dot(aZ.XYZ()));
    if (theSnap)
    {
      const Standard_Real aLength = W.Modulus();
      // A line passing through the conic location has a null offset, which has no direction and
      // could not be normalised.
      if (aLength > DBL_MIN)
      {
        gp_Dir aDirW(W);
        SnapDirectionToAxis(aDirW);
        // Only the direction of the offset is snapped; its length is kept.
        W = aLength * aDirW.XYZ();
      }
    }
    const gp_XYZ aV = W.Dot(D.XYZ()) * D.XYZ() - W;
    Vx              = aV.X();
    Vy              = aV.Y();
  }
};

inline void zeroSmall(Standard_Real& theK)
{
  // Turns rounding residue into exact zeros, so that a degenerate equation reaches the solver as
  // such.
  if (std::fabs(theK) <= 1.0e-12)
    theK = 0.0;
}
} // namespace

// Puts the object into the not done state. Stored points are not cleared, because with myNbExt at
// 0 no query reaches them. Every constructor calls this first, as the members it sets have no
// other initial value.
void Extrema_ExtElC::reset() noexcept
{
  myDone  = Standard_False;
  myIsPar = Standard_False;
  myNbExt = 0;
  for (Standard_Real& aD : mySqDist)
    aD = 0.0;
}

Extrema_ExtElC::Extrema_ExtElC()
{
  reset();
}

template <class Conic>
void Extrema_ExtElC::addLineConicPair(const gp_Lin& L, const Conic& C, const Standard_Real U2)
{
  // Six pairs are the most that are stored; a further one is ignored.
  if (myNbExt >= 6)
    return;
  const gp_Pnt        P2 = ElCLib::Value(U2, C);
  // The direction has unit length, so the dot product is directly the parameter of the
  // perpendicular's foot. For a line along x from the origin and P2 = (2, 1, 0), U1 is 2 and the
  // squared distance 1.
  const Standard_Real U1 = gp_Vec(L.Location(), P2).Dot(gp_Vec(L.Direction()));
  const gp_Pnt        P1 = ElCLib::Value(U1, L);
  mySqDist[myNbExt]      = P1.SquareDistance(P2);
  myPoint[myNbExt][0].SetValues(U1, P1);
  myPoint[myNbExt][1].SetValues(U2, P2);
  ++myNbExt;
}

//=============================================================================
// Line / line
//=============================================================================
Extrema_ExtElC::Extrema_ExtElC(const gp_Lin& C1, const gp_Lin& C2, const Standard_Real)
{
  reset();
  myDone            = Standard_True;
  const gp_Dir& D1  = C1.Direction();
  const gp_Dir& D2  = C2.Direction();
  const Standard_Real c = D1.Dot(D2);
  // This is the squared sine of the angle between the lines, and it divides U2 below, so
  // directions too close to parallel are diverted first.
  const Standard_Real s = 1.0 - c * c;
  Standard_Boolean aParallel = s < DBL_MIN || areParallel(D1, D2);
  if (!aParallel)
  {
    const gp_XYZ  W   = C2.Location().XYZ() - C1.Location().XYZ();
    // Requiring the joining segment to be perpendicular to both lines gives U2 * s = ((W.D1) D1 -
    // W).D2. Example: C1 along x from the origin and C2 along y from (3, -2, 5) give U2 = 2 with s
    // = 1, then P2 = (3, 0, 5), U1 = 3 and squared distance 25.
    Standard_Real U2  = (W.Dot(D1.XYZ()) * D1.XYZ() - W).Dot(D2.XYZ());
    // Parameters too large to be meaningful, before or after the division, make the lines count as
    // parallel instead of producing a point at infinity.
    aParallel         = Precision::IsInfinite(U2);
    if (!aParallel)
    {
      U2 /= s;
      aParallel = Precision::IsInfinite(U2);
    }
    if (!aParallel)
    {
      const gp_Pnt        P2 = ElCLib::Value(U2, C2);
      const Standard_Real U1 = (P2.XYZ() - C1.Location().XYZ()).Dot(D1.XYZ());
      aParallel              = Precision::IsInfinite(U1);
      if (!aParallel)
      {
        const gp_Pnt P1 = ElCLib::Value(U1, C1);
        mySqDist[0]     = P1.SquareDistance(P2);
        myPoint[0][0].SetValues(U1, P1);
        myPoint[0][1].SetValues(U2, P2);
        myNbExt = 1;
        return;
      }
    }
  }
  myIsPar     = Standard_True;
  // The cross product with a unit direction has the length of the perpendicular offset: lines
  // along x offset by (7, 3, 4) give 9 + 16 = 25. Both slots are filled because SquareDistance
  // accepts 1 and 2 in the parallel state.
  mySqDist[0] = mySqDist[1] = (C1.Location().XYZ() - C2.Location().XYZ()).Crossed(D2.XYZ()).SquareModulus();
}

//=============================================================================
// Line / circle
//=============================================================================
Extrema_ExtElC::Extrema_ExtElC(const gp_Lin& C1, const gp_Circ& C2, const Standard_Real)
{
  reset();
  const LineInConicFrame aF(C1, C2.Position(), Standard_True);
  const Standard_Real    R = C2.Radius();
  // With P the circle point seen from the centre, T its derivative and V the vector of the frame
  // helper, the distance is stationary when V.T = (P.D)(T.D). Dividing by R and replacing sin^2 by
  // 1 - cos^2 gives these coefficients, hence K1 = -2 K5. Example: R = 2 and a line along x
  // through (0, 3, 0) in the circle's plane leave 2 cos u sin u - 3 cos u = 0, so u = pi/2 and 3
  // pi/2, with squared distances 1 and 25.
  Standard_Real K5 = R * aF.dx * aF.dy;
  Standard_Real K1 = -2.0 * K5;
  Standard_Real K2 = 0.5 * R * (aF.dx * aF.dx - aF.dy * aF.dy);
  Standard_Real K3 = aF.Vy;
  Standard_Real K4 = -aF.Vx;
  zeroSmall(K1);
  zeroSmall(K2);
  zeroSmall(K3);
  zeroSmall(K4);
  zeroSmall(K5);
  const FilteredTrigonometricRoots aRoots(K1, K2, K3, K4, K5, 0.0, THE_2PI);
  // A failed solve leaves the object not done.
  if (!aRoots.IsDone())
    return;
  if (aRoots.HasInfiniteRoots())
  {
    // The line is the circle's axis.
    myIsPar     = Standard_True;
    mySqDist[0] = mySqDist[1] = R * R;
    myDone      = Standard_True;
    return;
  }
  const Standard_Integer aNb = aRoots.NbSolutions();
  // The roots come sorted, so the pairs are numbered by increasing angle on the circle.
  for (Standard_Integer i = 1; i <= aNb; ++i)
    addLineConicPair(C1, C2, aRoots.Value(i));
  myDone = Standard_True;
}

//=============================================================================
// Line / ellipse
//=============================================================================
Extrema_ExtElC::Extrema_ExtElC(const gp_Lin& C1, const gp_Elips& C2)
{
  reset();
  const LineInConicFrame aF(C1, C2.Position(), Standard_False);
  const Standard_Real    A = C2.MajorRadius(), B = C2.MinorRadius();
  // The condition is the circle's plus P.T, which is not zero on an ellipse and brings the terms
  // -A^2 + B^2 into K2; with A = B they cancel. Example: for A = 3, B = 1 and the line on the
  // ellipse's axis, K2 is -4 and the other coefficients are 0, so the roots are 0, pi/2, pi and 3
  // pi/2, with squared distances 9, 1, 9 and 1.
  Standard_Real K5 = A * B * aF.dx * aF.dy;
  Standard_Real K1 = -2.0 * K5;
  Standard_Real K2 = 0.5 * (A * A * aF.dx * aF.dx - B * B * aF.dy * aF.dy - A * A + B * B);
  Standard_Real K3 = B * aF.Vy;
  Standard_Real K4 = -A * aF.Vx;
  zeroSmall(K1);
  zeroSmall(K2);
  zeroSmall(K3);
  zeroSmall(K4);
  zeroSmall(K5);
  const FilteredTrigonometricRoots aRoots(K1, K2, K3, K4, K5, 0.0, THE_2PI);
  if (!aRoots.IsDone())
    return;
  if (aRoots.HasInfiniteRoots())
  {
    // A circular ellipse and its axis: the distance is the radius.
    myIsPar     = Standard_True;
    mySqDist[0] = mySqDist[1] = A * A;
    myDone      = Standard_True;
    return;
  }
  const Standard_Integer aNb = aRoots.NbSolutions();
  for (Standard_Integer i = 1; i <= aNb; ++i)
    addLineConicPair(C1, C2, aRoots.Value(i));
  myDone = Standard_True;
}

//=============================================================================
// Line / hyperbola
//=============================================================================
Extrema_ExtElC::Extrema_ExtElC(const gp_Lin& C1, const gp_Hypr& C2)
{
  reset();
  const LineInConicFrame aF(C1, C2.Position(), Standard_False);
  const Standard_Real    A = C2.MajorRadius(), B = C2.MinorRadius();
  // The stationary condition in cosh u and sinh u becomes a quartic after setting v = exp(u) and
  // multiplying by 4 v^2; its v^2 term vanishes. Example: a line through the centre perpendicular
  // to the plane gives a = 0 and b = A^2 + B^2, so v^4 = 1 and the root v = 1 leads to the vertex,
  // u = 0, at squared distance A^2.
  const Standard_Real    a  = -2.0 * A * B * aF.dx * aF.dy;
  const Standard_Real    b  = -A * A * aF.dx * aF.dx - B * B * aF.dy * aF.dy + A * A + B * B;
  const Standard_Real    c4 = a + b;
  const Standard_Real    c3 = 2.0 * A * aF.Vx + 2.0 * B * aF.Vy;
  const Standard_Real    c1 = -2.0 * A * aF.Vx + 2.0 * B * aF.Vy;
  const Standard_Real    c0 = a - b;
  const math_DirectPolynomialRoots aSol(c4, c3, 0.0, c1, c0);
  if (!aSol.IsDone())
    return;
  // An equation satisfied by every v yields no pair, yet the object ends done and not parallel.
  if (!aSol.HasInfiniteRoots())
  {
    const Standard_Integer aNb = aSol.NbSolutions();
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      const Standard_Real v = aSol.Value(i);
      // v stands for exp(u), so zero and negative roots match no point of the branch, and log
      // could not take them.
      if (v > 0.0)
        addLineConicPair(C1, C2, std::log(v));
    }
  }
  myDone = Standard_True;
}

//=============================================================================
// Line / parabola
//=============================================================================
Extrema_ExtElC::Extrema_ExtElC(const gp_Lin& C1, const gp_Parab& C2)
{
  reset();
  const LineInConicFrame aF(C1, C2.Position(), Standard_False);
  const Standard_Real    p  = C2.Parameter();
  // With the parabola point (u^2 / (2p), u), the stationary condition is a cubic in u. Example:
  // for p = 1 and a line along the parabola's x direction at y = 2, c3 and c2 are 0, c1 is 1 and
  // c0 is -2, so u = 2 and the pair is the crossing point (2, 2).
  const Standard_Real    c3 = (1.0 - aF.dx * aF.dx) / (2.0 * p * p);
  const Standard_Real    c2 = -3.0 * aF.dx * aF.dy / (2.0 * p);
  const Standard_Real    c1 = 1.0 - aF.dy * aF.dy + aF.Vx / p;
  const Standard_Real    c0 = aF.Vy;
  const math_DirectPolynomialRoots aSol(c3, c2, c1, c0);
  if (!aSol.IsDone())
    return;
  if (!aSol.HasInfiniteRoots())
  {
    const Standard_Integer aNb = aSol.NbSolutions();
    // Any real u is a point of the parabola, so the roots need no sign test as they do for the
    // hyperbola.
    for (Standard_Integer i = 1; i <= aNb; ++i)
      addLineConicPair(C1, C2, aSol.Value(i));
  }
  myDone = Standard_True;
}

//=============================================================================
// Circle / circle
//=============================================================================
Extrema_ExtElC::Extrema_ExtElC(const gp_Circ& C1, const gp_Circ& C2)
{
  reset();
  const Standard_Real TolD  = Precision::Confusion();
  const Standard_Real TolD2 = TolD * TolD;
  const gp_Pnt&       Pc1   = C1.Location();
  const gp_Pnt&       Pc2   = C2.Location();
  const gp_Dir&       Dc1   = C1.Axis().Direction();
  const gp_Dir&       Dc2   = C2.Axis().Direction();
  // Only circles in a common plane are handled: the axes must be parallel, in either sense, and
  // the second centre must lie in the first circle's plane within the tolerance. Otherwise the
  // object stays not done.
  if (!areParallel(Dc1, Dc2) || gp_Pln(Pc1, Dc1).SquareDistance(Pc2) >= TolD2)
    return;

  const Standard_Real aSqDC = Pc1.SquareDistance(Pc2);
  const Standard_Real R1 = C1.Radius(), R2 = C2.Radius();
  myDone = Standard_True;
  if (aSqDC < TolD2)
  {
    myIsPar     = Standard_True;
    // Concentric circles keep the nearest and the farthest distance: radii 5 and 3 give 4 and 64,
    // plus the small squared offset of the centres.
    mySqDist[0] = (R1 - R2) * (R1 - R2) + aSqDC;
    mySqDist[1] = (R1 + R2) * (R1 + R2) + aSqDC;
    return;
  }

  // Sorting by radius lets one formula cover containment in both directions. With equal radii C1
  // takes the role of the bigger circle.
  const Standard_Boolean aSecondBig = R2 > R1;
  const gp_Circ&         aBig       = aSecondBig ? C2 : C1;
  const gp_Circ&         aSmall     = aSecondBig ? C1 : C2;
  const Standard_Real    Rb = aBig.Radius(), Rs = aSmall.Radius();
  const gp_Pnt&          Pb   = aBig.Location();
  const gp_Pnt&          Ps   = aSmall.Location();
  const Standard_Real    Dist = std::sqrt(aSqDC);
  const gp_Vec           d(Pb, Ps);
  // Dist is at least the tolerance here, since closer centres returned above as concentric.
  const gp_XYZ           aD = d.XYZ() / Dist;

  // The line of centres meets each circle at two points, and these are the ends of the stationary
  // distances. Index 0 is the point on the side away from aD, index 1 the one towards it.
  const gp_Pnt aPb[2] = {gp_Pnt(Pb.XYZ() - Rb * aD), gp_Pnt(Pb.XYZ() + Rb * aD)};
  const gp_Pnt aPs[2] = {gp_Pnt(Ps.XYZ() - Rs * aD), gp_Pnt(Ps.XYZ() + Rs * aD)};
  Standard_Real aUb[2], aUs[2];
  for (Standard_Integer k = 0; k < 2; ++k)
  {
    aUb[k] = ElCLib::Parameter(aBig, aPb[k]);
    aUs[k] = ElCLib::Parameter(aSmall, aPs[k]);
  }
  for (Standard_Integer i = 0; i < 2; ++i)
    for (Standard_Integer j = 0; j < 2; ++j)
    {
      const Extrema_POnCurv aBigItem(aUb[i], aPb[i]);
      const Extrema_POnCurv aSmallItem(aUs[j], aPs[j]);
      // Example: with radii 5 and 2 and centres 10 apart, the points lie at -5, 5 and 8, 12 along
      // the line of centres, so the four squared distances are 169, 289, 9 and 49, in that order.
      mySqDist[myNbExt]   = aPb[i].SquareDistance(aPs[j]);
      // Undoes the sorting by radius, so that slot 0 holds the point on C1 whichever circle is
      // bigger.
      myPoint[myNbExt][0] = aSecondBig ? aSmallItem : aBigItem;
      myPoint[myNbExt][1] = aSecondBig ? aBigItem : aSmallItem;
      ++myNbExt;
    }

  // Circles clearly apart, or one clearly inside the other, have no common point and end with the
  // four pairs above. The tolerance makes near contact continue to the intersection step.
  const Standard_Boolean anOut = Dist > Rb + Rs + TolD;
  const Standard_Boolean anIn  = Dist < Rb - Rs - TolD;
  if (anOut || anIn)
    return;
  // The circles touch or cross.  Within the tolerance of touching the
  // chord may come out imaginary: the circles then touch at one point.
  const Standard_Real alpha = 0.5 * (Rb * Rb - Rs * Rs + Dist * Dist) / Dist;
  const Standard_Real val   = std::fmax(Rb * Rb - alpha * alpha, 0.0);
  // alpha is the distance from the big centre to the common chord and beta is half the chord's
  // length. Radii 4 and 3 with centres 5 apart give alpha = 3.2 and beta = 2.4.
  const Standard_Real beta  = std::sqrt(val);
  const gp_XYZ        Pt    = Pb.XYZ() + alpha * aD;
  // The unit direction of the chord: in the plane and perpendicular to the line of centres.
  const gp_XYZ        T     = gp_Dir(Dc1.XYZ().Crossed(aD)).XYZ();
  const gp_Pnt        Q1(Pt + beta * T);
  const gp_Pnt        Q2(Pt - beta * T);

  mySqDist[myNbExt] = 0.0;
  myPoint[myNbExt][0].SetValues(ElCLib::Parameter(C1, Q1), Q1);
  myPoint[myNbExt][1].SetValues(ElCLib::Parameter(C2, Q1), Q1);
  ++myNbExt;
  // The second point is added only when it differs from the first beyond the tolerance, so
  // touching circles end with five pairs and crossing ones with six.
  if (Q1.SquareDistance(Q2) > TolD2)
  {
    mySqDist[myNbExt] = 0.0;
    myPoint[myNbExt][0].SetValues(ElCLib::Parameter(C1, Q2), Q2);
    myPoint[myNbExt][1].SetValues(ElCLib::Parameter(C2, Q2), Q2);
    ++myNbExt;
  }
}

//=============================================================================
// Pairs without a closed form
//=============================================================================
Extrema_ExtElC::Extrema_ExtElC(const gp_Circ&, const gp_Elips&)
{
  // The exception leaves the constructor, so the caller of this or of the eight similar
  // constructors below gets no object to query.
  reset();
  Standard_NotImplemented::Raise("");
}

Extrema_ExtElC::Extrema_ExtElC(const gp_Circ&, const gp_Hypr&)
{
  reset();
  Standard_NotImplemented::Raise("");
}

Extrema_ExtElC::Extrema_ExtElC(const gp_Circ&, const gp_Parab&)
{
  reset();
  Standard_NotImplemented::Raise("");
}

Extrema_ExtElC::Extrema_ExtElC(const gp_Elips&, const gp_Elips&)
{
  reset();
  Standard_NotImplemented::Raise("");
}

Extrema_ExtElC::Extrema_ExtElC(const gp_Elips&, const gp_Hypr&)
{
  reset();
  Standard_NotImplemented::Raise("");
}

Extrema_ExtElC::Extrema_ExtElC(const gp_Elips&, const gp_Parab&)
{
  reset();
  Standard_NotImplemented::Raise("");
}

Extrema_ExtElC::Extrema_ExtElC(const gp_Hypr&, const gp_Hypr&)
{
  reset();
  Standard_NotImplemented::Raise("");
}

Extrema_ExtElC::Extrema_ExtElC(const gp_Hypr&, const gp_Parab&)
{
  reset();
  Standard_NotImplemented::Raise("");
}

Extrema_ExtElC::Extrema_ExtElC(const gp_Parab&, const gp_Parab&)
{
  reset();
  Standard_NotImplemented::Raise("");
}

//=============================================================================
// Results
//=============================================================================
Standard_Boolean Extrema_ExtElC::IsParallel() const
{
  if (!myDone)
    StdFail_NotDone::Raise("");
  return myIsPar;
}

Standard_Integer Extrema_ExtElC::NbExt() const
{
  // IsParallel raises StdFail_NotDone first when nothing was computed. Callers must rule out the
  // parallel state before asking for the count, as it raises here instead of returning 0.
  if (IsParallel())
    StdFail_InfiniteSolutions::Raise("");
  return myNbExt;
}

Standard_Real Extrema_ExtElC::SquareDistance(const Standard_Integer N) const
{
  if (!myDone)
    StdFail_NotDone::Raise("");
  if (myIsPar)
  {
    // The parallel state holds two distances; they are equal for a line and a curve, but the least
    // and the greatest for concentric circles.
    if (N < 1 || N > 2)
      Standard_OutOfRange::Raise("");
  }
  else if (N < 1 || N > myNbExt)
    Standard_OutOfRange::Raise("");
  return mySqDist[N - 1];
}

void Extrema_ExtElC::Points(const Standard_Integer N, Extrema_POnCurv& P1, Extrema_POnCurv& P2) const
{
  // An index below 1 is refused before the state is looked at, so Points(0) raises
  // Standard_OutOfRange even on an object that is not done.
  if (N < 1)
    Standard_OutOfRange::Raise("");
  // NbExt also guards the state here: it raises when the object is not done or is parallel, and no
  // point was stored in either case.
  if (N > NbExt())
    Standard_OutOfRange::Raise("");
  P1 = myPoint[N - 1][0];
  P2 = myPoint[N - 1][1];
}
