// Projection of geometric curves: a Geom_Curve onto a Geom_Surface as a 2D
// parameter curve (Curve2d) or as a 3D curve (Project), and onto a
// Geom_Plane along a direction (ProjectOnPlane).  Each result is a new curve
// of the kind of the projection (line, conic, Bezier or B-spline), trimmed
// when the source was a Geom_TrimmedCurve; a null handle when nothing was
// projected.
//
// Curve2d: every overload ends in the first one.  Without a parameter box
// the surface's own bounds are used, without a range the curve's own, and
// without a Tolerance the parametric confusion (1e-9).  On return Tolerance
// is never below 1e-9 and, after a completed projection, it is the tolerance
// the projection reports.  A 2D result is trimmed to the source's trimmed
// range, clipped to the result's own range unless the result is periodic.
//
// Project onto a plane is the orthogonal projection of ProjLib_ProjectOnPlane;
// onto any other surface it fits (within 1e-4) the 3D curve traced by the
// first continuous part of the composite projection, untrimmed.
//
// ProjectOnPlane: the direction must not be parallel to the plane.
#ifndef GeomProjLib_HeaderFile
#define GeomProjLib_HeaderFile

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Plane.hxx>
#include <Geom_Surface.hxx>
#include <gp_Dir.hxx>

class GeomProjLib
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static Handle(Geom2d_Curve) Curve2d(const Handle(Geom_Curve)& C, const Standard_Real First,
                                                      const Standard_Real Last, const Handle(Geom_Surface)& S,
                                                      const Standard_Real UFirst, const Standard_Real ULast,
                                                      const Standard_Real VFirst, const Standard_Real VLast,
                                                      Standard_Real& Tolerance);

  Standard_EXPORT static Handle(Geom2d_Curve) Curve2d(const Handle(Geom_Curve)& C, const Standard_Real First,
                                                      const Standard_Real Last, const Handle(Geom_Surface)& S,
                                                      Standard_Real& Tolerance);

  Standard_EXPORT static Handle(Geom2d_Curve) Curve2d(const Handle(Geom_Curve)& C, const Standard_Real First,
                                                      const Standard_Real Last, const Handle(Geom_Surface)& S);

  Standard_EXPORT static Handle(Geom2d_Curve) Curve2d(const Handle(Geom_Curve)& C, const Handle(Geom_Surface)& S);

  Standard_EXPORT static Handle(Geom2d_Curve) Curve2d(const Handle(Geom_Curve)& C, const Handle(Geom_Surface)& S,
                                                      const Standard_Real UFirst, const Standard_Real ULast,
                                                      const Standard_Real VFirst, const Standard_Real VLast);

  Standard_EXPORT static Handle(Geom2d_Curve) Curve2d(const Handle(Geom_Curve)& C, const Handle(Geom_Surface)& S,
                                                      const Standard_Real UFirst, const Standard_Real ULast,
                                                      const Standard_Real VFirst, const Standard_Real VLast,
                                                      Standard_Real& Tolerance);

  Standard_EXPORT static Handle(Geom_Curve) Project(const Handle(Geom_Curve)& C, const Handle(Geom_Surface)& S);

  Standard_EXPORT static Handle(Geom_Curve) ProjectOnPlane(const Handle(Geom_Curve)& C,
                                                           const Handle(Geom_Plane)& Plane, const gp_Dir& Dir,
                                                           const Standard_Boolean KeepParametrization);
};

#endif
