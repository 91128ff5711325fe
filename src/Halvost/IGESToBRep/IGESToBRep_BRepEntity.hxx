// Turns the boundary-represented solid entities (manifold solids 186,
// shells 514, faces 510 and their loops, edge lists and vertex lists)
// into solids, shells and faces.
//
// Minimal for now: no entity is translated yet; TransferBRepEntity gives a
// null shape with fail "IGES_1005".
#ifndef IGESToBRep_BRepEntity_HeaderFile
#define IGESToBRep_BRepEntity_HeaderFile

#include <IGESToBRep_CurveAndSurface.hxx>
#include <TopoDS_Shape.hxx>

class IGESToBRep_BRepEntity : public IGESToBRep_CurveAndSurface
{
public:
  DEFINE_STANDARD_ALLOC

  // The base's defaults with the transfer mode off.
  Standard_EXPORT IGESToBRep_BRepEntity();
  Standard_EXPORT explicit IGESToBRep_BRepEntity(const IGESToBRep_CurveAndSurface& theCS);
  Standard_EXPORT IGESToBRep_BRepEntity(const Standard_Real theEps, const Standard_Real theEpsCoeff,
                                        const Standard_Real theEpsGeom, const Standard_Boolean theModeTransfer,
                                        const Standard_Boolean theModeApprox, const Standard_Boolean theOptimized);

  Standard_EXPORT TopoDS_Shape TransferBRepEntity(const Handle(IGESData_IGESEntity)& theStart);
};

#endif
