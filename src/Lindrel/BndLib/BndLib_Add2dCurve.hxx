// Bounding boxes of 2D curves.
//
// Lines and conics (also under trimmed and offset layers) are bounded by
// their end points and the extrema of their coordinates, Bezier and
// B-spline curves by the poles of the part in the range, and other curves
// by samples widened by 1.5 times their largest deviation from the chords.
// The box is then enlarged by Tol; what it held stays.  A NaN bound, an
// infinite or NaN Tol, and a curve whose poles, weights, knots or frame
// hold a NaN or an infinity (BndLib_FiniteData) raise
// Standard_ConstructionError "BndLib_Add2dCurve::Add - Non-finite data",
// the box unchanged.
#ifndef BndLib_Add2dCurve_HeaderFile
#define BndLib_Add2dCurve_HeaderFile

#include <Geom2d_Curve.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_Handle.hxx>
#include <Standard_Real.hxx>

class Adaptor2d_Curve2d;
class Bnd_Box2d;

class BndLib_Add2dCurve
{
public:
  DEFINE_STANDARD_ALLOC

  // The curve over its own parameter range.
  Standard_EXPORT static void Add(const Adaptor2d_Curve2d& C, const Standard_Real Tol, Bnd_Box2d& B);

  // A Geom2dAdaptor_Curve goes to the geometric curve; any other adaptor is
  // sampled.
  Standard_EXPORT static void Add(const Adaptor2d_Curve2d& C, const Standard_Real U1, const Standard_Real U2,
                                  const Standard_Real Tol, Bnd_Box2d& B);

  Standard_EXPORT static void Add(const Handle(Geom2d_Curve)& C, const Standard_Real Tol, Bnd_Box2d& B);
  Standard_EXPORT static void Add(const Handle(Geom2d_Curve)& C, const Standard_Real U1, const Standard_Real U2,
                                  const Standard_Real Tol, Bnd_Box2d& B);
};

#endif
