/*
 * Grows a 3D or 2D box so that it holds a curve, a surface or a patch of one, widened by a
 * tolerance. The overloads read the position and radii and pass them to a few shared helpers: arcs
 * become enclosing polygons, open curves are sampled at their ends and extrema, and cylinders and
 * cones reduce to their two end circles. Points reach the box directly or through a small sink,
 * which lets one template serve 3D, 2D and the torus section. The box is added to, not reset, and
 * the tolerance is applied after the points. Infinite ends open sides of the box instead of being
 * evaluated.
 */
#include <BndLib.hxx>

#include <Bnd_Box.hxx>
#include <Bnd_Box2d.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <gp_Circ.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Elips.hxx>
#include <gp_Elips2d.hxx>
#include <gp_Hypr.hxx>
#include <gp_Hypr2d.hxx>
#include <gp_Lin.hxx>
#include <gp_Lin2d.hxx>
#include <gp_Parab.hxx>
#include <gp_Parab2d.hxx>
#include <gp_Sphere.hxx>
#include <gp_Torus.hxx>

#include <cmath>

namespace
{
constexpr Standard_Real THE_2PI    = 6.283185307179586;
constexpr Standard_Real THE_PI_4   = 0.7853981633974483;
constexpr Standard_Real THE_PI_8   = 0.39269908169872414;
// The inradius of an octagon whose vertices lie on the unit circle. Dividing a radius by it, a
// factor of about 1.0824, moves the vertices out until the edges touch the circle.
constexpr Standard_Real THE_COS_PI_8 = 0.9238795325112867;
constexpr Standard_Real THE_SQRT1_2  = 0.7071067811865475;

// Unit octagon vertices at k Pi/4, k = 0..7.
constexpr Standard_Real THE_OCT_C[8] = {1.0, THE_SQRT1_2, 0.0, -THE_SQRT1_2, -1.0, -THE_SQRT1_2, 0.0, THE_SQRT1_2};
constexpr Standard_Real THE_OCT_S[8] = {0.0, THE_SQRT1_2, 1.0, THE_SQRT1_2, 0.0, -THE_SQRT1_2, -1.0, -THE_SQRT1_2};

// Receivers of points and opened sides, in 3D and in 2D.
struct Sink3
{
  typedef gp_XYZ XYZ;
  // Number of coordinates; loops over them run from 1 to N, as Coord() and open() count from 1.
  static constexpr int N = 3;
  // A reference, so the sink writes straight into the caller's box and must not outlive it. The
  // methods can be const because they change the box, not the sink.
  Bnd_Box&         myBox;
  void add(const gp_XYZ& theP) const { myBox.Update(theP.X(), theP.Y(), theP.Z()); }
  void open(const int theI, const int theSign) const
  {
    if (theSign < 0)
      (theI == 1 ? myBox.OpenXmin() : theI == 2 ? myBox.OpenYmin() : myBox.OpenZmin());
    else
      (theI == 1 ? myBox.OpenXmax() : theI == 2 ? myBox.OpenYmax() : myBox.OpenZmax());
  }
  void enlarge(const Standard_Real theTol) const { myBox.Enlarge(theTol); }
};

// The 2D twin of Sink3. Both need the same member names, since the templates below call add, open
// and enlarge without knowing the dimension.
struct Sink2
{
  typedef gp_XY XYZ;
  static constexpr int N = 2;
  Bnd_Box2d&       myBox;
  void add(const gp_XY& theP) const { myBox.Update(theP.X(), theP.Y()); }
  void open(const int theI, const int theSign) const
  {
    if (theSign < 0)
      (theI == 1 ? myBox.OpenXmin() : myBox.OpenYmin());
    else
      (theI == 1 ? myBox.OpenXmax() : myBox.OpenYmax());
  }
  void enlarge(const Standard_Real theTol) const { myBox.Enlarge(theTol); }
};

// Collects the vertices of a 2D polygon (the tube section of a torus).
struct PointList2
{
  typedef gp_XY XYZ;
  // addArcPolygon adds at most 14 points: two end points, the same two again after reduction, two
  // scaled ends and up to eight octagon vertices. Raise this size if that function is made to add
  // more than 24, because add() drops the excess silently.
  gp_XY myPnts[24];
  int   myNb = 0;
  void  add(const gp_XY& theP)
  {
    if (myNb < 24)
      myPnts[myNb++] = theP;
  }
};

// A value counts as non-zero when it exceeds the angular precision times
// the scale of the quantities it comes from (as for the directions of the
// boxes).
int signOf(const Standard_Real theV, const Standard_Real theScale)
{
  // The threshold keeps rounding noise in a direction, such as 1e-17 where 0 is meant, from
  // opening a side of the box to infinity.
  const Standard_Real aTiny = Precision::Angular() * theScale;
  return theV > aTiny ? 1 : (theV < -aTiny ? -1 : 0);
}

// Adds a polygon enclosing the arc O + A cos u X + B sin u Y, u in [U1, U2].
template <class Sink, class V>
void addArcPolygon(Sink& theS, Standard_Real theU1, Standard_Real theU2, const Standard_Real theA,
                   const Standard_Real theB, const V& theO, const V& theX, const V& theY)
{
  // Reversed bounds describe the same arc. The steps below rely on a span that is not negative.
  if (theU1 > theU2)
    std::swap(theU1, theU2);
  const Standard_Real aDu = theU2 - theU1;
  // The end points at the parameters as given (the reduction below may
  // round them).
  if (aDu <= THE_2PI)
  {
    // The radii may be negative here, as for a cone beyond its apex; with both equal, the figure
    // is then mirrored through O and the enclosure still holds.
    theS.add(theO + theX * (theA * std::cos(theU1)) + theY * (theB * std::sin(theU1)));
    theS.add(theO + theX * (theA * std::cos(theU2)) + theY * (theB * std::sin(theU2)));
  }
  // Written as a negated test so that a NaN span, for which every comparison is false, also takes
  // this branch. A span of exactly THE_2PI comes here too, which the overloads without U bounds
  // depend on.
  if (!(aDu < THE_2PI)) // a whole turn or more, also a non-finite range
  {
    // The rectangle circumscribing the whole conic.
    theS.add(theO + theX * theA + theY * theB);
    theS.add(theO + theX * theA - theY * theB);
    theS.add(theO - theX * theA + theY * theB);
    theS.add(theO - theX * theA - theY * theB);
    return;
  }
  {
    // Bring the start into [0, 2 Pi] so that the octagon index below stays small and positive. For
    // example, [-0.5, 0.5] becomes about [5.783, 6.783].
    if (theU1 < 0.0 || theU1 > THE_2PI)
    {
      theU1 -= std::floor(theU1 / THE_2PI) * THE_2PI;
      // The subtraction can round to just outside the turn, so the start is clamped.
      if (theU1 < 0.0)
        theU1 = 0.0;
      else if (theU1 > THE_2PI)
        theU1 = THE_2PI;
    }
    // The end is rebuilt from the span and not reduced on its own, which keeps it above the start;
    // it stays below 4 Pi.
    theU2 = theU1 + aDu;
  }
  const Standard_Real aDuR = theU2 - theU1;
  const Standard_Real aC1 = std::cos(theU1), aS1 = std::sin(theU1);
  const Standard_Real aC2 = std::cos(theU2), aS2 = std::sin(theU2);
  theS.add(theO + theX * (theA * aC1) + theY * (theB * aS1));
  theS.add(theO + theX * (theA * aC2) + theY * (theB * aS2));

  // A chord between two points at scaled radius, d apart in angle, passes at A * scale * cos(d /
  // 2) from the centre. With steps of at most Pi/4 the factor 1 / cos(Pi/8) keeps this at A or
  // more, so the arc stays inside. A short arc needs less: a span of 0.2 gives 1 / cos(0.1), about
  // 1.005, and so a tighter box. For an ellipse the same holds, as it is an affine image of the
  // circle.
  const Standard_Real aScale = aDuR > THE_PI_8 ? 1.0 / THE_COS_PI_8 : 1.0 / std::cos(0.5 * aDuR);
  const Standard_Real anA    = theA * aScale;
  const Standard_Real aB     = theB * aScale;
  // Both the true and the scaled ends are needed. Over a quarter turn the scaled points alone
  // would leave the arc's own ends outside their hull.
  theS.add(theO + theX * (anA * aC1) + theY * (aB * aS1));
  theS.add(theO + theX * (anA * aC2) + theY * (aB * aS2));

  // First octagon vertex strictly after the start and last one not after the end. For the range
  // [5.783, 6.783] above, 5.783 / (Pi/4) is 7.36 and 6.783 / (Pi/4) is 8.64, so k runs from 8 to
  // 8; modulo 8 that is vertex 0, the direction of X, which the arc does cross.
  const int k1 = int(theU1 / THE_PI_4) + 1;
  int       k2 = int(theU2 / THE_PI_4);
  // The end lies below 4 Pi, so 15 is the last possible index; the limit only catches rounding up
  // to 16.
  if (k2 > 15)
    k2 = 15;
  for (int k = k1; k <= k2; ++k)
    theS.add(theO + theX * (anA * THE_OCT_C[k % 8]) + theY * (aB * THE_OCT_S[k % 8]));
}

// Lines, parabolas and hyperbolas: P(u) with a known behaviour at infinity
// and known stationary parameters of each coordinate.
enum OpenKind
{
  OpenLine,
  OpenParab,
  OpenHypr
};

// One curve type for the three open kinds, so that addOpenCurve needs no case of its own for
// evaluation, limits or extrema. The frame vectors are expected to be unit vectors, since
// limitSign compares their coordinates with a scale of 1. For a line myY, myA and myB are unused.
template <class V>
struct OpenCurve
{
  OpenKind      myKind;
  V             myO, myX, myY; // line: myX is the direction
  Standard_Real myA, myB;      // parabola: focal; hyperbola: major and minor radii

