#include <ShapeAnalysis.hxx>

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
