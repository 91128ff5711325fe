/*
 * Runs the intersection in Init, which both working constructors call, and keeps the intersector's
 * results with private copies of the curves. The point and segment queries read those results and
 * find none until a run has succeeded. Segment turns the parameter bounds of a shared stretch into
 * trimmed curves built on the copies, which needs two curves and so works only after a two-curve
 * Init.
 */
#include <Geom2dAPI_InterCurveCurve.hxx>

#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <IntRes2d_IntersectionPoint.hxx>
#include <IntRes2d_IntersectionSegment.hxx>
#include <Standard_NotImplemented.hxx>
#include <Standard_NullObject.hxx>
#include <Standard_OutOfRange.hxx>

namespace
{
// The curve's own copy, as a plane curve.
Handle(Geom2d_Curve) copyOf(const Handle(Geom2d_Curve)& theC)
{
  // Must come before Copy is called through the handle. As Init copies first, a null curve is also
  // refused before an adaptor is built on it.
  if (theC.IsNull())
    Standard_NullObject::Raise("");
  // Copy returns a handle to the general geometry type, so it is cast back to a curve.
  return Handle(Geom2d_Curve)::DownCast(theC->Copy());
}
} // namespace

Geom2dAPI_InterCurveCurve::Geom2dAPI_InterCurveCurve(const Handle(Geom2d_Curve)& C1,
                                                     const Handle(Geom2d_Curve)& C2, const Standard_Real Tol)
    : myIsDone(Standard_False)
{
  Init(C1, C2, Tol);
}

Geom2dAPI_InterCurveCurve::Geom2dAPI_InterCurveCurve(const Handle(Geom2d_Curve)& C, const Standard_Real Tol)
    : myIsDone(Standard_False)
{
  Init(C, Tol);
}

void Geom2dAPI_InterCurveCurve::Init(const Handle(Geom2d_Curve)& C1, const Handle(Geom2d_Curve)& C2,
                                     const Standard_Real Tol)
{
  myCurve1 = copyOf(C1);
  myCurve2 = copyOf(C2);
  // The intersection reads the caller's curves; these adaptors last only for this call.
  const Geom2dAdaptor_Curve anAC1(C1), anAC2(C2);
  myIntersector = Geom2dInt_GInter(anAC1, anAC2, Tol, Tol);
  myIsDone      = myIntersector.IsDone();
}

void Geom2dAPI_InterCurveCurve::Init(const Handle(Geom2d_Curve)& C, const Standard_Real Tol)
{
  myCurve1 = copyOf(C);
  // Drops the second curve of an earlier two-curve run; the null handle is what makes Segment
  // raise after a self-intersection.
  myCurve2.Nullify();
  const Geom2dAdaptor_Curve anAC(C);
  myIntersector = Geom2dInt_GInter(anAC, Tol, Tol);
  myIsDone      = myIntersector.IsDone();
}

Standard_Integer Geom2dAPI_InterCurveCurve::NbPoints() const
{
  return myIsDone ? myIntersector.NbPoints() : 0;
}

gp_Pnt2d Geom2dAPI_InterCurveCurve::Point(const Standard_Integer Index) const
{
  if (Index < 1 || Index > NbPoints())
    Standard_OutOfRange::Raise("Geom2dAPI_InterCurveCurve::Points");
  return myIntersector.Point(Index).Value();
}

Standard_Integer Geom2dAPI_InterCurveCurve::NbSegments() const
{
  return myIsDone ? myIntersector.NbSegments() : 0;
}

void Geom2dAPI_InterCurveCurve::Segment(const Standard_Integer Index, Handle(Geom2d_Curve)& Curve1,
                                        Handle(Geom2d_Curve)& Curve2) const
{
  if (Index < 1 || Index > NbSegments())
    Standard_OutOfRange::Raise("Geom2dAPI_InterCurveCurve::Segment");
  if (myCurve1.IsNull() || myCurve2.IsNull())
    Standard_NullObject::Raise("Geom2dAPI_InterCurveCurve::Segment");

  // Start from the full range of each curve, so a bound stays valid when the segment lacks that
  // end.
  Standard_Real U1 = myCurve1->FirstParameter(), U2 = myCurve1->LastParameter();
  Standard_Real V1 = myCurve2->FirstParameter(), V2 = myCurve2->LastParameter();
  const IntRes2d_IntersectionSegment& aSeg      = myIntersector.Segment(Index);
  const Standard_Boolean              isOpposite = aSeg.IsOpposite();
  // On an opposite segment the second curve runs backwards, so its bounds are swapped to stay in
  // increasing order. With a first point at 2 and 9 and a last point at 5 and 6, U becomes 2 to 5
  // and V becomes 6 to 9.
  if (aSeg.HasFirstPoint())
  {
    const IntRes2d_IntersectionPoint& aP = aSeg.FirstPoint();
    U1                                   = aP.ParamOnFirst();
    (isOpposite ? V2 : V1)               = aP.ParamOnSecond();
  }
  if (aSeg.HasLastPoint())
  {
    const IntRes2d_IntersectionPoint& aP = aSeg.LastPoint();
    U2                                   = aP.ParamOnFirst();
    (isOpposite ? V1 : V2)               = aP.ParamOnSecond();
  }
  // Each piece keeps its own curve's direction, so the two pieces of an opposite segment run
  // against each other.
  Curve1 = new Geom2d_TrimmedCurve(myCurve1, U1, U2, Standard_True, Standard_True);
  Curve2 = new Geom2d_TrimmedCurve(myCurve2, V1, V2, Standard_True, Standard_True);
}

void Geom2dAPI_InterCurveCurve::Segment(const Standard_Integer, Handle(Geom2d_Curve)&) const
{
  Standard_NotImplemented::Raise(" ");
}