  V value(const Standard_Real theU) const
  {
    switch (myKind)
    {
      case OpenLine: return myO + myX * theU;
      case OpenParab:
        // A zero focal length would divide by zero. The parabola is then taken as its axis, run
        // through linearly by the parameter; limitSign makes the same choice and both must stay in
        // step.
        if (myA == 0.0)
          return myO + myX * theU;
        return myO + myX * (theU * theU / (4.0 * myA)) + myY * theU;
      case OpenHypr: break;
    }
    // cosh is positive, so only the branch on the side of +X is described.
    return myO + myX * (myA * std::cosh(theU)) + myY * (myB * std::sinh(theU));
  }

  // Sign of the limit of coordinate theI at the end theEnd (+1 or -1) of
  // the parameter line: +1 to +inf, -1 to -inf, 0 bounded or unknown small.
  int limitSign(const int theI, const int theEnd) const
  {
    const Standard_Real xi = myX.Coord(theI), yi = myY.Coord(theI);
    switch (myKind)
    {
      case OpenLine: return signOf(theEnd * xi, 1.0);
      case OpenParab:
        if (myA == 0.0)
          return signOf(theEnd * xi, 1.0);
        // The u * u term outgrows the linear one, so a parabola goes the same way at both ends
        // whenever the coordinate has a part along X. Only without that part does the sign of the
        // end matter.
        if (signOf(xi, 1.0) != 0)
          return signOf(xi, 1.0);
        return signOf(theEnd * yi, 1.0);
      case OpenHypr: break;
    }
    // For large |u|, cosh u and |sinh u| both approach exp(|u|) / 2, which leaves the sign of A *
    // xi plus or minus B * yi. With A = 3, B = 4, xi = 0.8 and yi = -0.6 the sum is 0 at the
    // positive end, where the coordinate follows an asymptote and stays bounded, and 4.8 at the
    // negative end, where it goes to +inf.
    return signOf(myA * xi + theEnd * myB * yi, myA + myB);
  }

