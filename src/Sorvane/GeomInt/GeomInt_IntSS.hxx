// The intersection of two geometric surfaces as 3D curves with, on
// request, their parameter curves on each surface, read by index from 1.
//
// Perform wraps the surfaces in adaptors over their own bounds, runs the
// surface/surface driver (the self-intersection form when both handles are
// the same object) and converts every line, in the driver's order, into
// curves: conic lines into exact (trimmed) conics, restriction lines into
// trimmed curves on the restricted surface, analytic and walking lines into
// B-splines fitted within 1e-7 (Approx) or into polygons through their
// points.  Only the parts of a line inside both surface domains are kept.
// Entry i of Line, LineOnS1 and LineOnS2 belong to the same curve; a
// parameter curve not asked for, or that could not be made, is null.
//
// Tol is brought into the driver's range [1e-8, 0.5] before the driver
// runs.  For fitted curves the reached 3D tolerance is the largest
// distance of a curve to either surface, measured on the fitted curves
// themselves (GeomInt_IntSS_CurveDeviation), and the reached 2D tolerance
// the largest distance, in the surface's parameters, between a parameter
// curve and the foot of its 3D curve at the same parameter.  Exact conics
// add to the 2D tolerance the projection tolerance of their parameter
// curves.  Both are 0 when nothing was fitted or projected.
//
// The accessors raise StdFail_NotDone with their qualified name when the
// driver is not done; Boundary raises Standard_OutOfRange
// "GeomInt_IntSS::Boundary" for every index after a Perform (the front
// keeps no boundary curves); Pnt2d raises as the driver's Point does.  A
// null surface raises Standard_NullObject "GeomAdaptor_Surface::Load".
#ifndef GeomInt_IntSS_HeaderFile
#define GeomInt_IntSS_HeaderFile

#include <Adaptor3d_TopolTool.hxx>
#include <Bnd_Box2d.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <GeomInt_LineConstructor.hxx>
#include <Geom_Surface.hxx>
#include <IntPatch_Intersection.hxx>
#include <IntPatch_RLine.hxx>
#include <IntPatch_WLine.hxx>
#include <NCollection_Vector.hxx>
#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>
#include <TColGeom2d_SequenceOfCurve.hxx>
#include <TColGeom_SequenceOfCurve.hxx>
#include <gp_Pnt2d.hxx>

