// Package functions of the 3D adaptors: geometry rebuilt from an adaptor,
// and the knot analysis the B-spline adaptors share.
#ifndef GeomAdaptor_HeaderFile
#define GeomAdaptor_HeaderFile

#include <Adaptor3d_Curve.hxx>
#include <CurveCore.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>

class Adaptor3d_Surface;

// The orders of continuity and the knot analysis (Order, Shape, OrderCN,
// KnotBreaks, KnotContinuity) are those the plane adaptors share, from
// CurveCore.
class GeomAdaptor : public CurveCore
{
public:
  DEFINE_STANDARD_ALLOC

  // A curve that traces the adaptor's points over its range with its
  // parameterisation: the line or conic itself (a trimmed curve of it when
  // the range is finite and not the natural one), a copy of the Bezier curve
  // (trimmed when the range is not [0, 1]) or of the B-spline (segmented to
  // the range).  A curve on a plane whose 2D curve is a line, a conic, a
  // Bezier or a B-spline curve reports the lifted kind and is rebuilt from
  // it.  Of the other kinds, a GeomAdaptor_Curve gives a copy of its curve
  // trimmed to the range; anything else raises Standard_DomainError.
  Standard_EXPORT static Handle(Geom_Curve) MakeCurve(const Adaptor3d_Curve& theC);

  // The surface behind the adaptor: with theTrim false the geometric surface
  // itself (its natural bounds may be wider than the adaptor's); with
  // theTrim true the surface restricted to the adaptor's bounds (a
  // rectangular trimmed surface when the bounds are finite and not the
  // natural ones).  Adaptors of swept surfaces give the swept surface of
  // the basis curve rebuilt by MakeCurve.  Standard_DomainError for an
  // adaptor that holds no geometric surface.
  Standard_EXPORT static Handle(Geom_Surface) MakeSurface(const Adaptor3d_Surface& theS,
                                                          const Standard_Boolean   theTrim = Standard_True);
};

#endif