  // The parameter where coordinate theI is stationary, if any.
  bool stationary(const int theI, Standard_Real& theT) const
  {
    const Standard_Real xi = myX.Coord(theI), yi = myY.Coord(theI);
    if (myKind == OpenParab && myA > 0.0 && signOf(xi, 1.0) != 0)
    {
      // Root of the derivative u * xi / (2 * focal) + yi. With focal 1, xi = 0.6 and yi = 0.8 it
      // is about -2.67.
      theT = -2.0 * myA * yi / xi;
      return true;
    }
    if (myKind == OpenHypr)
    {
      const Standard_Real a = myA * xi, b = myB * yi;
      // The derivative a * sinh u + b * cosh u vanishes where tanh u = -b / a, which has a finite
      // solution only for |b| < |a|. The strict test also rules out a = 0 and an infinite atanh.
      // With a = 2 and b = -1 the result is atanh(0.5), about 0.549.
      if (std::abs(b) < std::abs(a))
      {
        theT = std::atanh(-b / a);
        return true;
      }
    }
    return false;
  }
};

// Over a finite range each coordinate takes its extremes at an end or at a stationary point, so
// adding those points is enough and no sampling is needed. The bounds may come in either order.
template <class Sink, class V>
void addOpenCurve(Sink& theS, const OpenCurve<V>& theC, const Standard_Real theU1, const Standard_Real theU2,
                  const Standard_Real theTol)
{
  const bool aNeg1 = Precision::IsNegativeInfinite(theU1), aPos1 = Precision::IsPositiveInfinite(theU1);
  const bool aNeg2 = Precision::IsNegativeInfinite(theU2), aPos2 = Precision::IsPositiveInfinite(theU2);
  // A range with both ends at the same infinity holds no point that could be evaluated. The check
  // comes first, so the box is untouched when this raises.
  if ((aNeg1 && aNeg2) || (aPos1 && aPos2))
    Standard_Failure::Raise("BndLib::bad parameter");

  const Standard_Real anEnds[2] = {theU1, theU2};
  // 0 marks a finite end, -1 and +1 the infinity it lies at. The sign belongs to the value and not
  // to the position in the array, so reversed infinite bounds work too.
  const int           aSides[2] = {aNeg1 ? -1 : (aPos1 ? 1 : 0), aNeg2 ? -1 : (aPos2 ? 1 : 0)};
  for (int e = 0; e < 2; ++e)
  {
    if (aSides[e] == 0)
    {
      theS.add(theC.value(anEnds[e]));
      continue;
    }
    for (int i = 1; i <= Sink::N; ++i)
    {
      // A coordinate with limit 0 opens nothing here; its value has to come from the finite end,
      // the vertex or a stationary point.
      const int aSign = theC.limitSign(i, aSides[e]);
      if (aSign != 0)
        theS.open(i, aSign);
    }
  }
  const Standard_Real aLo = theU1 < theU2 ? theU1 : theU2;
  const Standard_Real aHi = theU1 < theU2 ? theU2 : theU1;
  // The vertex, which also gives the bounded coordinates a value when both
  // ends are infinite.
  if (theC.myKind != OpenLine || (aSides[0] != 0 && aSides[1] != 0))
  {
    if (aLo < 0.0 && 0.0 < aHi)
      theS.add(theC.value(0.0));
  }
  for (int i = 1; i <= Sink::N; ++i)
  {
    Standard_Real t = 0.0;
    // The strict comparison drops extrema outside the range, which would enlarge the box for
    // nothing. An extremum exactly at a finite end has already been added as that end.
    if (theC.stationary(i, t) && aLo < t && t < aHi)
      theS.add(theC.value(t));
  }
  theS.enlarge(theTol);
}

// Cylinders and cones: the circle at v has centre O + theH(v) Z and radius
// theR(v), both affine in v.
void addRuled(Bnd_Box& theB, const gp_Ax3& thePos, const Standard_Real theR0, const Standard_Real theDR,
              const Standard_Real theDH, const bool theIsCone, const Standard_Real theUMin,
              const Standard_Real theUMax, const Standard_Real theVMin, const Standard_Real theVMax,
              const Standard_Real theTol)
{
  // Each ruling is a straight segment in v, so a finite patch lies in the hull of the arcs at its
  // two v ends and no circle between them has to be added.
  const bool aNeg1 = Precision::IsNegativeInfinite(theVMin), aPos1 = Precision::IsPositiveInfinite(theVMin);
  const bool aNeg2 = Precision::IsNegativeInfinite(theVMax), aPos2 = Precision::IsPositiveInfinite(theVMax);
  if ((aNeg1 && aNeg2) || (aPos1 && aPos2))
    Standard_Failure::Raise("BndLib::bad parameter");

  Sink3        aS{theB};
  const gp_XYZ anO = thePos.Location().XYZ();
  const gp_XYZ aX  = thePos.XDirection().XYZ();
  const gp_XYZ aY  = thePos.YDirection().XYZ();
  const gp_XYZ aZ  = thePos.Direction().XYZ();
  // Captures the box sink and the frame by reference. The U range is passed on unchanged, so
  // reversed or overlong ranges are dealt with in addArcPolygon.
  auto addCircle = [&](const Standard_Real theV) {
    const Standard_Real aR = theR0 + theV * theDR;
    addArcPolygon(aS, theUMin, theUMax, aR, aR, gp_XYZ(anO + aZ * (theV * theDH)), aX, aY);
  };

  const Standard_Real anEnds[2] = {theVMin, theVMax};
  const int           aSides[2] = {aNeg1 ? -1 : (aPos1 ? 1 : 0), aNeg2 ? -1 : (aPos2 ? 1 : 0)};
  for (int e = 0; e < 2; ++e)
  {
    if (aSides[e] == 0)
    {
      addCircle(anEnds[e]);
      continue;
    }
    for (int i = 1; i <= 3; ++i)
    {
      // Uses the axis direction without theDH, which relies on heights growing with v: the factor
      // is 1 for a cylinder and the cosine of the semi-angle for a cone.
      const int anAlong = signOf(aSides[e] * aZ.Coord(i), 1.0);
      // A coordinate that also varies across the axis: a cone's growing
      // radius reaches both of its sides.
      const bool anAcross = signOf(aX.Coord(i), 1.0) != 0 || signOf(aY.Coord(i), 1.0) != 0;
      // Both sides are opened whatever the U range is, so half a cone gets the same open box as a
      // whole one. A coordinate parallel to the axis has no part across it and opens only towards
      // the infinite end.
      if (theIsCone && anAcross)
      {
        aS.open(i, -1);
        aS.open(i, 1);
      }
      else if (anAlong != 0)
        aS.open(i, anAlong);
    }
  }
  if (aSides[0] != 0 && aSides[1] != 0)
    addCircle(0.0); // the coordinates across the axis keep a value
  theB.Enlarge(theTol);
}

// Adds the corners of the rectangle around the whole conic. It follows the conic's own X and Y, so
// the box depends on them: for a circle whose X axis is turned by 45 degrees in the XY plane, the
// corners reach 1.414 R from the centre where the circle reaches R.
template <class Sink, class V>
void addFullConic(Sink& theS, const Standard_Real theA, const Standard_Real theB, const V& theO, const V& theX,
                  const V& theY, const Standard_Real theTol)
{
  theS.add(theO + theX * theA + theY * theB);
  theS.add(theO + theX * theA - theY * theB);
  theS.add(theO - theX * theA + theY * theB);
  theS.add(theO - theX * theA - theY * theB);
  theS.enlarge(theTol);
}
} // namespace