class GeomInt_IntSS
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomInt_IntSS();

  Standard_EXPORT GeomInt_IntSS(const Handle(Geom_Surface)& S1, const Handle(Geom_Surface)& S2,
                                const Standard_Real Tol, const Standard_Boolean Approx = Standard_True,
                                const Standard_Boolean ApproxS1 = Standard_False,
                                const Standard_Boolean ApproxS2 = Standard_False);

  Standard_EXPORT void Perform(const Handle(Geom_Surface)& S1, const Handle(Geom_Surface)& S2,
                               const Standard_Real Tol, const Standard_Boolean Approx = Standard_True,
                               const Standard_Boolean ApproxS1 = Standard_False,
                               const Standard_Boolean ApproxS2 = Standard_False);

  // The intersection through the start point (U1, V1) on S1, (U2, V2) on S2.
  Standard_EXPORT void Perform(const Handle(Geom_Surface)& S1, const Handle(Geom_Surface)& S2,
                               const Standard_Real Tol, const Standard_Real U1, const Standard_Real V1,
                               const Standard_Real U2, const Standard_Real V2,
                               const Standard_Boolean Approx = Standard_True,
                               const Standard_Boolean ApproxS1 = Standard_False,
                               const Standard_Boolean ApproxS2 = Standard_False);

  Standard_Boolean IsDone() const noexcept { return myIntersector.IsDone(); }
  Standard_Real    TolReached3d() const noexcept { return myTolReached3d; }
  Standard_Real    TolReached2d() const noexcept { return myTolReached2d; }

  Standard_Integer NbLines() const
  {
    checkDone("GeomInt_IntSS::NbLines");
    return sline.Length() - myNbrestr;
  }
  Standard_Integer NbBoundaries() const
  {
    checkDone("GeomInt_IntSS::NbBoundaries");
    return myNbrestr;
  }
  Standard_Integer NbPoints() const { return myIntersector.NbPnts(); }

  const Handle(Geom_Curve)& Line(const Standard_Integer Index) const
  {
    checkDone("GeomInt_IntSS::Line");
    return sline.Value(Index + myNbrestr);
  }
  Standard_Boolean HasLineOnS1(const Standard_Integer Index) const
  {
    checkDone("GeomInt_IntSS::HasLineOnS1");
    return !slineS1.Value(Index).IsNull();
  }
  const Handle(Geom2d_Curve)& LineOnS1(const Standard_Integer Index) const
  {
    checkDone("GeomInt_IntSS::LineOnS1");
    return slineS1.Value(Index);
  }
  Standard_Boolean HasLineOnS2(const Standard_Integer Index) const
  {
    checkDone("GeomInt_IntSS::HasLineOnS2");
    return !slineS2.Value(Index).IsNull();
  }
  const Handle(Geom2d_Curve)& LineOnS2(const Standard_Integer Index) const
  {
    checkDone("GeomInt_IntSS::LineOnS2");
    return slineS2.Value(Index);
  }
  const Handle(Geom_Curve)& Boundary(const Standard_Integer Index) const
  {
    checkDone("GeomInt_IntSS::Boundary");
    if (Index <= 0 || Index > myNbrestr)
      Standard_OutOfRange::Raise("GeomInt_IntSS::Boundary");
    return sline.Value(Index);
  }

  // The parameters of isolated point Index on S1 (OnFirst) or on S2.
  Standard_EXPORT gp_Pnt2d Pnt2d(const Standard_Integer Index, const Standard_Boolean OnFirst) const;

  // The 3D curve of a restriction line and its parameter curves on both
  // surfaces, from the line's arc (on S1 when it has one, else on S2) over
  // the range of its vertices (the arc's own range without vertices).
  // TolReached is the approximation's 3D error, at least 1e-7.  A line on
  // no arc, or whose arc cannot be approximated, leaves C3d null.
  Standard_EXPORT static void TreatRLine(const Handle(IntPatch_RLine)& theRL, const Handle(GeomAdaptor_HSurface)& theHS1,
                                         const Handle(GeomAdaptor_HSurface)& theHS2, Handle(Geom_Curve)& theC3d,
                                         Handle(Geom2d_Curve)& theC2d1, Handle(Geom2d_Curve)& theC2d2,
                                         Standard_Real& theTolReached);

  // The parameter curve of C on S over [f, l] when theC2d is null (an
  // existing curve is kept): projected, or for a range of at most 2e-9 the
  // segment between the projections of the ends.  theTol grows to the
  // tolerance reached.  On a U-periodic surface a curve whose middle lies
  // below the U range is moved up by whole periods.  theC2d stays null
  // when nothing can be made.
  Standard_EXPORT static void BuildPCurves(const Standard_Real f, const Standard_Real l, Standard_Real& theTol,
                                           const Handle(Geom_Surface)& S, const Handle(Geom_Curve)& C,
                                           Handle(Geom2d_Curve)& theC2d);

  // Appends to theArrayOfParameters the parameters at which theC2d1
  // (theC2d2) meets the finite sides of theBound1 (theBound2), null curves
  // contributing nothing, then sorts the whole vector ascending.
  Standard_EXPORT static void TrimILineOnSurfBoundaries(const Handle(Geom2d_Curve)& theC2d1,
                                                        const Handle(Geom2d_Curve)& theC2d2,
                                                        const Bnd_Box2d& theBound1, const Bnd_Box2d& theBound2,
                                                        NCollection_Vector<Standard_Real>& theArrayOfParameters);

