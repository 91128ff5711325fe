#include <ShapeAnalysis.hxx>

#include <Precision.hxx>

#include <TopExp.hxx>
#include <TopoDS.hxx>

#include <cmath>

Standard_Real ShapeAnalysis::AdjustToPeriod(const Standard_Real theValue, const Standard_Real theVMin,
                                            const Standard_Real theVMax)
{
  const Standard_Real aPeriod = theVMax - theVMin;
  if (!(aPeriod > 0.0))
    return 0.0;
  return -std::floor((theValue - theVMin) / aPeriod) * aPeriod;
}

void ShapeAnalysis::FindBounds(const TopoDS_Shape& theShape, TopoDS_Vertex& theV1, TopoDS_Vertex& theV2)
{
  theV1.Nullify();
  theV2.Nullify();
  if (theShape.IsNull())
    return;
  if (theShape.ShapeType() == TopAbs_EDGE)
    TopExp::Vertices(TopoDS::Edge(theShape), theV1, theV2, Standard_True);
  else if (theShape.ShapeType() == TopAbs_WIRE)
    TopExp::Vertices(TopoDS::Wire(theShape), theV1, theV2);
}

void ShapeAnalysis::ClosedPeriods(const Geom_Surface& theSurface, Standard_Real& theUPeriod, Standard_Real& theVPeriod)
{
  Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  theSurface.Bounds(aU1, aU2, aV1, aV2);
  const auto period = [](const Standard_Boolean isPeriodic, const Standard_Real thePeriod,
                         const Standard_Boolean isClosed, const Standard_Real theLow, const Standard_Real theHigh) {
    if (isPeriodic)
      return thePeriod;
    if (isClosed && !Precision::IsInfinite(theLow) && !Precision::IsInfinite(theHigh))
      return theHigh - theLow;
    return 0.0;
  };
  theUPeriod = period(theSurface.IsUPeriodic(), theSurface.IsUPeriodic() ? theSurface.UPeriod() : 0.0,
                      theSurface.IsUClosed(), aU1, aU2);
  theVPeriod = period(theSurface.IsVPeriodic(), theSurface.IsVPeriodic() ? theSurface.VPeriod() : 0.0,
                      theSurface.IsVClosed(), aV1, aV2);
}

gp_Vec2d ShapeAnalysis::WholePeriods(const gp_Vec2d& theStep, const Standard_Real theUPeriod,
                                     const Standard_Real theVPeriod)
{
  return gp_Vec2d(theUPeriod > 0.0 ? theUPeriod * std::round(theStep.X() / theUPeriod) : 0.0,
                  theVPeriod > 0.0 ? theVPeriod * std::round(theStep.Y() / theVPeriod) : 0.0);
}