//=================================================================================================
// Lines

void BndLib::Add(const gp_Lin& L, const Standard_Real U1, const Standard_Real U2, const Standard_Real Tol,
                 Bnd_Box& B)
{
  Sink3                   aS{B};
  // The Y vector and the radii are placeholders, which the line branches do not use in any result.
  const OpenCurve<gp_XYZ> aC{OpenLine, L.Location().XYZ(), L.Direction().XYZ(), gp_XYZ(), 0.0, 0.0};
  addOpenCurve(aS, aC, U1, U2, Tol);
}

void BndLib::Add(const gp_Lin2d& L, const Standard_Real U1, const Standard_Real U2, const Standard_Real Tol,
                 Bnd_Box2d& B)
{
  Sink2                  aS{B};
  const OpenCurve<gp_XY> aC{OpenLine, L.Location().XY(), L.Direction().XY(), gp_XY(), 0.0, 0.0};
  addOpenCurve(aS, aC, U1, U2, Tol);
}

//=================================================================================================
// Circles and ellipses

void BndLib::Add(const gp_Circ& C, const Standard_Real Tol, Bnd_Box& B)
{
  Sink3 aS{B};
  const gp_Ax2& aP = C.Position();
  addFullConic(aS, C.Radius(), C.Radius(), aP.Location().XYZ(), aP.XDirection().XYZ(), aP.YDirection().XYZ(),
               Tol);
}

