// A bounding sphere (a ball: centre and radius) carrying two integer
// indices, the U and V numbers of the grid node it stands for.
//
// It serves as the bounding volume of NCollection_UBTree: Add grows it to
// enclose another sphere, IsOut(sphere) tells disjoint balls apart and
// SquareExtent is the squared diameter.  The point queries measure from a
// point to the ball: Distance is 0 inside and |P - C| - R outside, so for a
// sphere of radius 0 it is the distance to the centre.
//
// IsOut(P, theMaxDist) is the pruning test of a nearest-point search: it is
// true when every point of the ball lies farther than theMaxDist from P, so
// that nothing inside can beat a candidate found at theMaxDist.  It leaves
// theMaxDist unchanged.  A farthest-point search needs the opposite test
// (every point of the ball nearer than the running maximum); Distances
// gives both the nearest and the farthest distance for it.
#ifndef Bnd_Sphere_HeaderFile
#define Bnd_Sphere_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_Real.hxx>
#include <gp_XYZ.hxx>

class Bnd_Sphere
{
public:
  DEFINE_STANDARD_ALLOC

  // Centre at the origin, radius 0, indices 0.
  Bnd_Sphere() noexcept : myCenter(), myRadius(0.0), myU(0), myV(0) {}

  // Negative radii are taken as their absolute values.
  Bnd_Sphere(const gp_XYZ& theCenter, const Standard_Real theRadius, const Standard_Integer theU,
             const Standard_Integer theV) noexcept
      : myCenter(theCenter), myRadius(Abs(theRadius)), myU(theU), myV(theV)
  {
  }

  const gp_XYZ&    Center() const noexcept { return myCenter; }
  Standard_Real    Radius() const noexcept { return myRadius; }
  Standard_Integer U() const noexcept { return myU; }
  Standard_Integer V() const noexcept { return myV; }

  // Distance from theP to the ball (0 inside).
  Standard_Real Distance(const gp_XYZ& theP) const noexcept
  {
    const Standard_Real aD = Sqrt(squareToCenter(theP)) - myRadius;
    return aD > 0.0 ? aD : 0.0;
  }

  // The least and the greatest distance from theP to a point of the ball.
  void Distances(const gp_XYZ& theP, Standard_Real& theMin, Standard_Real& theMax) const noexcept
  {
    const Standard_Real aD = Sqrt(squareToCenter(theP));
    theMin                 = aD > myRadius ? aD - myRadius : 0.0;
    theMax                 = aD + myRadius;
  }

  // True when every point of the ball is farther than theMaxDist from theP
  // (theMaxDist is read only).
  Standard_Boolean IsOut(const gp_XYZ& theP, Standard_Real& theMaxDist) const noexcept
  {
    const Standard_Real aLimit = theMaxDist + myRadius;
    if (aLimit < 0.0)
      return Standard_True;
    return squareToCenter(theP) > aLimit * aLimit;
  }

  // True when the two balls have no common point.
  Standard_Boolean IsOut(const Bnd_Sphere& theOther) const noexcept
  {
    const Standard_Real aR = myRadius + theOther.myRadius;
    return (myCenter - theOther.myCenter).SquareModulus() > aR * aR;
  }

  // Grows this ball into the least ball enclosing it and theOther; the
  // indices are kept.
  Standard_EXPORT void Add(const Bnd_Sphere& theOther);

  // The squared diameter.
  Standard_Real SquareExtent() const noexcept { return 4.0 * myRadius * myRadius; }

private:
  Standard_Real squareToCenter(const gp_XYZ& theP) const noexcept { return (theP - myCenter).SquareModulus(); }

  gp_XYZ           myCenter;
  Standard_Real    myRadius;
  Standard_Integer myU;
  Standard_Integer myV;
};

#endif
