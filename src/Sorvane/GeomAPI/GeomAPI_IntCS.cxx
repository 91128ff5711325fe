/*
 * Intersects a curve with a surface by passing both, through adaptors, to IntCurveSurface_HInter,
 * and answers the queries from its stored result. Perform has to run first, directly or through
 * the two-argument constructor. Segment also reads myCurve, so that curve and the stored result
 * must come from the same Perform.
 */
#include <GeomAPI_IntCS.hxx>

#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_TrimmedCurve.hxx>

GeomAPI_IntCS::GeomAPI_IntCS() = default;

GeomAPI_IntCS::GeomAPI_IntCS(const Handle(Geom_Curve)& C, const Handle(Geom_Surface)& S)
{
  Perform(C, S);
}

void GeomAPI_IntCS::Perform(const Handle(Geom_Curve)& C, const Handle(Geom_Surface)& S)
{
  myCurve = C;
  // Null on a first Perform and after copy construction, which leaves both handles empty;
  // otherwise the existing adaptors are reloaded.
  if (myAdaptors.Curve.IsNull())
    myAdaptors.Curve = new GeomAdaptor_HCurve();
  if (myAdaptors.Surface.IsNull())
    myAdaptors.Surface = new GeomAdaptor_HSurface();
  myAdaptors.Curve->ChangeCurve().Load(C);
  myAdaptors.Surface->ChangeSurface().Load(S);
  myIntCS.Perform(myAdaptors.Curve, myAdaptors.Surface);
}

Standard_Integer GeomAPI_IntCS::NbPoints() const
{
  return myIntCS.NbPoints();
}

// The reference leads into myIntCS: copy the point to keep it past the next Perform.
const gp_Pnt& GeomAPI_IntCS::Point(const Standard_Integer Index) const
{
  return myIntCS.Point(Index).Pnt();
}

void GeomAPI_IntCS::Parameters(const Standard_Integer Index, Standard_Real& U, Standard_Real& V,
                               Standard_Real& W) const
{
  const IntCurveSurface_IntersectionPoint& aP = myIntCS.Point(Index);
  U                                           = aP.U();
  V                                           = aP.V();
  W                                           = aP.W();
}

Standard_Integer GeomAPI_IntCS::NbSegments() const
{
  return myIntCS.NbSegments();
}

Handle(Geom_Curve) GeomAPI_IntCS::Segment(const Standard_Integer Index) const
{
  const IntCurveSurface_IntersectionSegment& aS = myIntCS.Segment(Index);
  // The flags keep the curve's direction and adjust periodic ends: on a circle, 5 and 1 give the
  // arc from 5 to 1 + 2 pi, about 7.283.
  return new Geom_TrimmedCurve(myCurve, aS.FirstPoint().W(), aS.SecondPoint().W(), Standard_True, Standard_True);
}

void GeomAPI_IntCS::Parameters(const Standard_Integer Index, Standard_Real& U1, Standard_Real& V1,
                               Standard_Real& U2, Standard_Real& V2) const
{
  const IntCurveSurface_IntersectionSegment& aS = myIntCS.Segment(Index);
  // The ends come in the order Segment uses, so U1, V1 belong to its start.
  U1                                            = aS.FirstPoint().U();
  V1                                            = aS.FirstPoint().V();
  U2                                            = aS.SecondPoint().U();
  V2                                            = aS.SecondPoint().V();
}