void BndLib::Add(const gp_Circ& C, const Standard_Real U1, const Standard_Real U2, const Standard_Real Tol,
                 Bnd_Box& B)
{
  Sink3 aS{B};
  const gp_Ax2& aP = C.Position();
  // A circle is the case of two equal radii. Over a whole turn or more this gives the same
  // rectangle as the overload without parameters.
  addArcPolygon(aS, U1, U2, C.Radius(), C.Radius(), aP.Location().XYZ(), aP.XDirection().XYZ(),
                aP.YDirection().XYZ());
  B.Enlarge(Tol);
}

void BndLib::Add(const gp_Circ2d& C, const Standard_Real Tol, Bnd_Box2d& B)
{
  Sink2 aS{B};
  const gp_Ax22d& aP = C.Position();
  addFullConic(aS, C.Radius(), C.Radius(), aP.Location().XY(), aP.XDirection().XY(), aP.YDirection().XY(), Tol);
}

void BndLib::Add(const gp_Circ2d& C, const Standard_Real U1, const Standard_Real U2, const Standard_Real Tol,
                 Bnd_Box2d& B)
{
  Sink2 aS{B};
  const gp_Ax22d& aP = C.Position();
  addArcPolygon(aS, U1, U2, C.Radius(), C.Radius(), aP.Location().XY(), aP.XDirection().XY(),
                aP.YDirection().XY());
  B.Enlarge(Tol);
}