protected:
  Standard_EXPORT void InternalPerform(const Standard_Real Tol, const Standard_Boolean Approx,
                                       const Standard_Boolean ApproxS1, const Standard_Boolean ApproxS2,
                                       const Standard_Boolean useStart, const Standard_Real U1,
                                       const Standard_Real V1, const Standard_Real U2, const Standard_Real V2);

  Standard_EXPORT void MakeCurve(const Standard_Integer Index, const Handle(Adaptor3d_TopolTool)& D1,
                                 const Handle(Adaptor3d_TopolTool)& D2, const Standard_Real Tol,
                                 const Standard_Boolean Approx, const Standard_Boolean ApproxS1,
                                 const Standard_Boolean ApproxS2);

private:
  void checkDone(const Standard_CString theName) const
  {
    if (!myIntersector.IsDone())
      StdFail_NotDone::Raise(theName);
  }

  // Appends one curve and its parameter curves to the three sequences.
  void append(const Handle(Geom_Curve)& theC3d, const Handle(Geom2d_Curve)& theC2d1,
              const Handle(Geom2d_Curve)& theC2d2)
  {
    sline.Append(theC3d);
    slineS1.Append(theC2d1);
    slineS2.Append(theC2d2);
  }
  void updateTol2d(const Standard_Real theTol) noexcept
  {
    if (theTol > myTolReached2d || myTolReached2d == 0.0)
      myTolReached2d = theTol;
  }
  void updateTol3d(const Standard_Real theTol) noexcept
  {
    if (theTol > myTolReached3d || myTolReached3d == 0.0)
      myTolReached3d = theTol;
  }

  // Raises the reached tolerances to the deviations of a fitted curve from
  // both surfaces, measured on the curve and its parameter curves.
  void updateTols(const Handle(Geom_Curve)& theC3d, const Handle(Geom2d_Curve)& theC2d1,
                  const Handle(Geom2d_Curve)& theC2d2, const Handle(IntPatch_WLine)& theWL,
                  const Standard_Integer theI1, const Standard_Integer theI2);

  // The treatments of MakeCurve by kind of line.
  void makeConicOpen(const Handle(IntPatch_Line)& theL, const Handle(Adaptor3d_TopolTool)& theD1,
                     const Handle(Adaptor3d_TopolTool)& theD2, Standard_Real& theTol, const Standard_Boolean theS1,
                     const Standard_Boolean theS2);
  void makeConicClosed(const Handle(IntPatch_Line)& theL, const Handle(Adaptor3d_TopolTool)& theD1,
                       const Handle(Adaptor3d_TopolTool)& theD2, Standard_Real& theTol, const Standard_Boolean theS1,
                       const Standard_Boolean theS2);
  void makeAnalytic(const Handle(IntPatch_Line)& theL, const Standard_Boolean theApprox, const Standard_Boolean theS1,
                    const Standard_Boolean theS2);
  void makeWalking(const Handle(IntPatch_Line)& theL, const Standard_Boolean theApprox, const Standard_Boolean theS1,
                   const Standard_Boolean theS2);
  void makeRestriction(const Handle(IntPatch_Line)& theL, const Standard_Boolean theS1, const Standard_Boolean theS2);
  Standard_Boolean isInsideBoth(const gp_Pnt& theP, const Handle(Adaptor3d_TopolTool)& theD1,
                                const Handle(Adaptor3d_TopolTool)& theD2) const;

  IntPatch_Intersection        myIntersector;
  GeomInt_LineConstructor      myLConstruct;
  Handle(GeomAdaptor_HSurface) myHS1;
  Handle(GeomAdaptor_HSurface) myHS2;
  Standard_Integer             myNbrestr;
  TColGeom_SequenceOfCurve     sline;
  TColGeom2d_SequenceOfCurve   slineS1;
  TColGeom2d_SequenceOfCurve   slineS2;
  Standard_Real                myTolReached2d;
  Standard_Real                myTolReached3d;
  Standard_Real                myTolCheck;
  Standard_Real                myTolAngCheck;
};

#endif
