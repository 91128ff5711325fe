// The area of a face by Green's formula over its loops, developed, the
// joints closed by straight chords in the parameter plane, with one of two
// primitives of the area element: G(u, v) along u from c, integrated
// against dv, or F(u, v) along v, against -du.  Each edge is integrated
// piece by piece between its knots and the knot lines of the surface it
// crosses, by the adaptive rule (or by the Gauss rule that takes its
// integrands exactly, where the element is constant and the edge a
// polynomial curve); a straight edge across the primitive's direction by
// the span rule of each span it crosses.  The absolute error allowed to
// each edge, chord or side is LineTol of the area of the loops' box, as
// the element's mean over a grid of 3 x 3 gives it.
#ifndef BRepGProp_LineIntegral_HeaderFile
#define BRepGProp_LineIntegral_HeaderFile

#include <BRepGProp_Element.hxx>
#include <BRepGProp_Loops.hxx>
#include <Geom_Surface.hxx>

#include <vector>

class BRepGProp_LineIntegral
{
public:
  DEFINE_STANDARD_ALLOC

  // The knot lines of theS over the box [theU0, theU1] x [theV0, theV1]
  // of the loops, its bounds theBounds (u0, u1, v0, v1) and a period
  // beyond either side (thePer, 0 where none; a unit beyond the bounds
  // otherwise); the element's mean and the absolute error allowed.
  Standard_EXPORT void Prepare(const Geom_Surface& theS, BRepGProp_Element& theElement, const double theBounds[4],
                               const double thePer[2], const double theU0, const double theU1, const double theV0,
                               const double theV1);

  // The direction of the primitive: along v for loops round u
  // (isRound[0]), along u for loops round v, otherwise along the
  // direction of fewer knot spans over the box (a closed form first); c
  // the knot line nearest the box's middle along it (the box's low side
  // where none lies inside): any c serves, the sides that close the face
  // measured from the same one.
  Standard_EXPORT void Choose(const bool isRound[2], const double theU0, const double theU1, const double theV0,
                              const double theV1);

  bool   IsAlongU() const noexcept { return myIsAlongU; }
  double C() const noexcept { return myC; }

  // The integral over the loops of theLoops, each loop's own signed area
  // in the parameter plane set (the line integral of -v du for a loop
  // round u, of u dv otherwise), thePer the periods of the closing steps;
  // isShort where an adaptive rule stopped short of its tolerance.
  Standard_EXPORT double Loops(BRepGProp_Loops& theLoops, const double thePer[2], bool& isShort);

  // The area of [theU0, theU1] x [theV0, theV1], along u (theIsU) inside,
  // on the knot lines Prepare found (infinite where a side is).
  Standard_EXPORT double Rectangle(const bool theIsU, const double theU0, const double theU1, const double theV0,
                                   const double theV1) const;

private:
  // The integral of the piece theP along its range, into theSum.
  void edge(const BRepGProp_EdgeUse& theP, std::array<double, 3>& theSum);

  // The integrands along the loops at theP, whose derivative is theD: the
  // area, and in the parameter plane -v du and u dv.
  std::array<double, 3> integrand(const gp_Pnt2d& theP, const gp_Vec2d& theD) const;

  const BRepGProp_Element* myElement = nullptr;
  std::vector<double>      myBreaks[2]; // the knot lines in u and v
  std::vector<double>      myCuts;      // of an edge
  double                   myAbsTol   = 0.0;
  double                   myLeft     = 0.0; // the estimates the adaptive rules left above their shares
  bool                     myIsAlongU = true;
  double                   myC        = 0.0;
};

#endif