void BndLib::Add(const gp_Elips& C, const Standard_Real Tol, Bnd_Box& B)
{
  Sink3 aS{B};
  const gp_Ax2& aP = C.Position();
  addFullConic(aS, C.MajorRadius(), C.MinorRadius(), aP.Location().XYZ(), aP.XDirection().XYZ(),
               aP.YDirection().XYZ(), Tol);
}

void BndLib::Add(const gp_Elips& C, const Standard_Real U1, const Standard_Real U2, const Standard_Real Tol,
                 Bnd_Box& B)
{
  Sink3 aS{B};
  const gp_Ax2& aP = C.Position();
  addArcPolygon(aS, U1, U2, C.MajorRadius(), C.MinorRadius(), aP.Location().XYZ(), aP.XDirection().XYZ(),
                aP.YDirection().XYZ());
  B.Enlarge(Tol);
}

void BndLib::Add(const gp_Elips2d& C, const Standard_Real Tol, Bnd_Box2d& B)
{
  Sink2 aS{B};
  const gp_Ax22d& aP = C.Position();
  addFullConic(aS, C.MajorRadius(), C.MinorRadius(), aP.Location().XY(), aP.XDirection().XY(),
               aP.YDirection().XY(), Tol);
}

void BndLib::Add(const gp_Elips2d& C, const Standard_Real U1, const Standard_Real U2, const Standard_Real Tol,
                 Bnd_Box2d& B)
{
  Sink2 aS{B};
  const gp_Ax22d& aP = C.Position();
  addArcPolygon(aS, U1, U2, C.MajorRadius(), C.MinorRadius(), aP.Location().XY(), aP.XDirection().XY(),
                aP.YDirection().XY());
  B.Enlarge(Tol);
}

//=================================================================================================
// Parabolas and hyperbolas

void BndLib::Add(const gp_Parab& P, const Standard_Real U1, const Standard_Real U2, const Standard_Real Tol,
                 Bnd_Box& B)
{
  Sink3 aS{B};
  const gp_Ax2& aP = P.Position();
  // The second radius has no meaning for a parabola and stays 0.
  const OpenCurve<gp_XYZ> aC{OpenParab, aP.Location().XYZ(), aP.XDirection().XYZ(), aP.YDirection().XYZ(),
                             P.Focal(), 0.0};
  addOpenCurve(aS, aC, U1, U2, Tol);
}

void BndLib::Add(const gp_Parab2d& P, const Standard_Real U1, const Standard_Real U2, const Standard_Real Tol,
                 Bnd_Box2d& B)
{
  Sink2 aS{B};
  const gp_Ax22d& aP = P.Position();
  const OpenCurve<gp_XY> aC{OpenParab, aP.Location().XY(), aP.XDirection().XY(), aP.YDirection().XY(),
                            P.Focal(), 0.0};
  addOpenCurve(aS, aC, U1, U2, Tol);
}

void BndLib::Add(const gp_Hypr& H, const Standard_Real U1, const Standard_Real U2, const Standard_Real Tol,
                 Bnd_Box& B)
{
  Sink3 aS{B};
  const gp_Ax2& aP = H.Position();
  const OpenCurve<gp_XYZ> aC{OpenHypr, aP.Location().XYZ(), aP.XDirection().XYZ(), aP.YDirection().XYZ(),
                             H.MajorRadius(), H.MinorRadius()};
  addOpenCurve(aS, aC, U1, U2, Tol);
}

