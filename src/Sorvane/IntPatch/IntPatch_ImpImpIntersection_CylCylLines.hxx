// Putting points of the intersection curve of two cylinders into walking
// lines: a checked point, the points where a line met a V boundary of
// either parameter box, and midpoints until a stretch holds enough points.
//
// A stored point has the midpoint of the two surface points as its 3D point
// and its parameters in the callers' order of surfaces: (U1, V1, U2, V2),
// or (U2, V2, U1, V1) when Reversed.
#ifndef IntPatch_ImpImpIntersection_CylCylLines_HeaderFile
#define IntPatch_ImpImpIntersection_CylCylLines_HeaderFile

#include <Bnd_Box2d.hxx>
#include <IntPatch_ImpImpIntersection_CylCylCurve.hxx>
#include <IntPatch_WLine.hxx>
#include <IntSurf_LineOn2S.hxx>
#include <IntSurf_Quadric.hxx>
#include <gp_Pnt2d.hxx>

class IntPatch_ImpImpIntersection_CylCylLines
{
public:
  // The parameter boxes of both cylinders.
  struct Boxes
  {
    Standard_Real U1min, U1max, U2min, U2max, V1min, V1max, V2min, V2max;

    Boxes() noexcept : U1min(0.), U1max(0.), U2min(0.), U2max(0.), V1min(0.), V1max(0.), V2min(0.), V2max(0.) {}
    Standard_EXPORT Boxes(const Bnd_Box2d& Box1, const Bnd_Box2d& Box2);
  };

  // What the line builders share along one call.
  struct Context
  {
    const IntSurf_Quadric*                         Quad1;
    const IntSurf_Quadric*                         Quad2;
    const IntPatch_ImpImpIntersection_CylCylCurve* Curve;
    Boxes                                          Box;
    Standard_Real                                  Tol3D;
    Standard_Real                                  Tol2D;
    Standard_Real                                  Period;
    Standard_Boolean                               Reversed;
  };

  // theX truncated to an int, clamped to the int range (NaN gives 0).
  Standard_EXPORT static Standard_Integer ToInt(const Standard_Real X);

  // The U on the first (solver's) cylinder of a stored point, and on the second.
  static Standard_Real FirstU(const IntSurf_PntOn2S& P, const Standard_Boolean Reversed) noexcept
  {
    Standard_Real u1, v1, u2, v2;
    P.Parameters(u1, v1, u2, v2);
    return Reversed ? u2 : u1;
  }
  static Standard_Real SecondU(const IntSurf_PntOn2S& P, const Standard_Boolean Reversed) noexcept
  {
    Standard_Real u1, v1, u2, v2;
    P.Parameters(u1, v1, u2, v2);
    return Reversed ? u1 : u2;
  }

  // Stores the point (UV1 on the first cylinder, UV2 on the second) when
  // both fit their boxes (U shifted by periods; with Force a fitting U1 is
  // moved by one period when that still fits) and, unless AnyOrder, U1 is
  // beyond the last point's.  A new point that is the same as the last one
  // replaces it.  With CheckStep, a step much shorter than the one before
  // makes the previous interval densified.  True when stored.
  Standard_EXPORT static Standard_Boolean AppendPointToLine(const Context& Ctx, const Standard_Boolean CheckStep,
                                                            const gp_Pnt2d& UV1, const gp_Pnt2d& UV2,
                                                            const Handle(IntSurf_LineOn2S)& Line,
                                                            const Standard_Integer K, const Standard_Boolean Force,
                                                            const Standard_Boolean AnyOrder);

  // Stores, in increasing U1, the points where line K met a V boundary of
  // the first (OnBound1) or the second (OnBound2) box since its previous
  // point (heights V1prev, V2prev); U1, U2, V1, V2 are its current point.
  // Always true.
  Standard_EXPORT static Standard_Boolean AppendVBoundaryPoints(
      const Context& Ctx, const Handle(IntPatch_WLine)& Line, const Standard_Real U1, const Standard_Real U2,
      const Standard_Real V1, const Standard_Real V1prev, const Standard_Real V2, const Standard_Real V2prev,
      const Standard_Integer K, const Standard_Boolean Force, Standard_Boolean& OnBound1,
      Standard_Boolean& OnBound2);

  // Inserts midpoints of line K between points I0 and I1 (from 1), pass
  // after pass, until the stretch holds at least N points or a pass adds
  // none.
  Standard_EXPORT static void DensifyLineSegment(const Context& Ctx, const Handle(IntSurf_LineOn2S)& Line,
                                                 const Standard_Integer K, const Standard_Integer N,
                                                 const Standard_Integer I0, const Standard_Integer I1);

  // The stored point at (U1, V1) on the first cylinder and (U2, V2).
  Standard_EXPORT static IntSurf_PntOn2S MakePoint(const Context& Ctx, const Standard_Real U1,
                                                   const Standard_Real V1, const Standard_Real U2,
                                                   const Standard_Real V2);
};

#endif
