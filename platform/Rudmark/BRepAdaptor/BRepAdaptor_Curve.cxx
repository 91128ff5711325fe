/*
 * Loads an edge's placed 3D curve into the adaptor; the null check comes first, so a curveless
 * edge leaves myEdge and the curve untouched.
 */
#include <BRepAdaptor_Curve.hxx>

#include <BRep_Tool.hxx>

void BRepAdaptor_Curve::Initialize(const TopoDS_Edge& theE)
{
  Standard_Real            aFirst = 0.0, aLast = 0.0;
  const Handle(Geom_Curve) aC     = BRep_Tool::Curve(theE, aFirst, aLast);
  if (aC.IsNull())
    Standard_NullObject::Raise("BRepAdaptor_Curve: edge without 3D curve");
  myEdge = theE;
  Load(aC, aFirst, aLast);
}

Standard_Real BRepAdaptor_Curve::Tolerance() const
{
  return BRep_Tool::Tolerance(myEdge);
}