void BndLib::Add(const gp_Hypr2d& H, const Standard_Real U1, const Standard_Real U2, const Standard_Real Tol,
                 Bnd_Box2d& B)
{
  Sink2 aS{B};
  const gp_Ax22d& aP = H.Position();
  const OpenCurve<gp_XY> aC{OpenHypr, aP.Location().XY(), aP.XDirection().XY(), aP.YDirection().XY(),
                            H.MajorRadius(), H.MinorRadius()};
  addOpenCurve(aS, aC, U1, U2, Tol);
}

//=================================================================================================
// Cylinders and cones

void BndLib::Add(const gp_Cylinder& S, const Standard_Real VMin, const Standard_Real VMax, const Standard_Real Tol,
                 Bnd_Box& B)
{
  // Must pass THE_2PI itself: addArcPolygon compares the span with the same constant to recognise
  // a whole turn.
  Add(S, 0.0, THE_2PI, VMin, VMax, Tol, B);
}

void BndLib::Add(const gp_Cylinder& S, const Standard_Real UMin, const Standard_Real UMax,
                 const Standard_Real VMin, const Standard_Real VMax, const Standard_Real Tol, Bnd_Box& B)
{
  // The radius does not change with v (slope 0), and v is the height itself (slope 1).
  addRuled(B, S.Position(), S.Radius(), 0.0, 1.0, false, UMin, UMax, VMin, VMax, Tol);
}

void BndLib::Add(const gp_Cone& S, const Standard_Real VMin, const Standard_Real VMax, const Standard_Real Tol,
                 Bnd_Box& B)
{
  Add(S, 0.0, THE_2PI, VMin, VMax, Tol, B);
}

void BndLib::Add(const gp_Cone& S, const Standard_Real UMin, const Standard_Real UMax, const Standard_Real VMin,
                 const Standard_Real VMax, const Standard_Real Tol, Bnd_Box& B)
{
  const Standard_Real anAng = S.SemiAngle();
  // v is measured along the ruling, hence the sine for the radius and the cosine for the height.
  // With a reference radius of 5 and a semi-angle of 30 degrees, v = 4 gives radius 7 at height
  // 3.46, and the apex lies at v = -10.
  addRuled(B, S.Position(), S.RefRadius(), std::sin(anAng), std::cos(anAng), true, UMin, UMax, VMin, VMax, Tol);
}

//=================================================================================================
// Spheres

void BndLib::Add(const gp_Sphere& S, const Standard_Real Tol, Bnd_Box& B)
{
  const gp_Ax3&       aP = S.Position();
  const Standard_Real aR = S.Radius();
  const gp_XYZ        anO = aP.Location().XYZ();
  const gp_XYZ        aX = aP.XDirection().XYZ() * aR, aY = aP.YDirection().XYZ() * aR,
               aZ = aP.Direction().XYZ() * aR;
  // The eight corners of the cube around the sphere, aligned with the sphere's frame. The three
  // bits of i choose the signs of X, Y and Z; i = 5 gives +X, -Y, +Z. A frame turned against the
  // box axes gives a larger box than an aligned one.
  for (int i = 0; i < 8; ++i)
  {
    const gp_XYZ aQ = anO + aX * ((i & 1) ? 1.0 : -1.0) + aY * ((i & 2) ? 1.0 : -1.0) + aZ * ((i & 4) ? 1.0 : -1.0);
    B.Update(aQ.X(), aQ.Y(), aQ.Z());
  }
  B.Enlarge(Tol);
}

