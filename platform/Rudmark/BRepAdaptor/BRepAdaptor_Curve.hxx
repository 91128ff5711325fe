// The 3D curve of an edge as a curve adaptor: the edge's curve placed by
// the edge's location, over the edge's range.  An edge without a 3D curve
// (a degenerated edge) raises Standard_NullObject
// "BRepAdaptor_Curve: edge without 3D curve".
#ifndef BRepAdaptor_Curve_HeaderFile
#define BRepAdaptor_Curve_HeaderFile

#include <GeomAdaptor_Curve.hxx>
#include <TopoDS_Edge.hxx>

class BRepAdaptor_Curve : public GeomAdaptor_Curve
{
public:
  DEFINE_STANDARD_ALLOC

  BRepAdaptor_Curve() {}
  explicit BRepAdaptor_Curve(const TopoDS_Edge& theE) { Initialize(theE); }

  Standard_EXPORT void Initialize(const TopoDS_Edge& theE);
  const TopoDS_Edge&   Edge() const noexcept { return myEdge; }
  Standard_EXPORT Standard_Real Tolerance() const;

private:
  TopoDS_Edge myEdge;
};

#endif