void BndLib::Add(const gp_Sphere& S, const Standard_Real UMin, const Standard_Real UMax,
                 const Standard_Real VMin, const Standard_Real VMax, const Standard_Real Tol, Bnd_Box& B)
{
  const gp_Ax3&       aP = S.Position();
  const Standard_Real aR = S.Radius();
  const gp_XYZ        anO = aP.Location().XYZ();
  const gp_XYZ        aX = aP.XDirection().XYZ(), aY = aP.YDirection().XYZ(), aZ = aP.Direction().XYZ();

  // More than a turn in either direction covers every point of that turn.
  Standard_Real aSpanU = UMax - UMin, aSpanV = VMax - VMin;
  // The negated comparison sends a NaN span to a full turn as well. The sign is kept, so a
  // reversed range is walked backwards from UMin.
  if (!(std::abs(aSpanU) <= THE_2PI))
    aSpanU = aSpanU < 0.0 ? -THE_2PI : THE_2PI;
  if (!(std::abs(aSpanV) <= THE_2PI))
    aSpanV = aSpanV < 0.0 ? -THE_2PI : THE_2PI;
  const Standard_Real du = aSpanU / 10.0, dv = aSpanV / 10.0;

  Standard_Real v = VMin;
  // Eleven nodes for ten steps in each direction, so both ends of the range are sampled, up to the
  // rounding of the repeated addition.
  for (int i = 0; i <= 10; ++i, v += dv)
  {
    const Standard_Real aCv = std::cos(v), aSv = std::sin(v);
    Standard_Real       u = UMin;
    for (int j = 0; j <= 10; ++j, u += du)
    {
      const gp_XYZ aQ = anO + (aX * std::cos(u) + aY * std::sin(u)) * (aR * aCv) + aZ * (aR * aSv);
      B.Update(aQ.X(), aQ.Y(), aQ.Z());
    }
  }
  // Between grid nodes the surface leaves the box of the nodes by at most
  // the sag of a parallel's step plus the sag of a meridian's step.
  const Standard_Real aSag = aR * (1.0 - std::cos(0.5 * std::abs(du))) + aR * (1.0 - std::cos(0.5 * std::abs(dv)));
  // For R = 10, a full turn in U and half a turn in V, the half steps are 18 and 9 degrees and the
  // sag is 10 * (0.0489 + 0.0123), about 0.61. The sag depends on the step counts through du and
  // dv, so fewer steps widen the margin by themselves.
  B.Enlarge(aSag + 10.0 * std::abs(Tol));
}

//=================================================================================================
// Tori

void BndLib::Add(const gp_Torus& S, const Standard_Real Tol, Bnd_Box& B)
{
  const gp_Ax3&       aP = S.Position();
  // The outer equator gives the half size across the axis, and the tube radius alone the half size
  // along it.
  const Standard_Real aRR = S.MajorRadius() + S.MinorRadius(), ar = S.MinorRadius();
  const gp_XYZ        anO = aP.Location().XYZ();
  const gp_XYZ aX = aP.XDirection().XYZ() * aRR, aY = aP.YDirection().XYZ() * aRR, aZ = aP.Direction().XYZ() * ar;
  for (int i = 0; i < 8; ++i)
  {
    const gp_XYZ aQ = anO + aX * ((i & 1) ? 1.0 : -1.0) + aY * ((i & 2) ? 1.0 : -1.0) + aZ * ((i & 4) ? 1.0 : -1.0);
    B.Update(aQ.X(), aQ.Y(), aQ.Z());
  }
  B.Enlarge(Tol);
}

void BndLib::Add(const gp_Torus& S, const Standard_Real UMin, const Standard_Real UMax, const Standard_Real VMin,
                 const Standard_Real VMax, const Standard_Real Tol, Bnd_Box& B)
{
  const gp_Ax3&       aP = S.Position();
  const Standard_Real aR = S.MajorRadius(), ar = S.MinorRadius();
  const gp_XYZ        anO = aP.Location().XYZ();
  const gp_XYZ        aX = aP.XDirection().XYZ(), aY = aP.YDirection().XYZ(), aZ = aP.Direction().XYZ();

  // The tube's arc over [VMin, VMax], in (distance from the main circle,
  // height) coordinates, enclosed in a polygon; the patch then lies in the
  // union of the U arcs drawn through the polygon's vertices (every point is
  // an affine combination of them with non-negative weights).
  PointList2 aSection;
  // With a tube radius of 2 and V over a quarter turn from 0, the vertices include (2, 0), (2.165,
  // 0), (1.531, 1.531) and (0, 2.165).
  addArcPolygon(aSection, VMin, VMax, ar, ar, gp_XY(0.0, 0.0), gp_XY(1.0, 0.0), gp_XY(0.0, 1.0));
  Sink3 aS{B};
  for (int k = 0; k < aSection.myNb; ++k)
  {
    const Standard_Real d = aSection.myPnts[k].X(), h = aSection.myPnts[k].Y();
    // Each vertex becomes an arc around the axis at height h. With a major radius of 10, the
    // vertex (1.531, 1.531) gives radius 11.531 at height 1.531. The radius turns negative where
    // the tube reaches past the axis, which addArcPolygon accepts.
    addArcPolygon(aS, UMin, UMax, aR + d, aR + d, gp_XYZ(anO + aZ * h), aX, aY);
  }
  // Applied once after all arcs, since addArcPolygon itself adds no tolerance.
  B.Enlarge(Tol);
}
